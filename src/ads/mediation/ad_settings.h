#pragma once

#include <optional>
#include <string>

namespace quillory {

enum class AdLogLevel { None, Debug };
// `None` leaves the size to the device.
enum class BannerFormat { Format320X50, Format728X90, None };

// An empty id means that the format is not used.
struct AdUnitConfig {
  std::string bannerAdUnit;
  std::string interstitialAdUnit;
  std::string rewardedAdUnit;
};

// An empty id switches the matching bid off.
struct BidPartnerSettings {
  std::string appId;
  std::string interstitialSlotId;
  bool useVideoInterstitial = false;
  std::string rewardedVideoSlotId;
  std::string bannerSlotId320x50;
  std::string bannerSlotId728x90;
  bool isTestModeOnDebugBuilds = false;
};

// The configuration asset "AdMediationConfig".
struct AdSettings {
  static constexpr auto AssetKey = "AdMediationConfig";

  // A damaged asset is logged and gives a game without advertisements.
  static AdSettings Load();

  AdUnitConfig adUnits;
  bool doNotSell = true;
  AdLogLevel logLevel = AdLogLevel::None;
  std::optional<BidPartnerSettings> bidPartner;
  bool consentPartner = false;
};

}  // namespace quillory
