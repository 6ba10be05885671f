/*
 * Renders an SVG from the application's resources in the colour that the first part of the id
 * names.
 */
#include "platform/widgets/icon_provider.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>

namespace quillory {

QImage IconProvider::requestImage(const QString& id, QSize* size, const QSize& requestedSize) {
  QFile file(":/assets/" + id.section('/', 1));
  if (!file.open(QIODevice::ReadOnly)) return {};
  QByteArray drawing = file.readAll().replace("currentColor", '#' + id.section('/', 0, 0).toLatin1());
  // The buffer reads from `drawing` itself, which must therefore outlive the reader.
  QBuffer buffer(&drawing);
  QImageReader reader(&buffer, "svg");
  if (!requestedSize.isEmpty()) reader.setScaledSize(reader.size().scaled(requestedSize, Qt::KeepAspectRatio));
  const QImage image = reader.read();
  if (size) *size = image.size();
  return image;
}

}  // namespace quillory
