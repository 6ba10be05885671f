#pragma once

#include "common/feature_timers.h"
#include "platform/tasks/task.h"

namespace quillory {

// The removal of advertisements for good.
namespace InfiniteStopAdsService {

bool IsStopAdsPurchased();
// Buying also hides the banner.
void SetStopAdsPurchased(bool purchased);

}  // namespace InfiniteStopAdsService

// The removal of advertisements for a number of days.
class TimeLimitedStopAdsService final : public FeatureWithDayDuration {
 public:
  static TimeLimitedStopAdsService& Instance();

  TimeLimitedStopAdsService();

  // A date in the future also hides the banner.
  void SetEndDate(DateTime date) override;
};

namespace StopAdsService {

enum class StopAdsType { Any, TimeLimited, Infinite };

bool IsStopAdsActive(StopAdsType type);
// Keeps the analytics property of the removal current, until it is permanent.
Task<> UpdateTag(CancellationToken token);

}  // namespace StopAdsService
}  // namespace quillory
