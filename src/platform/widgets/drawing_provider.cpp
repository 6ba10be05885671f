/*
 * Reads SVG drawings from the application's resources and renders them to images, for icons after
 * putting the colour from the id into the text.
 */
#include "platform/widgets/drawing_provider.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>

namespace quillory {
namespace {

QImage Render(QByteArray drawing, const QSize& size) {
  QBuffer buffer(&drawing);
  QImageReader reader(&buffer, "svg");
  // The size is set before reading, so the drawing keeps its proportions: 100 by 50 asked for at
  // 60 by 60 becomes 60 by 30.
  if (!size.isEmpty()) reader.setScaledSize(reader.size().scaled(size, Qt::KeepAspectRatio));
  return reader.read();
}

QByteArray Read(const QString& path) {
  QFile file(":/assets/" + path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

QImage DrawingProvider::Draw(const QString& path, const QSize& size) { return Render(Read(path), size); }

QImage DrawingProvider::requestImage(const QString& id, QSize* size, const QSize& requestedSize) {
  QImage image;
  if (kind == Kind::Picture) {
    image = Draw(id, requestedSize);
  } else if (QByteArray drawing = Read(id.section('/', 1)); !drawing.isEmpty()) {
    // For "ff0000/a/b.svg" the colour is "#ff0000" and the path "a/b.svg".
    image = Render(drawing.replace("currentColor", '#' + id.section('/', 0, 0).toLatin1()), requestedSize);
  }
  if (size) *size = image.size();
  return image;
}

}  // namespace quillory
