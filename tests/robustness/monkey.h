#pragma once

#include <optional>
#include <set>

#include "robustness/dice.h"
#include "robustness/reach.h"
#include "support/driver.h"

namespace quillory {

// Plays a launched game at random, and often enough rightly to get from grid to grid.
class Monkey {
 public:
  Monkey(Driver& game, Dice& dice) : game(game), dice(dice) {}

  // Only what a player does in the window.
  void Play(int inputs);
  // One thing that befalls a game from outside: a restart, a jump of the clock, a fault of a service.
  void Disturb();
  // Taps as a player would who wants to go on, until a letter lands on the grid. False when none does.
  [[nodiscard]] bool FindWayBack();
  // The same, until the next grid takes letters.
  [[nodiscard]] bool FinishGrid();

  // The screens and popups that it has had in front of it.
  const std::set<std::string>& Met() const { return met; }

 private:
  // monkey.cpp
  void Act();
  const Reach& InReach();
  void Tap(const QQuickItem* item);
  void TapAnyOf(const std::vector<QQuickItem*>& items);
  QPoint AnyPoint();
  void Gesture();
  void PressKey();
  void Wait(int frames);
  bool WorkOnGrid();
  void TapWayOut();

  // monkey_disturbances.cpp
  void LeaveAndReturn();
  void JumpClock();
  void UpsetServices();
  void UpsetAdvertising();

  Driver& game;
  Dice& dice;
  // Looking is dear, so it is done again only when time has passed or a button was tapped.
  std::optional<Reach> reach;
  std::set<std::string> met;
};

}  // namespace quillory
