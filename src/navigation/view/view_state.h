#pragma once

#include <string>
#include <vector>

#include "navigation/view/view_entity.h"

namespace quillory {

enum class NavigationState { WaitingClosingWarmup, WaitingOpeningWarmup, Transiting, ReadyToTransit };
enum class TransitionState { WaitForOpening, Opening, Opened, WaitForClosing, Closing, Closed, None };
enum class TransitionType { CloseOpen, OpenClose, Cross };

// How the closing and the opening of a move are sequenced, by the pair of views.
struct TransitionsRules {
  struct Transition {
    bool Match(ViewEntityId leaving, ViewEntityId entering) const;

    ViewEntityId to = ViewEntityId::None;
    bool allFrom = false;
    ViewEntityId from = ViewEntityId::None;
    TransitionType type = TransitionType::CloseOpen;
    bool applyToReverse = false;
  };

  TransitionType GetTransitionType(ViewEntityId from, ViewEntityId to) const;

  TransitionType defaultType = TransitionType::CloseOpen;
  // The first that matches wins.
  std::vector<Transition> overrides;
};

struct ViewState {
  // False until the first move.
  bool HasValue() const { return current != nullptr; }
  std::string ToString() const;

  IViewEntity* current = nullptr;
  // During a move, the view being left; afterwards, the view that going back returns to.
  IViewEntity* from = nullptr;
  NavigationState navigationState = NavigationState::ReadyToTransit;
  TransitionState currentTransitionState = TransitionState::None;
  TransitionState fromTransitionState = TransitionState::None;
  TransitionType transitionType = TransitionType::CloseOpen;
  bool isPaused = false;
};

}  // namespace quillory
