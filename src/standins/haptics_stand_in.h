#pragma once

#include <map>

#include "platform/sdk/haptic_feedbacks.h"

namespace quillory {

// A desktop has no motor, so the pulses are only counted.
class HapticsStandIn final : public IHapticFeedbacks {
 public:
  void Vibrate(VibrateId id) override { ++pulses[id]; }

  std::map<VibrateId, int> pulses;
};

}  // namespace quillory
