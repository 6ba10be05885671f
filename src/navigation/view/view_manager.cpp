/*
 * Checks, records and runs the moves between views. TransitTo either unwinds the history to a view
 * already in it or pushes a new entry, and both ways end in Move, which runs the warm-up steps and
 * leaves the order of Close and Open to StartTransition. The checks read the same viewState and
 * history that the moves write, so the state must return to ReadyToTransit after each move, also
 * after a failed one.
 */
#include "navigation/view/view_manager.h"

#include <fmt/ranges.h>

#include <algorithm>

#include "platform/core/enum_name.h"
#include "platform/core/log.h"
#include "platform/tasks/task_scope.h"

namespace quillory {

using enum TransitionResult;

// Rewrites the history alone: no view is opened or closed, and viewState.current stays as it was.
void ViewManager::ResetHistory(IViewEntity& current, IViewEntity* overrideFrom) {
  history.clear();
  if (overrideFrom) history.push_back(overrideFrom);
  history.push_back(&current);
  viewState.from = overrideFrom;
}

std::string ViewManager::GetPauseIds() const { return fmt::to_string(fmt::join(pendingTokens, ", ")); }

TransitionResult ViewManager::CanTransitTo(const IViewEntity& to) const {
  if (IsHeldByPause()) return InvalidIsPaused;
  if (!viewState.HasValue()) return Valid;
  if (viewState.current->Id() == to.Id()) return InvalidGoToSelf;
  return viewState.navigationState == NavigationState::ReadyToTransit ? Valid : InvalidIsTransiting;
}

TransitionResult ViewManager::CanTransitBack(const IViewEntity* forceTo) const {
  if (!viewState.HasValue()) return InvalidWrongFrom;
  // The last entry is the current view, so going back needs at least one more below it.
  if (history.size() < 2) return InvalidNoBackAvailable;
  if (IsHeldByPause()) return InvalidIsPaused;
  if (viewState.navigationState != NavigationState::ReadyToTransit) return InvalidIsTransiting;
  if (viewState.current->Id() == IdOf(forceTo ? forceTo : viewState.from)) return InvalidGoToSelf;
  if (!forceTo) return Valid;
  // The last entry is left out of the search: with A, B, C in the history, A and B can be gone
  // back to. Views are compared by id, not by address.
  return std::ranges::count(history.begin(), history.end() - 1, forceTo->Id(), IdOf) > 0 ? Valid : InvalidWrongBackTo;
}

Task<TransitionResult> ViewManager::TransitTo(IViewEntity* to, bool ignorePause, CancellationToken cancellationToken,
                                              bool forceSkipHistory) {
  // With A, B, C in the history, a move to A leaves only A; with forceSkipHistory it gives A, B,
  // C, A.
  if (!forceSkipHistory && CanTransitBack(to) == Valid)
    co_return co_await TransitBackTo(to, ignorePause, cancellationToken);
  if (const TransitionResult result = CanTransitTo(*to); !Admits(result, ignorePause, to)) co_return result;
  // Pushed before the move, because Move works out the next way back from the entry below the
  // last. The entry stays if a step fails.
  history.push_back(to);
  co_await Move(to, cancellationToken);
  co_return Valid;
}

Task<TransitionResult> ViewManager::TransitBack(bool ignorePause, CancellationToken cancellationToken) {
  return TransitBackTo(nullptr, ignorePause, std::move(cancellationToken));
}

// Unwinding stops at the nearest entry with the target's id: from A, B, A, C, going back to A
// leaves A, B, A.
Task<TransitionResult> ViewManager::TransitBackTo(IViewEntity* to, bool ignorePause,
                                                  CancellationToken cancellationToken) {
  if (!to) to = viewState.from;
  // With fewer than two entries the check refuses, so a missing target is not dereferenced below.
  if (const TransitionResult result = CanTransitBack(to); !Admits(result, ignorePause, to)) co_return result;
  while (!history.empty() && history.back()->Id() != to->Id()) history.pop_back();
  co_await Move(to, cancellationToken);
  co_return Valid;
}

bool ViewManager::IsHeldByPause() const {
  if (!IsPaused() && viewState.isPaused)
    Log::Exception("[ViewManager] CurrentState is paused but no token active {}", viewState.ToString());
  return IsPaused() || viewState.isPaused;
}

bool ViewManager::Admits(TransitionResult result, bool ignorePause, const IViewEntity* to) const {
  // ignorePause lifts a refusal for a pause and no other.
  if (result != InvalidIsPaused || !ignorePause) return result == Valid;
  Log::Exception("[ViewManager] Force Transit From {} to {} when paused due to {}", EnumName(IdOf(viewState.current)),
                 EnumName(IdOf(to)), GetPauseIds());
  return true;
}

Task<> ViewManager::Move(IViewEntity* to, CancellationToken cancellationToken) {
  // The target becomes current before any step has run, and the view being left is kept in from
  // for the length of the move.
  IViewEntity* const from = viewState.from = std::exchange(viewState.current, to);
  viewState.transitionType = transitionsRules.GetTransitionType(IdOf(from), to->Id());
  // Runs however the coroutine ends, also by an exception. It points from at the view below in the
  // history: after going back from C to B in A, B, C, from changes from C to A.
  const ScopeGuard becomeReady([this] {
    viewState.from = history.size() < 2 ? nullptr : history[history.size() - 2];
    viewState.navigationState = NavigationState::ReadyToTransit;
  });
  // Records the step and tells whether to run it. After a cancellation the remaining steps are
  // skipped, but the target stays current.
  const auto enter = [&](NavigationState step) {
    viewState.navigationState = step;
    return !cancellationToken.IsCancellationRequested();
  };

  if (from && enter(NavigationState::WaitingClosingWarmup)) co_await from->PrepareClose(to->Id(), cancellationToken);
  if (enter(NavigationState::WaitingOpeningWarmup)) co_await to->PrepareOpen(IdOf(from), cancellationToken);
  if (enter(NavigationState::Transiting)) co_await StartTransition(to, from, cancellationToken);
}

Task<> ViewManager::StartTransition(IViewEntity* to, IViewEntity* from, CancellationToken cancellationToken) {
  using enum TransitionState;
  const TransitionType type = viewState.transitionType;
  if (from && type == TransitionType::Cross) {
    Mark(Opening, Closing);
    // Close is called in a statement of its own because the order in which function arguments are
    // evaluated is not fixed. The move then waits for both.
    Task<> closing = from->Close(to->Id(), cancellationToken);
    co_return co_await WhenAll(std::move(closing), to->Open(from->Id(), cancellationToken));
  }
  // The old view is closed completely before the new one opens. On a first move there is no old
  // view, and only Open runs.
  if (from && type == TransitionType::CloseOpen) {
    Mark(WaitForOpening, Closing);
    co_await from->Close(to->Id(), cancellationToken);
  }
  Mark(Opening, from ? WaitForClosing : None);
  co_await to->Open(IdOf(from), cancellationToken);
  if (from && type == TransitionType::OpenClose) {
    Mark(Opened, Closing);
    co_await from->Close(to->Id(), cancellationToken);
  }
}

void ViewManager::Mark(TransitionState entering, TransitionState leaving) {
  viewState.currentTransitionState = entering;
  viewState.fromTransitionState = leaving;
  viewState.isPaused = IsPaused();
}

}  // namespace quillory
