/*
 * Passes a number of days on to the service that keeps the end date of the given reward.
 */
#include "economy/entitlements/day_time_limited_reward.h"

#include "economy/entitlements/stop_ads_service.h"
#include "economy/entitlements/time_limited_star_booster_service.h"
#include "platform/core/enum_name.h"

namespace quillory::DayTimeLimitedRewardDistributor {

void DistributeDayTimeLimitedReward(DayTimeLimitedRewardType type, int daysDuration) {
  switch (type) {
    case DayTimeLimitedRewardType::StopAds:
      return TimeLimitedStopAdsService::Instance().AddDays(daysDuration);
    case DayTimeLimitedRewardType::StarBooster:
      return TimeLimitedStarBoosterService::Instance().AddDays(daysDuration);
  }
  // Both enumerators return above, so only a number cast to the type gets here; a new enumerator
  // needs a case of its own.
  throw std::out_of_range("Unknown time-limited reward " + EnumName(type));
}

}  // namespace quillory::DayTimeLimitedRewardDistributor
