/*
 * Gives QML the clue type's constants and its two measuring functions as the singleton ClueType,
 * so that the layout uses the same numbers as C++ callers. Widths and heights go in as the clue is
 * shown; results come back Magnification times larger.
 */
#pragma once

#include <QObject>
#include <QSizeF>
#include <QtQml/qqmlregistration.h>

#include "play/grid/clue_type.h"

namespace quillory {

// The clue squares' type, for their layout.
class ClueTypeExposer : public QObject {
  Q_OBJECT
  QML_NAMED_ELEMENT(ClueType)
  QML_SINGLETON
  Q_PROPERTY(QString family MEMBER family CONSTANT)
  Q_PROPERTY(qreal lineHeight MEMBER lineHeight CONSTANT)
  Q_PROPERTY(int magnification MEMBER magnification CONSTANT)

 public:
  Q_INVOKABLE static QSizeF textBox(qreal width, qreal height) { return ClueType::TextBox({width, height}); }
  Q_INVOKABLE static int size(const QString& text, qreal width, qreal height) {
    return ClueType::LaidOutSize(text, {width, height});
  }

 private:
  QString family = ClueType::Family;
  qreal lineHeight = ClueType::LineHeight;
  int magnification = ClueType::Magnification;
};

}  // namespace quillory
