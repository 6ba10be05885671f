#include "platform/widgets/button.h"

#include <QQuickWindow>

#include "platform/core/log.h"
#include "platform/core/process.h"
#include "platform/scene/stage.h"
#include "platform/tasks/frame_loop.h"
#include "platform/tasks/waits.h"
#include "platform/widgets/arrivals.h"

namespace quillory {
namespace {

// A press belongs to the count at which it began.
struct Coverings {
  std::uint64_t count = 0;
};

std::uint64_t& CoveringCount() { return Process::Current().Get<Coverings>().count; }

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

// A key acts as it goes down, as in any text field, so that keys land in the order they are pressed; the button
// shows itself pressed until the key comes up.
void Button::PressWithKey(int key) {
  if (heldKey || !IsWhereATapLands() || !TakesPresses() || !Arrivals::TakesPress(std::nullopt)) return;
  heldKey = key;
  SetPressed(true);
  Click(std::nullopt);
}

void Button::pressFromField() {
  if (TakesPresses() && Arrivals::IsWhereATapLands(*this) && Arrivals::TakesPress(std::nullopt)) Click(std::nullopt);
}

void Button::ReleaseKey(int key) {
  if (!heldKey || key != heldKey) return;
  heldKey = 0;
  SetPressed(false);
}

bool Button::IsWhereATapLands() const {
  const QQuickWindow* shown = window();
  return shown && !IsTextBeingEdited(*shown) && Arrivals::IsWhereATapLands(*this);
}

Task<> Button::OnClickAsync(CancellationToken token) { return Next(onClick, std::move(token)); }

void Button::SetInteractable(bool value) {
  if (std::exchange(interactable, value) != value) emit interactableChanged();
}

void Button::touchEvent(QTouchEvent* event) {
  if (event->type() == QEvent::TouchCancel) return SetPressed(false);
  for (const QEventPoint& point : event->points()) {
    if (point.state() == QEventPoint::Pressed) Press(point.scenePosition());
    if (point.state() == QEventPoint::Released) Release(point.position());
  }
}

void Button::SetPressed(bool value) {
  if (std::exchange(pressed, value) != value) emit pressedChanged();
}

void Button::Press(QPointF scenePosition) {
  pressedUnder = CoveringCount();
  SetPressed(TakesPresses() && Arrivals::TakesPress(scenePosition));
}

void Button::Release(QPointF position) {
  const bool tapped = !heldKey && pressed && interactable && pressedUnder == CoveringCount() && contains(position);
  SetPressed(false);
  if (tapped) Click(mapToScene(position));
}

void Button::Click(std::optional<QPointF> tapAt) {
  const PlayerInput handling;
  Arrivals::Acted(tapAt);
  emit clicked();
  Log::Guard([this] { onClick.Invoke(); });
}

}  // namespace quillory
