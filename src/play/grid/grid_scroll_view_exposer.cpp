/*
 * Turns squares into scroll positions and eases the view towards them. Awake ties the grid's size
 * to this item's, and each focus then starts an easing that a drag, a ZommMax or a focus while
 * unzoomed drops. The squares given to KeepInSight correct both the easing and the zoom through
 * Sight, until SetGridSize forgets them.
 */
#include "play/grid/grid_scroll_view_exposer.h"

#include <QEasingCurve>

#include "ui/widgets/animation_helpers.h"

namespace quillory {
namespace {

constexpr Seconds FocusDuration = 0.25s;
// How many squares fit along the grid's longer side at the strongest zoom.
constexpr double MaxZoomSquares = 4.5;

double FocusShare(int index, int count) {
  // Of 9 squares, indices 0 to 2 give 0, index 3 gives 0.25, index 4 gives 0.5, and 6 to 8 give 1.
  // A single square is centred, which also avoids dividing by zero.
  return count < 2 ? 0.5 : std::clamp(2.0 * index / (count - 1) - 0.5, 0.0, 1.0);
}

}  // namespace

QPointF GridScrollViewExposer::FocusTargetFor(GridPosition square, int width, int height) {
  // Rows are numbered downwards, so the vertical share is turned over: the top row gives 1 and the
  // bottom row 0.
  return {FocusShare(square.x, width), 1 - FocusShare(square.y, height)};
}

void GridScrollViewExposer::Awake() {
  const auto fit = [this] { gridExposer->SetMaxContainerSize(size()); };
  connect(this, &QQuickItem::widthChanged, this, fit);
  connect(this, &QQuickItem::heightChanged, this, fit);
  fit();
  tasks.Keep(gridScrollView->onDragBegan.Subscribe([this] { StopMoving(); }));
}

void GridScrollViewExposer::SetGridSize(int width, int height) {
  // A grid of 9 × 11 may grow to 11 / 4.5 = 2.44 times; one of 4 × 4 stays at 1.
  gridScrollView->upperScale = std::max(1.0, std::max(width, height) / MaxZoomSquares);
  gridScrollView->zoomMaxSpeed = gridScrollView->upperScale / 10;
  // Squares remembered from the last grid may lie outside the new one, where GetSquareExposer
  // throws.
  inSight.reset();
}

void GridScrollViewExposer::KeepInSight(GridPosition clue, GridPosition firstLetter, GridPosition selected) {
  inSight = Squares{clue, firstLetter, selected};
}

void GridScrollViewExposer::SetFocusTarget(QPointF target) {
  if (!IsGridZoomed()) return StopMoving();
  const auto show = [this, target, start = gridScrollView->NormalizedPosition()](double t) {
    const double eased = QEasingCurve(QEasingCurve::OutCubic).valueForProgress(t);
    // Aimed afresh at every frame, since a zoom may still be changing what the view holds.
    const auto sight = Sight();
    const QPointF end = sight ? gridScrollView->NormalizedPositionShowing(target, *sight) : target;
    gridScrollView->SetNormalizedPosition(start + (end - start) * eased);
  };
  easing = Interpolate(FocusDuration, show, tasks.Token());
}

void GridScrollViewExposer::ZommMax(bool zoomIn, const QQuickItem& square) {
  // An easing still under way has its own target and would pull against the zoom.
  StopMoving();
  gridScrollView->ZoomMax(zoomIn, square.mapToScene(square.boundingRect().center()), Sight());
}

std::optional<VantorPinchableScrollRect::Sight> GridScrollViewExposer::Sight() const {
  if (!inSight) return std::nullopt;
  return VantorPinchableScrollRect::Sight{SquareRect(inSight->clue).united(SquareRect(inSight->firstLetter)),
                                          SquareRect(inSight->selected)};
}

QRectF GridScrollViewExposer::SquareRect(GridPosition position) const {
  const SquareExposer& square = gridExposer->GetSquareExposer(position);
  return square.mapRectToItem(gridExposer, square.boundingRect());
}

}  // namespace quillory
