#pragma once

#include <string>

#include "platform/sdk/ad_mediation.h"

namespace quillory {

enum class AdUnitStateEnum { None, Loading, Ready, LoadError, DisplayError, Shown, Hidden, Excluded };

// The last thing that happened to an interstitial or rewarded ad unit.
struct AdUnitState {
  std::string ToString() const;

  AdUnitStateEnum state = AdUnitStateEnum::None;
  AdErrorCode errorCode = AdErrorCode::None;
  std::string networkName;
};

}  // namespace quillory
