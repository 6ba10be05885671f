/*
 * Keeps the content's scale and offset within bounds and animates both from the frame loop.
 * Gestures and callers set a zoom velocity or a glide, and Update spends them frame by frame, with
 * HandleZoom turning the velocity into scale steps for SetScale. Movement ends in MoveContent,
 * which clamps or centres the content against the present overflow, so a new scale has to be set
 * before the offset. Normalized positions are converted to offsets and back through the same
 * overflow.
 */
#include "ui/widgets/pinchable_scroll_rect.h"

#include <cmath>

#include "platform/tasks/frame_loop.h"

namespace quillory {
namespace {

constexpr double LeastZoomStep = 0.001;
constexpr double GlideFriction = 0.9;

// The content's offset on one axis, on a whole pixel.
double Place(double wanted, double overflow) {
  // Content of 300 in a view of 200 overflows by 100 and may lie from -100 to 0; content of 100
  // overflows by -100 and is centred at 50.
  return std::nearbyint(overflow <= 0 ? -overflow / 2 : std::clamp(wanted, -overflow, 0.0));
}

// Low ends up above high when the span does not fit the view.
struct Range {
  double low;
  double high;
};

// The offsets, on whole pixels, at which a span of the content, already scaled, lies wholly in a view `size` long.
Range OffsetsShowing(double from, double to, double size) { return {std::ceil(-from), std::floor(size - to)}; }

// The offset nearest to `wanted` that shows `always`, and `ifRoom` too where both fit; a span longer than the view
// shows its start.
double Nearest(double wanted, Range always, Range ifRoom) {
  // In a view of 200, a span 50 to 100 allows offsets -50 to 100, and a span 50 to 280 needs -50
  // to -80. The overlap is empty, so the first span alone decides.
  const Range both{std::max(always.low, ifRoom.low), std::min(always.high, ifRoom.high)};
  const Range range = both.low <= both.high ? both : always;
  return range.low <= range.high ? std::clamp(wanted, range.low, range.high) : always.high;
}

}  // namespace

VantorPinchableScrollRect::VantorPinchableScrollRect() {
  setClip(true);
  setFiltersChildMouseEvents(true);
  setAcceptedMouseButtons(Qt::LeftButton);
  setAcceptTouchEvents(true);
}

void VantorPinchableScrollRect::Awake() {
  // The offset arithmetic takes a content point to lie at its scaled coordinate plus the offset,
  // which holds only with the origin at the top left.
  content->setTransformOrigin(TopLeft);
  const auto settle = [this] { MoveContent(content->position()); };
  for (QQuickItem* item : {content, static_cast<QQuickItem*>(this)}) {
    connect(item, &QQuickItem::widthChanged, this, settle);
    connect(item, &QQuickItem::heightChanged, this, settle);
  }
  settle();
  tasks.Keep(FrameLoop::Instance().At(FramePoint::Update).Subscribe([this] { Update(); }));
}

// Update runs on while the view is off, so velocity and glide must be cleared or they would move
// the content again after the reset.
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

void VantorPinchableScrollRect::ZoomTo(bool zoomIn, QPointF position, std::optional<Sight> shown) {
  if (zoomIn == zoomed) return;
  zoomIn ? StartZoom(zoomMaxSpeed, position) : ZoomOut();
  // Set after StartZoom, which clears the sight of the zoom before.
  if (zoomIn) sight = shown;
}

void VantorPinchableScrollRect::ZoomMax(bool zoomIn, std::optional<QPointF> position, std::optional<Sight> shown) {
  ZoomTo(zoomIn, position.value_or(mapToScene(boundingRect().center())), shown);
}

void VantorPinchableScrollRect::ZoomOut() { StartZoom(-zoomMaxSpeed, mapToScene(boundingRect().center())); }

void VantorPinchableScrollRect::SetNormalizedScale(double normalized) {
  SetScale(std::lerp(lowerScale, upperScale, std::clamp(normalized, 0.0, 1.0)));
}

QPointF VantorPinchableScrollRect::NormalizedPosition() const { return Normalized(content->position()); }

void VantorPinchableScrollRect::SetNormalizedPosition(QPointF position) {
  // A glide left over from a drag would carry the content away from the new position.
  glide = {};
  MoveContent(Offset(position));
}

QPointF VantorPinchableScrollRect::NormalizedPositionShowing(QPointF position, const Sight& shown) const {
  return Normalized(Showing(Offset(position), shown));
}

void VantorPinchableScrollRect::Update() {
  if (zoomVelocity != 0) HandleZoom(std::clamp(zoomVelocity, -zoomMaxSpeed, zoomMaxSpeed));
  // A glide of 10 pixels moves the content by 10, then 9, then 8.1, and is ignored once it falls
  // below one pixel.
  if (glide.manhattanLength() < 1) return;
  if (!drag) MoveContent(content->position() + glide);
  // A finger that rests before it lifts does not throw the content.
  glide *= drag ? 0.5 : GlideFriction;
}

void VantorPinchableScrollRect::StartZoom(double velocity, QPointF position) {
  sight.reset();
  zoomVelocity = velocity;
  zoomPoint = mapFromScene(position);
}

void VantorPinchableScrollRect::HandleZoom(double zoomValue) {
  // With the default settings a zoom in from 1 goes to 1.2, 1.36, 1.488 and on towards 2. The
  // inner max keeps the bounds in order for clamp, even if the upper scale is set below the lower.
  double scale = std::clamp(content->scale() + zoomValue, lowerScale, std::max(lowerScale, upperScale));
  zoomVelocity *= zoomDeceleration;
  const bool ended = std::abs(zoomVelocity) < LeastZoomStep || scale == content->scale();
  // The shrinking steps of a whole zoom out only approach the bound.
  if (ended && discreteZoom && zoomValue < 0) scale = lowerScale;
  if (ended) zoomVelocity = 0;
  SetScale(scale);
  // Dropped after SetScale, so that the last step still shows the sight.
  if (ended) sight.reset();
}

void VantorPinchableScrollRect::SetScale(double scale) {
  // Scales the distance from the zoom point, which therefore stays still: with the point at 100
  // and the offset at 0, going from 1 to 1.2 gives an offset of -20. It needs the old scale, so it
  // comes before setScale.
  const QPointF position = zoomPoint + (content->position() - zoomPoint) * (scale / content->scale());
  content->setScale(scale);
  MoveContent(sight ? Showing(position, *sight) : position);
  if (std::exchange(zoomed, scale > lowerScale) != (scale > lowerScale)) emit zoomedChanged();
  onScaleChanged.Invoke(scale);
}

void VantorPinchableScrollRect::MoveContent(QPointF position) {
  content->setPosition({Place(position.x(), Overflow().width()), Place(position.y(), Overflow().height())});
}

QPointF VantorPinchableScrollRect::Showing(QPointF position, const Sight& shown) const {
  const double scale = content->scale();
  const auto x = [&](QRectF rect) { return OffsetsShowing(rect.left() * scale, rect.right() * scale, width()); };
  const auto y = [&](QRectF rect) { return OffsetsShowing(rect.top() * scale, rect.bottom() * scale, height()); };
  return {Nearest(position.x(), x(shown.always), x(shown.ifRoom)),
          Nearest(position.y(), y(shown.always), y(shown.ifRoom))};
}

// The vertical axis is flipped: with an overflow of 200, an offset of -50 is a share of 0.25 from
// the top and gives 0.75. An axis without overflow gives 0.5.
QPointF VantorPinchableScrollRect::Normalized(QPointF offset) const {
  const auto share = [](double offset, double overflow) { return overflow > 0 ? -offset / overflow : 0.5; };
  return {share(offset.x(), Overflow().width()), 1 - share(offset.y(), Overflow().height())};
}

QPointF VantorPinchableScrollRect::Offset(QPointF normalized) const {
  return {-normalized.x() * Overflow().width(), (normalized.y() - 1) * Overflow().height()};
}

// Negative on an axis where the scaled content is smaller than the view.
QSizeF VantorPinchableScrollRect::Overflow() const { return content->size() * content->scale() - size(); }

}  // namespace quillory
