/*
 * Answers whether advertisements are removed, from a stored purchase flag or from a timed feature,
 * and hides the banner when either removal is set. `IsStopAdsActive` joins the two sources.
 * `UpdateTag` polls it and reports the state to the analytics.
 */
#include "economy/entitlements/stop_ads_service.h"

#include "ads/ads_manager.h"
#include "analytics/analytics_manager.h"
#include "common/config_value_service.h"
#include "platform/core/enum_name.h"
#include "platform/core/log.h"
#include "platform/storage/preference_store.h"
#include "platform/tasks/frame_loop.h"

namespace quillory {
namespace {

constexpr std::string_view PurchasedKey = "StopAds_Purchased";

}  // namespace

bool InfiniteStopAdsService::IsStopAdsPurchased() { return PreferenceStore::Instance().GetInt(PurchasedKey) == 1; }

void InfiniteStopAdsService::SetStopAdsPurchased(bool purchased) {
  PreferenceStore::Instance().SetInt(PurchasedKey, purchased ? 1 : 0);
  PreferenceStore::Instance().Save();
  // Withdrawing the purchase changes the flag alone and does not bring the banner back.
  if (purchased) AdsManager::Instance().ShowBanner(false);
}

TimeLimitedStopAdsService::TimeLimitedStopAdsService()
    : FeatureWithDayDuration("TLStopAdsLastActivationDate", ConfigValueService::TimeLimitedStopAdsDurationInDays) {}

void TimeLimitedStopAdsService::SetEndDate(DateTime date) {
  if (date > Calendar::Now()) AdsManager::Instance().ShowBanner(false);
  FeatureWithDayDuration::SetEndDate(date);
}

bool StopAdsService::IsStopAdsActive(StopAdsType type) {
  switch (type) {
    case StopAdsType::Any:
      // Each half calls this function again with a concrete type, so the recursion is one level
      // deep.
      return IsStopAdsActive(StopAdsType::Infinite) || IsStopAdsActive(StopAdsType::TimeLimited);
    case StopAdsType::TimeLimited:
      return TimeLimitedStopAdsService::Instance().IsActive();
    case StopAdsType::Infinite:
      return InfiniteStopAdsService::IsStopAdsPurchased();
  }
  Log::Exception("Unknown StopAdsType {}", EnumName(type));
  return false;
}

Task<> StopAdsService::UpdateTag(CancellationToken token) {
  // With a permanent purchase the loop is skipped and nothing below looks at the token, so without
  // this check a cancelled call would still set the tag.
  token.ThrowIfCancellationRequested();
  while (!IsStopAdsActive(StopAdsType::Infinite)) {
    const bool temporary = IsStopAdsActive(StopAdsType::TimeLimited);
    AnalyticsManager::Instance().SetStopPub(temporary ? StopPubType::Temporary : StopPubType::None);
    // The state is read anew about once a second, which is how the end of a timed removal reaches
    // the tag.
    co_await Delay(1s, token);
  }
  // The task ends here, so a purchase withdrawn later is not noticed by this call.
  AnalyticsManager::Instance().SetStopPub(StopPubType::Permanent);
}

}  // namespace quillory
