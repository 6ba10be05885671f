#include "ui/widgets/pinchable_scroll_rect.h"

#include <cmath>

#include "platform/tasks/frame_loop.h"

namespace quillory {
namespace {

constexpr double LeastZoomStep = 0.001;
constexpr double GlideFriction = 0.9;

// The content's offset on one axis, on a whole pixel.
double Place(double wanted, double overflow) {
  return std::nearbyint(overflow <= 0 ? -overflow / 2 : std::clamp(wanted, -overflow, 0.0));
}

}  // namespace

VantorPinchableScrollRect::VantorPinchableScrollRect() {
  setClip(true);
  setFiltersChildMouseEvents(true);
  setAcceptedMouseButtons(Qt::LeftButton);
  setAcceptTouchEvents(true);
}

void VantorPinchableScrollRect::Awake() {
  content->setTransformOrigin(TopLeft);
  const auto settle = [this] { MoveContent(content->position()); };
  for (QQuickItem* item : {content, static_cast<QQuickItem*>(this)}) {
    connect(item, &QQuickItem::widthChanged, this, settle);
    connect(item, &QQuickItem::heightChanged, this, settle);
  }
  settle();
  tasks.Keep(FrameLoop::Instance().At(FramePoint::Update).Subscribe([this] { Update(); }));
}

void VantorPinchableScrollRect::SetActive(bool value) {
  active = value;
  if (active) return;
  zoomVelocity = 0;
  glide = {};
  fingers.clear();
  drag.reset();
  pinch.reset();
  SetScale(lowerScale);
}

void VantorPinchableScrollRect::ZoomTo(bool zoomIn, QPointF position) {
  if (zoomIn == zoomed) return;
  zoomIn ? StartZoom(zoomMaxSpeed, position) : ZoomOut();
}

void VantorPinchableScrollRect::ZoomMax(bool zoomIn, std::optional<QPointF> position) {
  ZoomTo(zoomIn, position.value_or(mapToScene(boundingRect().center())));
}

void VantorPinchableScrollRect::ZoomOut() { StartZoom(-zoomMaxSpeed, mapToScene(boundingRect().center())); }

void VantorPinchableScrollRect::SetNormalizedScale(double normalized) {
  SetScale(std::lerp(lowerScale, upperScale, std::clamp(normalized, 0.0, 1.0)));
}

QPointF VantorPinchableScrollRect::NormalizedPosition() const {
  const auto share = [](double offset, double overflow) { return overflow > 0 ? -offset / overflow : 0.5; };
  return {share(content->x(), Overflow().width()), 1 - share(content->y(), Overflow().height())};
}

void VantorPinchableScrollRect::SetNormalizedPosition(QPointF position) {
  glide = {};
  MoveContent({-position.x() * Overflow().width(), (position.y() - 1) * Overflow().height()});
}

void VantorPinchableScrollRect::Update() {
  if (zoomVelocity != 0) HandleZoom(std::clamp(zoomVelocity, -zoomMaxSpeed, zoomMaxSpeed));
  if (glide.manhattanLength() < 1) return;
  if (!drag) MoveContent(content->position() + glide);
  // A finger that rests before it lifts does not throw the content.
  glide *= drag ? 0.5 : GlideFriction;
}

void VantorPinchableScrollRect::StartZoom(double velocity, QPointF position) {
  zoomVelocity = velocity;
  zoomPoint = mapFromScene(position);
}

void VantorPinchableScrollRect::HandleZoom(double zoomValue) {
  double scale = std::clamp(content->scale() + zoomValue, lowerScale, std::max(lowerScale, upperScale));
  zoomVelocity *= zoomDeceleration;
  const bool ended = std::abs(zoomVelocity) < LeastZoomStep || scale == content->scale();
  // The shrinking steps of a whole zoom out only approach the bound.
  if (ended && discreteZoom && zoomValue < 0) scale = lowerScale;
  if (ended) zoomVelocity = 0;
  SetScale(scale);
}

void VantorPinchableScrollRect::SetScale(double scale) {
  const QPointF position = zoomPoint + (content->position() - zoomPoint) * (scale / content->scale());
  content->setScale(scale);
  MoveContent(position);
  if (std::exchange(zoomed, scale > lowerScale) != (scale > lowerScale)) emit zoomedChanged();
  onScaleChanged.Invoke(scale);
}

void VantorPinchableScrollRect::MoveContent(QPointF position) {
  content->setPosition({Place(position.x(), Overflow().width()), Place(position.y(), Overflow().height())});
}

QSizeF VantorPinchableScrollRect::Overflow() const { return content->size() * content->scale() - size(); }

}  // namespace quillory
