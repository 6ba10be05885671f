#include "platform/widgets/button.h"

#include "platform/core/log.h"
#include "platform/core/process.h"
#include "platform/tasks/waits.h"

namespace quillory {
namespace {

// A press belongs to the count at which it began.
struct Coverings {
  std::uint64_t count = 0;
};

std::uint64_t& CoveringCount() { return Process::Current().Get<Coverings>().count; }

}  // namespace

Button::Button(QQuickItem* parent) : QQuickItem(parent) {
  setAcceptedMouseButtons(Qt::LeftButton);
  // Touches are taken as they are, so that two thumbs can be on two keys at once.
  setAcceptTouchEvents(true);
}

void Button::EndPressesUnderWay() { ++CoveringCount(); }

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
  SetPressed(TakesPresses());
}

void Button::Release(QPointF position) {
  const bool tapped = pressed && interactable && pressedUnder == CoveringCount() && contains(position);
  SetPressed(false);
  if (!tapped) return;
  emit clicked();
  Log::Guard([this] { onClick.Invoke(); });
}

}  // namespace quillory
