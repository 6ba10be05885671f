/*
 * Wraps the analytics and attribution SDKs behind one flag each, and every tracking method returns
 * without effect until its flag is set. The analytics flag takes the result of a dependency check,
 * while the attribution flag is set as that SDK is started, so attribution events can go out
 * before the device id is known. Names and tokens come from a configuration asset read at
 * construction.
 */
#include "analytics/analytics_partners.h"

#include <nlohmann/json.hpp>

#include <mutex>

#include "common/user_info_service.h"
#include "platform/core/device.h"
#include "platform/sdk/analytics_sdk.h"
#include "platform/sdk/attribution_sdk.h"
#include "platform/storage/assets.h"
#include "platform/storage/settings.h"
#include "platform/tasks/frame_loop.h"

namespace quillory {
namespace {

// Both revenue reports label the amount with this currency; nothing here converts it.
constexpr const char* RevenueCurrency = "USD";
constexpr Seconds AdidPollPeriod = 500ms;

// Shared with the SDK's callback, which may come on any thread and outlive the game.
class SharedText {
 public:
  std::string Get() const {
    // The copy is made under the lock, so the caller never reads text that the callback is
    // replacing.
    const std::scoped_lock lock(mutex);
    return text;
  }
  void Set(std::string value) {
    const std::scoped_lock lock(mutex);
    text = std::move(value);
  }

 private:
  // Mutable so that the const `Get` can lock it.
  mutable std::mutex mutex;
  std::string text;
};

}  // namespace

AnalyticsPartners::AnalyticsPartners() {
  // All three keys are required: a missing one, or text that is not JSON, throws out of the
  // constructor.
  const auto config = nlohmann::ordered_json::parse(Assets::Instance().LoadConfig("AnalyticsPartners"));
  config.at("adPlatform").get_to(adPlatform);
  config.at("adRevenueSource").get_to(adRevenueSource);
  config.at("attributionEventTokens").get_to(attributionEventTokens);
}

Task<> AnalyticsPartners::InitializeAnalyticsSdk() {
  // Stays false if the check fails, and analytics events are then dropped for good unless this is
  // run again.
  analyticsSdkInitialized = co_await IAnalyticsSdk::Instance().CheckDependencies();
}

Task<std::string> AnalyticsPartners::InitializeAttribution() {
  attributionInitialized = true;
  IAttributionSdk::Instance().Start({.appToken = Settings::Instance().Text("attributionToken"),
                                     .production = UserInfoService::IsProductionEnvironment,
                                     .suppressLog = true,
                                     .sendInBackground = true,
                                     .openDeferredDeepLinks = false,
                                     .externalDeviceId = Device::Instance().UniqueIdentifier()});
  const auto adid = std::make_shared<SharedText>();
  // The bound callback holds its own share of the text, so a late call still writes to live
  // memory. It only stores the id; the loop below picks it up, so nothing after the wait runs
  // inside the SDK's callback. An empty id counts as not yet known.
  IAttributionSdk::Instance().RequestDeviceId(std::bind_front(&SharedText::Set, adid));
  while (adid->Get().empty()) co_await Delay(AdidPollPeriod);
  co_return adid->Get();
}

void AnalyticsPartners::TrackAnalyticsSdkEvent(const std::string& name) const {
  if (analyticsSdkInitialized) IAnalyticsSdk::Instance().LogEvent(name, {});
}

void AnalyticsPartners::TrackAttributionEvent(const std::string& name) const {
  // `contains` comes first because `at` throws for a name that has no token.
  if (attributionInitialized && attributionEventTokens.contains(name))
    IAttributionSdk::Instance().TrackEvent(attributionEventTokens.at(name));
}

void AnalyticsPartners::TrackAnalyticsSdkAdImpression(const std::string& adUnit, const MediationAdInfo& info) const {
  if (!analyticsSdkInitialized) return;
  IAnalyticsSdk::Instance().LogEvent("ad_impression", {{"ad_platform", adPlatform},
                                                       {"ad_source", info.networkName},
                                                       {"ad_unit_name", adUnit},
                                                       {"ad_format", info.adFormat},
                                                       {"value", info.revenue},
                                                       {"currency", RevenueCurrency}});
}

void AnalyticsPartners::TrackAttributionAdRevenue(const std::string& adUnit, const MediationAdInfo& info) const {
  if (!attributionInitialized) return;
  // The fields are given by position and several are strings, so a swapped pair, such as network
  // and ad unit, would still compile.
  IAttributionSdk::Instance().TrackAdRevenue(
      {adRevenueSource, info.revenue, RevenueCurrency, info.networkName, adUnit, info.placement});
}

}  // namespace quillory
