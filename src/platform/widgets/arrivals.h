#pragma once

#include <optional>

#include <QPointF>

#include "platform/core/clock.h"

class QQuickItem;

namespace quillory {

// How a surface (a screen, a popup, an advertisement) came to the front decides which presses it takes at once, so
// that a tap or a key acts on what the player saw. The popup manager, the screens and the advertisements all follow
// this one rule.
enum class Arrival {
  // The player opened it with a tap or a key: it takes every press at once.
  Opened,
  // The player's tap closed what covered it: it takes keys at once, but no second tap near that tap within half a
  // second, which is the second half of a double tap.
  Uncovered,
  // It came by itself, or what covered it went away by itself: it takes no press in its first half second.
  ByItself,
};

namespace Arrivals {

inline constexpr Seconds Settling{0.5};
// How far from the first tap of a double tap the second lands, in logical pixels.
inline constexpr double DoubleTapReach = 48;

// For a surface asked for now: opened by the player while one of their taps or keys is handled.
Arrival OfOpening();
// For what a surface uncovers as it leaves: by the player when they acted since it came to the front at `since`.
Arrival OfLeaving(Seconds since);
Seconds Now();
// When the player's tap or key last closed what covered the surface now in front.
Seconds LastUncovered();

// A tap (at its point in the window) or a key of the player has acted on what is in front.
void Acted(std::optional<QPointF> tapAt);
Seconds LastAct();
// A back key that nothing heard, as while a screen that the player asked for is on its way, is kept for the first
// surface that listens within half a second.
void KeepUnheardBack();
bool HasUnheardBack();
void ForgetUnheardBack();

// The surface in front is wholly in front from now on, having come as `how` says.
void Arrived(Arrival how);
// Whether a press may begin now: a tap at `point` in the window, or a key when there is no point.
bool TakesPress(std::optional<QPointF> point);

// Whether a tap at the item's centre would reach it, as a key that stands for such a tap must.
bool IsWhereATapLands(const QQuickItem& item);
// Whether a surface is in front: a tap at the middle of what the window shows of it would reach it.
bool IsInFront(const QQuickItem& surface);

}  // namespace Arrivals

// While a tap or a key of the player is handled, what it sets off counts as the player's doing.
class PlayerInput {
 public:
  PlayerInput();
  ~PlayerInput();
  PlayerInput(const PlayerInput&) = delete;
  PlayerInput& operator=(const PlayerInput&) = delete;
};

// A surface that comes in by itself takes no press while this lives, and has arrived by itself when it ends.
class ArrivalWithoutPresses {
 public:
  ArrivalWithoutPresses();
  ~ArrivalWithoutPresses();
  ArrivalWithoutPresses(const ArrivalWithoutPresses&) = delete;
  ArrivalWithoutPresses& operator=(const ArrivalWithoutPresses&) = delete;
};

// An advertisement over the whole game. What arrived beneath it while it covered was never seen, so it arrives by
// itself when the advertisement leaves.
class Covering {
 public:
  Covering();
  ~Covering();
  Covering(const Covering&) = delete;
  Covering& operator=(const Covering&) = delete;

 private:
  Seconds since;
};

}  // namespace quillory
