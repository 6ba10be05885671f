#pragma once

#include <string>

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace quillory {

// A text that code sets and that a label of the layout shows.
class TextWidget : public QObject {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QString text MEMBER text NOTIFY textChanged)

 public:
  using QObject::QObject;

  std::string Text() const { return text.toStdString(); }
  void SetText(const std::string& value) {
    const QString next = QString::fromStdString(value);
    if (std::exchange(text, next) != next) emit textChanged();
  }

 signals:
  void textChanged();

 private:
  QString text;
};

}  // namespace quillory
