#pragma once

namespace quillory {

enum class DayTimeLimitedRewardType { StopAds, StarBooster };

namespace DayTimeLimitedRewardDistributor {

// The days come on top of those that are left.
void DistributeDayTimeLimitedReward(DayTimeLimitedRewardType type, int daysDuration);

}  // namespace DayTimeLimitedRewardDistributor
}  // namespace quillory
