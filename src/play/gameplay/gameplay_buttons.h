#pragma once

#include "platform/widgets/button.h"

namespace quillory {

// Shown from the daily gift's first level on, with a dot while a gift waits.
class DailyRewardButton : public quillory::Button {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(bool pellet MEMBER pellet NOTIFY pelletChanged)

 public:
  // Keeps the button up to date until it is cancelled.
  Task<> UpdateButtonStateAsync(CancellationToken token);

 signals:
  void pelletChanged();

 private:
  void UpdateButtonState();

  bool pellet = false;
};

class ZoomButton : public quillory::Button {
  Q_OBJECT
  QML_ELEMENT
  // What a tap would do.
  Q_PROPERTY(bool zoomIn MEMBER zoomIn NOTIFY zoomChanged)

 public:
  void SetZoom(bool value) {
    if (std::exchange(zoomIn, value) != value) emit zoomChanged();
  }

 signals:
  void zoomChanged();

 private:
  bool zoomIn = true;
};

}  // namespace quillory
