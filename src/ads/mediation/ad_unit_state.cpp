/*
 * Renders an ad unit's state as one line of text, adding only the details that belong to that
 * state.
 */
#include "ads/mediation/ad_unit_state.h"

#include <fmt/format.h>

#include "platform/core/enum_name.h"

namespace quillory {

std::string AdUnitState::ToString() const {
  using enum AdUnitStateEnum;
  switch (state) {
    case Ready:
    case Shown:
    case Hidden:
      return fmt::format("{} {}", EnumName(state), networkName);
    // The network name is left out here; only the error code is given.
    case LoadError:
      return fmt::format("{} {} ", EnumName(state), EnumName(errorCode));
    case DisplayError:
    case Excluded:
      return fmt::format("{} {} {} ", EnumName(state), networkName, EnumName(errorCode));
    default:
      return EnumName(state);
  }
}

}  // namespace quillory
