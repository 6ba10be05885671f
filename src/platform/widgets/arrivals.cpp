/*
 * Keeps one shared record of the player's latest acts and of what came to the front, and answers
 * from it whether a press may begin. Input handlers hold a PlayerInput and report through Acted;
 * surfaces report through Arrived, or hold an ArrivalWithoutPresses or a Covering while they come
 * in or cover. TakesPress weighs the open counts and the times, which are all read from the frame
 * loop's real time. The hit tests walk the item tree and use none of that record.
 */
#include "platform/widgets/arrivals.h"

#include <algorithm>
#include <vector>

#include <QLineF>
#include <QQuickItem>
#include <QQuickWindow>

#include "platform/core/process.h"
#include "platform/scene/stage.h"
#include "platform/tasks/frame_loop.h"

namespace quillory {
namespace {

// Stays far in the past even with Settling added, so a time that was never set reads as long over.
constexpr Seconds Never{-1e9};

struct Tap {
  QPointF at;
  Seconds when{};
};

struct FrontRules {
  int acting = 0;
  Seconds lastAct = Never;
  std::optional<Tap> lastTap;
  int comingIn = 0;
  int covers = 0;
  bool arrivedUnderCover = false;
  Seconds closedUntil{};
  Seconds lastUncovered = Never;
  Seconds unheardBack = Never;
  // The first tap of a double tap, whose second half is refused.
  std::optional<Tap> guarded;
};

FrontRules& Rules() { return Process::Current().Get<FrontRules>(); }

double DoubleTapReachInWindow() {
  const Stage* stage = Stage::Find();
  return Arrivals::DoubleTapReach * (stage ? stage->PixelRatio() : 1);
}

bool TakesPointer(const QQuickItem& item) {
  return (item.acceptedMouseButtons() & Qt::LeftButton) || item.acceptTouchEvents();
}

// Where the window would send a press at `point`: the last item painted there that takes presses.
QQuickItem* PressTargetAt(QQuickItem& item, QPointF point) {
  // A hidden or disabled item takes its whole subtree out of the search.
  if (!item.isVisible() || !item.isEnabled()) return nullptr;
  const QPointF local = item.mapFromScene(point);
  if (item.clip() && !item.contains(local)) return nullptr;
  // In the order they are painted: by depth, and of equal depths as they were added.
  std::vector<std::pair<qreal, int>> order;
  const QList<QQuickItem*> children = item.childItems();
  for (int index = 0; index < children.size(); ++index) order.emplace_back(children[index]->z(), index);
  // Pairs sort by depth, then by index: depths 0, 1, 0 give the order 0, 2, 1, and the walk from
  // the back tries child 1 first.
  std::ranges::sort(order);
  for (auto child = order.rbegin(); child != order.rend(); ++child)
    if (QQuickItem* target = PressTargetAt(*children[child->second], point)) return target;
  return TakesPointer(item) && item.contains(local) ? &item : nullptr;
}

bool IsReachedAt(const QQuickItem& item, QPointF point) {
  QQuickWindow* shown = item.window();
  if (!shown || !item.isVisible()) return false;
  const QQuickItem* target = PressTargetAt(*shown->contentItem(), point);
  return target == &item || (target && item.isAncestorOf(target));
}

}  // namespace

Arrival Arrivals::OfOpening() { return Rules().acting > 0 ? Arrival::Opened : Arrival::ByItself; }

// For a cover that came at 10.0 s, a last act at 12.0 s means that the player closed it, and one
// at 9.8 s that it left by itself.
Arrival Arrivals::OfLeaving(Seconds since) { return Rules().lastAct >= since ? Arrival::Uncovered : Arrival::ByItself; }

Seconds Arrivals::Now() { return FrameLoop::Instance().RealTime(); }

Seconds Arrivals::LastUncovered() { return Rules().lastUncovered; }

void Arrivals::Acted(std::optional<QPointF> tapAt) {
  FrontRules& rules = Rules();
  rules.lastAct = Now();
  // A key leaves the earlier tap in place, with that tap's own time.
  if (tapAt) rules.lastTap = Tap{*tapAt, rules.lastAct};
}

Seconds Arrivals::LastAct() { return Rules().lastAct; }

void Arrivals::KeepUnheardBack() {
  if (TakesPress(std::nullopt)) Rules().unheardBack = Now();
}

bool Arrivals::HasUnheardBack() { return Now() < Rules().unheardBack + Settling; }

void Arrivals::ForgetUnheardBack() { Rules().unheardBack = Never; }

void Arrivals::Arrived(Arrival how) {
  FrontRules& rules = Rules();
  if (rules.covers > 0) {
    rules.arrivedUnderCover |= how != Arrival::Opened;
    return;
  }
  if (how == Arrival::ByItself) rules.closedUntil = std::max(rules.closedUntil, Now() + Settling);
  if (how != Arrival::Uncovered) return;
  rules.lastUncovered = Now();
  // The guard runs from the tap, not from the uncovering: a tap at 10.0 s that uncovers at 10.3 s
  // is guarded until 10.5 s.
  if (rules.lastTap && Now() < rules.lastTap->when + Settling) rules.guarded = rules.lastTap;
}

bool Arrivals::TakesPress(std::optional<QPointF> point) {
  const FrontRules& rules = Rules();
  const Seconds now = Now();
  // What comes in beneath an advertisement keeps no press from the advertisement.
  if ((rules.comingIn > 0 && rules.covers == 0) || now < rules.closedUntil) return false;
  // A key has no point, so the guard never holds it back.
  const auto& first = rules.guarded;
  return !point || !first || now >= first->when + Settling ||
         QLineF(*point, first->at).length() > DoubleTapReachInWindow();
}

bool Arrivals::IsWhereATapLands(const QQuickItem& item) {
  return IsReachedAt(item, item.mapToScene(item.boundingRect().center()));
}

bool Arrivals::IsInFront(const QQuickItem& surface) {
  const QQuickWindow* shown = surface.window();
  if (!shown) return false;
  // Only the part inside the window counts: a surface from x = -100 to 300 is tested at x = 150,
  // not at its own middle.
  const QRectF seen = surface.mapRectToScene(surface.boundingRect()) & QRectF(QPointF(), shown->size());
  return !seen.isEmpty() && IsReachedAt(surface, seen.center());
}

PlayerInput::PlayerInput() { ++Rules().acting; }

PlayerInput::~PlayerInput() { --Rules().acting; }

ArrivalWithoutPresses::ArrivalWithoutPresses() {
  FrontRules& rules = Rules();
  ++rules.comingIn;
  rules.arrivedUnderCover |= rules.covers > 0;
}

ArrivalWithoutPresses::~ArrivalWithoutPresses() {
  --Rules().comingIn;
  Arrivals::Arrived(Arrival::ByItself);
}

Covering::Covering() : since(Arrivals::Now()) { ++Rules().covers; }

Covering::~Covering() {
  FrontRules& rules = Rules();
  // The count falls first, because Arrived merely notes an arrival while a cover remains. With
  // another cover still up, that note makes the last one leave as by itself.
  --rules.covers;
  const bool unseen = std::exchange(rules.arrivedUnderCover, false);
  Arrivals::Arrived(unseen ? Arrival::ByItself : Arrivals::OfLeaving(since));
}

}  // namespace quillory
