/*
 * Turns the JSON configuration asset into `AdSettings`. The readers supply a default for a missing
 * optional key and throw on anything else they cannot accept; `Load` catches that in one place, so
 * settings are taken over whole or not at all.
 */
#include "ads/mediation/ad_settings.h"

#include <nlohmann/json.hpp>

#include "platform/core/log.h"
#include "platform/storage/assets.h"

namespace quillory {
namespace {

using Json = nlohmann::ordered_json;

// A missing key gives an empty id, but a key whose value is not a string throws.
AdUnitConfig ReadAdUnits(const Json& json) {
  return {.bannerAdUnit = json.value("BannerAdUnit", ""),
          .interstitialAdUnit = json.value("InterstitialAdUnit", ""),
          .rewardedAdUnit = json.value("RewardedAdUnit", "")};
}

// The match is exact, so "debug" throws as well, and one bad level costs the whole asset.
AdLogLevel ReadLogLevel(const std::string& name) {
  if (name == "NONE") return AdLogLevel::None;
  if (name == "DEBUG") return AdLogLevel::Debug;
  throw std::out_of_range("logLevel is neither NONE nor DEBUG");
}

BidPartnerSettings ReadBidPartner(const Json& json) {
  return {.appId = json.value("AppId", ""),
          .interstitialSlotId = json.value("InterstitialSlotId", ""),
          .useVideoInterstitial = json.value("UseVideoInterstitial", false),
          .rewardedVideoSlotId = json.value("RewardedVideoSlotId", ""),
          .bannerSlotId320x50 = json.value("BannerSlotId320x50", ""),
          .bannerSlotId728x90 = json.value("BannerSlotId728x90", ""),
          .isTestModeOnDebugBuilds = json.value("IsTestModeOnDebugBuilds", false)};
}

// "AdUnits" is the one required key. "BidPartner" is looked up only after `contains`, because
// indexing a const JSON object with a missing key is undefined behaviour.
AdSettings ReadSettings(const Json& json) {
  return {.adUnits = ReadAdUnits(json.at("AdUnits")),
          .doNotSell = json.value("DoNotSell", true),
          .logLevel = ReadLogLevel(json.value("LogLevel", "NONE")),
          .bidPartner = json.contains("BidPartner") ? std::optional(ReadBidPartner(json["BidPartner"])) : std::nullopt,
          .consentPartner = json.value("ConsentPartner", false)};
}

}  // namespace

AdSettings AdSettings::Load() {
  try {
    return ReadSettings(Json::parse(Assets::Instance().LoadConfig(AssetKey)));
  } catch (const std::exception& error) {
    Log::Error("{} cannot be read: {}", AssetKey, error.what());
    // The defaults have no ad units and no partners, and `doNotSell` stays true.
    return {};
  }
}

}  // namespace quillory
