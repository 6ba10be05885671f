#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace quillory {

// Text fitting for the layouts, which then show a text at the size found (see `Fitting`).
class TextFit : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON

 public:
  Q_INVOKABLE static int pixelSize(const QString& text, const QString& family, int weight, qreal width, qreal height,
                                   int smallest, int largest, qreal lineHeight);
  Q_INVOKABLE static int lineSize(const QString& text, const QString& family, int weight, qreal width, int smallest,
                                  int largest);
  Q_INVOKABLE static qreal lineWidth(const QString& text, const QString& family, int weight, int pixelSize);
  // For a text with markup, `styled` measures the text that it shows.
  Q_INVOKABLE static qreal balancedWidth(const QString& text, bool styled, const QString& family, int weight,
                                         int pixelSize, qreal width);
};

}  // namespace quillory
