#pragma once

#include <QQuickImageProvider>

namespace quillory {

// Draws the SVG drawings below `assets/`: "image://icon/<rrggbb>/<path>" with `currentColor` in the given colour,
// since the software renderer has no shaders to tint with, and "image://picture/<path>" as it is. Read through a
// provider, a drawing does not make the scene load every image plug-in to learn which formats there are.
class DrawingProvider : public QQuickImageProvider {
 public:
  enum class Kind { Icon, Picture };

  explicit DrawingProvider(Kind kind) : QQuickImageProvider(QQuickImageProvider::Image), kind(kind) {}

  QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;

  // The drawing at that path below `assets/`, scaled to fit `size` unless that is empty.
  static QImage Draw(const QString& path, const QSize& size = {});

 private:
  Kind kind;
};

}  // namespace quillory
