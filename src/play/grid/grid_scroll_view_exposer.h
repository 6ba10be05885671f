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
  // While zoomed, the view shows the selected word's clue and first letter, and its selected letter where there is
  // room, whatever it aims at and however it zooms in.
  void KeepInSight(GridPosition clue, GridPosition firstLetter, GridPosition selected);
  void SetFocusTarget(QPointF target);
  void StopMoving() { easing = {}; }

  bool IsGridZoomed() const { return gridScrollView->Zoomed(); }
  void ZommMax(bool zoomIn, const QQuickItem& square);
  void ZoomOut() { gridScrollView->ZoomOut(); }
  void SetZoomAndScrollEnable(bool active) { gridScrollView->SetActive(active); }

 private:
  struct Squares {
    GridPosition clue;
    GridPosition firstLetter;
    GridPosition selected;
  };

  void Awake() override;
  std::optional<VantorPinchableScrollRect::Sight> Sight() const;
  QRectF SquareRect(GridPosition position) const;

  VantorPinchableScrollRect* gridScrollView = nullptr;
  GridExposer* gridExposer = nullptr;
  std::optional<Squares> inSight;
  Task<> easing;
};

}  // namespace quillory
