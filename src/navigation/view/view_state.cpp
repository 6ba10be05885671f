/*
 * Picks the transition type for a pair of views and renders the state of the navigation as text
 * for the log messages of ViewManager.
 */
#include "navigation/view/view_state.h"

#include <fmt/format.h>

#include "platform/core/enum_name.h"

namespace quillory {

bool TransitionsRules::Transition::Match(ViewEntityId leaving, ViewEntityId entering) const {
  const auto covers = [this](ViewEntityId start, ViewEntityId end) { return to == end && (allFrom || from == start); };
  // A rule from A to B also covers B to A when applyToReverse is set. With allFrom as well, it
  // covers every move into B and every move out of B.
  return covers(leaving, entering) || (applyToReverse && covers(entering, leaving));
}

TransitionType TransitionsRules::GetTransitionType(ViewEntityId from, ViewEntityId to) const {
  for (const Transition& rule : overrides)
    if (rule.Match(from, to)) return rule.type;
  return defaultType;
}

std::string ViewState::ToString() const {
  if (!HasValue()) return "No value";
  const std::string fromName = from ? EnumName(from->Id()) : "";
  const char* paused = isPaused ? "True" : "False";
  // The transition steps are written only while Transiting; in the other states they are those of
  // an earlier move, so they are left out.
  if (navigationState != NavigationState::Transiting)
    return fmt::format("NavigationState: {}, Current: {}, From: {}, IsPaused: {}", EnumName(navigationState),
                       EnumName(current->Id()), fromName, paused);
  return fmt::format(
      "NavigationState: {}, TransitionType: {}, To: {}, From: {}, CurrentTransitionState: {}, "
      "FromTransitionState: {}, IsPaused: {}",
      EnumName(navigationState), EnumName(transitionType), EnumName(current->Id()), fromName,
      EnumName(currentTransitionState), EnumName(fromTransitionState), paused);
}

}  // namespace quillory
