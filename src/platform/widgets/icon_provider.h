#pragma once

#include <QQuickImageProvider>

namespace quillory {

// Draws "image://icon/<rrggbb>/<path>": the SVG at that path below `assets/`, with `currentColor` in the given colour.
// The software renderer has no shaders to tint with.
class IconProvider : public QQuickImageProvider {
 public:
  IconProvider() : QQuickImageProvider(QQuickImageProvider::Image) {}

  QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;
};

}  // namespace quillory
