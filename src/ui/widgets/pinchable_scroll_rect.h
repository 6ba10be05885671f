#pragma once

#include <map>
#include <optional>

#include "platform/scene/component.h"

namespace quillory {

// A view whose content can be dragged, and zoomed by a pinch or the wheel. A zoom keeps its point in place as far as
// the content's edges allow; content smaller than the view is centred. Points are in the scene's coordinates.
class VantorPinchableScrollRect : public quillory::Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QQuickItem* content MEMBER content REQUIRED)
  Q_PROPERTY(bool zoomed READ Zoomed NOTIFY zoomedChanged)

 public:
  // Rectangles in the content's coordinates that the view is asked to show: `always` wholly, and `ifRoom` as well
  // where both fit.
  struct Sight {
    QRectF always;
    QRectF ifRoom;
  };

  VantorPinchableScrollRect();

  bool Zoomed() const { return zoomed; }
  // Switching the view off ends every gesture and puts the content back to its least scale.
  void SetActive(bool value);

  // Starts an animated zoom, unless the view is already zoomed that way. A zoom in with a sight moves the content,
  // after each step, as little as it must to show it.
  void ZoomTo(bool zoomIn, QPointF position, std::optional<Sight> shown = {});
  void ZoomMax(bool zoomIn, std::optional<QPointF> position, std::optional<Sight> shown = {});
  void ZoomOut();
  void SetNormalizedScale(double normalized);

  // From 0 at the left and the bottom to 1 at the right and the top.
  QPointF NormalizedPosition() const;
  void SetNormalizedPosition(QPointF position);
  // The position nearest to this one at which the sight is shown at the present scale.
  QPointF NormalizedPositionShowing(QPointF position, const Sight& shown) const;

  // A gesture starts a whole animated zoom instead of scaling by its own amount.
  bool discreteZoom = true;
  // A continuous pinch zooms about the point where it started.
  bool lockPinchCenter = true;
  double pinchMinDistance = 10;
  double pinchSensitivity = 0.01;
  double lowerScale = 1;
  double upperScale = 2;
  // The first and largest step of a zoom, per frame, and what each frame leaves of it.
  double zoomMaxSpeed = 0.2;
  double zoomDeceleration = 0.8;

  Event<double> onScaleChanged;
  Event<> onDragBegan;

 signals:
  void zoomedChanged();

 private:
  struct Drag {
    QPointF last;
    bool scrolling = false;
  };

  struct Pinch {
    QPointF startPos;
    double distance = 0;
  };

  void Awake() override;
  void Update();
  void StartZoom(double velocity, QPointF position);
  void HandleZoom(double zoomValue);
  void SetScale(double scale);
  void MoveContent(QPointF position);
  QPointF Showing(QPointF position, const Sight& shown) const;
  // Between the content's offset in the view and its normalized position.
  QPointF Normalized(QPointF offset) const;
  QPointF Offset(QPointF normalized) const;
  QSizeF Overflow() const;

  // The gestures, in pinchable_scroll_rect_input.cpp.
  bool event(QEvent* event) override;
  bool childMouseEventFilter(QQuickItem* child, QEvent* event) override;
  void touchUngrabEvent() override { fingers.clear(); }
  void wheelEvent(QWheelEvent* event) override;
  bool HandlePointer(QEvent& event);
  bool HandleDrag(const QEventPoint& point);
  void HandlePinch(QPointF first, QPointF second);
  void ZoomBy(double value, QPointF position);

  QQuickItem* content = nullptr;
  bool active = true;
  bool zoomed = false;
  double zoomVelocity = 0;
  // In the view's own coordinates.
  QPointF zoomPoint;
  std::optional<Sight> sight;
  // What the content still travels each frame after a drag.
  QPointF glide;
  std::map<int, QPointF> fingers;
  std::optional<Drag> drag;
  std::optional<Pinch> pinch;
};

}  // namespace quillory
