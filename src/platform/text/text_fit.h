#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace quillory {

// The largest type at which a wrapped text fits its box, which layouts show at a fixed size. It does what a text's
// own fitting does, but shapes the text once instead of once for every size it tries.
class TextFit : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON

 public:
  // The largest whole pixel size from `smallest` to `largest` at which `text`, wrapped between words and with lines
  // `lineHeight` times their natural height, fits `width` × `height`; `smallest` where none does.
  Q_INVOKABLE static int pixelSize(const QString& text, const QString& family, int weight, qreal width, qreal height,
                                   int smallest, int largest, qreal lineHeight);
};

}  // namespace quillory
