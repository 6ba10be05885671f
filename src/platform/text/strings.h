#pragma once

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include "platform/text/localization.h"

namespace quillory {

// The string table as layouts see it. A change of language restarts the scene, so texts need not follow it.
class Strings : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON

 public:
  Q_INVOKABLE QString get(const QString& key) const { return format(key, {}); }

  Q_INVOKABLE QString format(const QString& key, const QStringList& arguments) const {
    TextArguments texts;
    for (const QString& argument : arguments) texts.push_back(argument.toStdString());
    return QString::fromStdString(Localization::Instance().Get(key.toStdString(), texts));
  }
};

}  // namespace quillory
