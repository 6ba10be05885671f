#include "platform/widgets/button.h"

#include <QQuickWindow>

#include "platform/core/log.h"
#include "platform/core/process.h"
#include "platform/scene/stage.h"
#include "platform/tasks/frame_loop.h"
#include "platform/tasks/waits.h"

namespace quillory {
namespace {

// A press belongs to the count at which it began.
struct Coverings {
  std::uint64_t count = 0;
  int arrivals = 0;
  Seconds closedUntil{};
};

Coverings& PressRules() { return Process::Current().Get<Coverings>(); }
std::uint64_t& CoveringCount() { return PressRules().count; }

bool AreClosed() { return PressRules().arrivals > 0 || FrameLoop::Instance().RealTime() < PressRules().closedUntil; }

bool TakesPointer(const QQuickItem& item) {
  return (item.acceptedMouseButtons() & Qt::LeftButton) || item.acceptTouchEvents();
}

// Where the window would send a press at `point`: the last item painted there that takes presses.
QQuickItem* PressTargetAt(QQuickItem& item, QPointF point) {
  if (!item.isVisible() || !item.isEnabled()) return nullptr;
  const QPointF local = item.mapFromScene(point);
  if (item.clip() && !item.contains(local)) return nullptr;
  // In the order they are painted: by depth, and of equal depths as they were added.
  std::vector<std::pair<qreal, int>> order;
  const QList<QQuickItem*> children = item.childItems();
  for (int index = 0; index < children.size(); ++index) order.emplace_back(children[index]->z(), index);
  std::ranges::sort(order);
  for (auto child = order.rbegin(); child != order.rend(); ++child)
    if (QQuickItem* target = PressTargetAt(*children[child->second], point)) return target;
  return TakesPointer(item) && item.contains(local) ? &item : nullptr;
}

// A text field that has the keyboard takes the letters as text.
bool IsTextBeingEdited(const QQuickWindow& window) {
  const QQuickItem* focus = window.activeFocusItem();
  return focus && focus->flags().testFlag(QQuickItem::ItemAcceptsInputMethod);
}

}  // namespace

Button::Button(QQuickItem* parent) : QQuickItem(parent) {
  setAcceptedMouseButtons(Qt::LeftButton);
  // Touches are taken as they are, so that two thumbs can be on two keys at once.
  setAcceptTouchEvents(true);
  if (Stage* stage = Stage::Find()) {
    keyboard.push_back(stage->onKeyDown.Subscribe([this](int key) {
      if (AnswersKey(key)) PressWithKey(key);
    }));
    keyboard.push_back(stage->onKeyUp.Subscribe([this](int key) { ReleaseKey(key); }));
    keyboard.push_back(stage->onKeysLost.Subscribe([this] {
      if (std::exchange(heldKey, 0)) SetPressed(false);
    }));
  }
}

void Button::EndPressesUnderWay() { ++CoveringCount(); }

ArrivalWithoutPresses::ArrivalWithoutPresses() { ++PressRules().arrivals; }

void ArrivalWithoutPresses::SettleFromNow() {
  Coverings& rules = PressRules();
  rules.closedUntil = std::max(rules.closedUntil, FrameLoop::Instance().RealTime() + Settling);
}

ArrivalWithoutPresses::~ArrivalWithoutPresses() {
  --PressRules().arrivals;
  SettleFromNow();
}

void Button::PressWithKey(int key) {
  if (heldKey || !IsWhereATapLands()) return;
  heldKey = key;
  Press();
}

void Button::ReleaseKey(int key) {
  if (!heldKey || key != heldKey) return;
  heldKey = 0;
  Release(boundingRect().center());
}

bool Button::IsWhereATapLands() const {
  QQuickWindow* shown = window();
  if (!shown || !isVisible() || IsTextBeingEdited(*shown)) return false;
  const QQuickItem* target = PressTargetAt(*shown->contentItem(), mapToScene(boundingRect().center()));
  return target == this || (target && isAncestorOf(target));
}

Task<> Button::OnClickAsync(CancellationToken token) { return Next(onClick, std::move(token)); }

void Button::SetInteractable(bool value) {
  if (std::exchange(interactable, value) != value) emit interactableChanged();
}

void Button::touchEvent(QTouchEvent* event) {
  if (event->type() == QEvent::TouchCancel) return SetPressed(false);
  for (const QEventPoint& point : event->points()) {
    if (point.state() == QEventPoint::Pressed) Press();
    if (point.state() == QEventPoint::Released) Release(point.position());
  }
}

void Button::SetPressed(bool value) {
  if (std::exchange(pressed, value) != value) emit pressedChanged();
}

void Button::Press() {
  pressedUnder = CoveringCount();
  SetPressed(TakesPresses() && !AreClosed());
}

void Button::Release(QPointF position) {
  const bool tapped = pressed && interactable && pressedUnder == CoveringCount() && contains(position);
  SetPressed(false);
  if (!tapped) return;
  emit clicked();
  Log::Guard([this] { onClick.Invoke(); });
}

}  // namespace quillory
