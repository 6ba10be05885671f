#pragma once

#include <string>
#include <vector>

#include "navigation/view/view_state.h"

namespace quillory {

enum class TransitionResult {
  Valid,
  InvalidIsTransiting,
  InvalidWrongFrom,
  InvalidIsPaused,
  InvalidGoToSelf,
  InvalidNoBackAvailable,
  InvalidWrongBackTo,
};

// Keeps the history of the full-screen views and drives one move at a time between them.
class ViewManager {
 public:
  explicit ViewManager(TransitionsRules transitionsRules) : transitionsRules(std::move(transitionsRules)) {}

  // Oldest first.
  const std::vector<IViewEntity*>& History() const { return history; }
  const ViewState& State() const { return viewState; }
  void ResetHistory(IViewEntity& current, IViewEntity* overrideFrom);

  bool IsPaused() const { return !pendingTokens.empty(); }
  std::string GetPauseIds() const;

  TransitionResult CanTransitTo(const IViewEntity& to) const;
  // Without a target, asks about the view below the current one.
  TransitionResult CanTransitBack(const IViewEntity* forceTo = nullptr) const;

  // A move to a view further down the history unwinds to it, unless `forceSkipHistory` is set. When a step of a move
  // fails, the failure is passed on and the manager is ready for the next move.
  Task<TransitionResult> TransitTo(IViewEntity* to, bool ignorePause, CancellationToken cancellationToken,
                                   bool forceSkipHistory = false);
  Task<TransitionResult> TransitBack(bool ignorePause, CancellationToken cancellationToken);
  Task<TransitionResult> TransitBackTo(IViewEntity* to, bool ignorePause, CancellationToken cancellationToken);

 protected:
  // The reason of each pause. The game itself never pauses its navigation.
  std::vector<std::string> pendingTokens;

 private:
  bool IsHeldByPause() const;
  bool Admits(TransitionResult result, bool ignorePause, const IViewEntity* to) const;
  Task<> Move(IViewEntity* to, CancellationToken cancellationToken);
  Task<> StartTransition(IViewEntity* to, IViewEntity* from, CancellationToken cancellationToken);
  void Mark(TransitionState entering, TransitionState leaving);

  TransitionsRules transitionsRules;
  std::vector<IViewEntity*> history;
  ViewState viewState;
};

}  // namespace quillory
