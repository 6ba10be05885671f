#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace quillory {

// The largest type at which a text fits its box, which layouts then show at that size. It does what a text's own
// fitting does, but shapes the text once or twice instead of once for every size it tries, each in a font of its own.
class TextFit : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON

 public:
  // The largest whole pixel size from `smallest` to `largest` at which `text`, wrapped between words and with lines
  // `lineHeight` times their natural height, fits `width` × `height`; `smallest` where none does.
  Q_INVOKABLE static int pixelSize(const QString& text, const QString& family, int weight, qreal width, qreal height,
                                   int smallest, int largest, qreal lineHeight);
  // The like for a text that keeps to its own lines within `width`. It may come out a pixel smaller than the largest
  // that fits, which spares loading one more font.
  Q_INVOKABLE static int lineSize(const QString& text, const QString& family, int weight, qreal width, int smallest,
                                  int largest);
  // How wide such a text is at that size.
  Q_INVOKABLE static qreal lineWidth(const QString& text, const QString& family, int weight, int pixelSize);
};

}  // namespace quillory
