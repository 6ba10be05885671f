#pragma once

#include "common/config_value_service.h"
#include "common/feature_timers.h"

namespace quillory {

// While the booster is active, every grid grants its stars once more.
class TimeLimitedStarBoosterService final : public FeatureWithDayDuration {
 public:
  static TimeLimitedStarBoosterService& Instance();

  TimeLimitedStarBoosterService()
      : FeatureWithDayDuration("TLStarBoosterLastActivationDate",
                               ConfigValueService::TimeLimitedStarBoosterDurationInDays) {}
};

}  // namespace quillory
