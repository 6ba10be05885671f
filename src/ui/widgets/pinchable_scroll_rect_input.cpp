/*
 * Turns mouse, touch and wheel events into drags and zooms of the view. Events sent to the view
 * and those filtered from its children meet in HandlePointer, which tracks the pressed points and
 * passes a single one to HandleDrag and several to HandlePinch. A drag moves the content at once
 * and leaves a glide for later frames, while a pinch or the wheel goes through ZoomBy to start an
 * animated zoom.
 */
#include <cmath>

#include <QGuiApplication>
#include <QLineF>
#include <QStyleHints>

#include "ui/widgets/pinchable_scroll_rect.h"

namespace quillory {
namespace {

bool IsPressMoveOrRelease(const QEvent& event) {
  using enum QEvent::Type;
  for (const auto type : {MouseButtonPress, MouseMove, MouseButtonRelease, TouchBegin, TouchUpdate, TouchEnd})
    if (event.type() == type) return true;
  return false;
}

}  // namespace

bool VantorPinchableScrollRect::event(QEvent* event) {
  if (!IsPressMoveOrRelease(*event)) return Component::event(event);
  HandlePointer(*event);
  event->accept();
  return true;
}

// The content has a press until it turns out to be a drag or a pinch.
bool VantorPinchableScrollRect::childMouseEventFilter(QQuickItem*, QEvent* event) {
  return IsPressMoveOrRelease(*event) && HandlePointer(*event);
}

void VantorPinchableScrollRect::wheelEvent(QWheelEvent* event) {
  if (active && event->angleDelta().y() != 0)
    ZoomBy(zoomMaxSpeed * event->angleDelta().y() / int{QWheelEvent::DefaultDeltasPerStep}, event->scenePosition());
}

// True when the view has taken the gesture for itself.
bool VantorPinchableScrollRect::HandlePointer(QEvent& event) {
  if (!active) return false;
  auto& pointer = static_cast<QPointerEvent&>(event);
  for (const QEventPoint& point : pointer.points()) {
    // A mouse press starts a fresh set, so that a point whose release never arrived is not counted
    // as a second finger.
    if (point.state() == QEventPoint::Pressed && pointer.isSinglePointEvent()) fingers.clear();
    fingers[point.id()] = point.scenePosition();
  }

  bool taken = true;
  if (fingers.size() > 1)
    HandlePinch(fingers.begin()->second, fingers.rbegin()->second);
  else
    taken = HandleDrag(pointer.points().front());

  for (const QEventPoint& point : pointer.points()) {
    // Released points are erased only after the gesture has used their last position.
    if (point.state() == QEventPoint::Released) fingers.erase(point.id());
    if (taken && point.state() != QEventPoint::Released) pointer.setExclusiveGrabber(point, this);
  }
  // When a pinch loses a finger, the one that stays goes on as a drag from where it is, without a
  // new threshold or a jump.
  if (fingers.size() < 2 && std::exchange(pinch, std::nullopt) && !fingers.empty())
    drag = Drag{mapFromScene(fingers.begin()->second), true};
  if (fingers.empty()) drag.reset();
  return taken;
}

bool VantorPinchableScrollRect::HandleDrag(const QEventPoint& point) {
  const QPointF position = mapFromScene(point.scenePosition());
  if (point.state() == QEventPoint::Pressed || !drag) {
    drag = Drag{position};
    glide = {};
  }
  const QPointF moved = position - drag->last;
  if (!drag->scrolling) {
    // The last position stays at the press until the threshold is passed, so slow movement adds
    // up.
    if (!zoomed || moved.manhattanLength() < QGuiApplication::styleHints()->startDragDistance()) return false;
    onDragBegan.Invoke();
  }
  drag = Drag{position, true};
  if (!moved.isNull()) glide = moved;
  MoveContent(content->position() + moved);
  return true;
}

void VantorPinchableScrollRect::HandlePinch(QPointF first, QPointF second) {
  const QLineF span(first, second);
  if (!pinch) {
    pinch = Pinch{span.center(), span.length()};
    zoomVelocity = 0;
    drag.reset();
  }
  const double change = span.length() - pinch->distance;
  // Small changes add up because the stored distance is left alone: three moves of 4 make 12,
  // which passes the default 10 and zooms by 0.12.
  if (std::abs(change) < pinchMinDistance) return;
  pinch->distance = span.length();
  ZoomBy(change * pinchSensitivity, lockPinchCenter && !discreteZoom ? pinch->startPos : span.center());
}

void VantorPinchableScrollRect::ZoomBy(double value, QPointF position) {
  // A discrete zoom uses only the sign of the value; otherwise the value is the first step.
  discreteZoom ? ZoomTo(value > 0, position) : StartZoom(value, position);
}

}  // namespace quillory
