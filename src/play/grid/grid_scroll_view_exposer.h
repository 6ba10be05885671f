#pragma once

#include "play/grid/grid_exposer.h"
#include "ui/widgets/pinchable_scroll_rect.h"

namespace quillory {

// Fits the grid to its room, zooms it, and eases the view towards the selected square.
class GridScrollViewExposer : public quillory::Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(quillory::VantorPinchableScrollRect* gridScrollView MEMBER gridScrollView REQUIRED)
  Q_PROPERTY(quillory::GridExposer* gridExposer MEMBER gridExposer REQUIRED)

 public:
  // The scroll position that shows a square; the outer quarters of the grid map to its edges.
  static QPointF FocusTargetFor(GridPosition square, int width, int height);

  void SetGridSize(int width, int height);
  void SetFocusTarget(QPointF target);
  void StopMoving() { easing = {}; }

  bool IsGridZoomed() const { return gridScrollView->Zoomed(); }
  void ZommMax(bool zoomIn, const QQuickItem& square);
  void ZoomOut() { gridScrollView->ZoomOut(); }
  void SetZoomAndScrollEnable(bool active) { gridScrollView->SetActive(active); }

 private:
  void Awake() override;

  VantorPinchableScrollRect* gridScrollView = nullptr;
  GridExposer* gridExposer = nullptr;
  Task<> easing;
};

}  // namespace quillory
