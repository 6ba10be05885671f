#pragma once

#include <optional>

#include <QImage>

#include "play/grid/grid_exposer.h"

namespace quillory {

// A card out of sight with the current level's empty grid on it, to be photographed for sharing.
class GridScreenShoot : public quillory::Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(quillory::GridExposer* gridExposer MEMBER gridExposer REQUIRED)
  Q_PROPERTY(QQuickItem* gridContainer MEMBER gridContainer REQUIRED)

 public:
  // Nothing, with a line in the log, when no picture could be made.
  static Task<std::optional<QImage>> TakeScreenshot(CancellationToken token);

 private:
  Task<QImage> Screenshot(CancellationToken token);

  GridExposer* gridExposer = nullptr;
  QQuickItem* gridContainer = nullptr;
};

}  // namespace quillory
