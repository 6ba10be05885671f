#pragma once

#include <QColor>
#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include "platform/scene/stage.h"

namespace quillory {

// Colours that replace the theme's own, light or dark, for a screen capture. They last as long as the window.
class ThemeOverrides : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON
  // By role; undefined where the theme's colour holds.
  Q_PROPERTY(QVariantList colors MEMBER colors NOTIFY changed)

 public:
  enum Role { GridBackground, KeyboardBackground };
  Q_ENUM(Role)

  static ThemeOverrides& Instance() {
    return *Stage::Instance().Engine().singletonInstance<ThemeOverrides*>(
        qmlTypeId("Quillory", 1, 0, "ThemeOverrides"));
  }

  void Set(Role role, const QColor& color) {
    if (colors.size() <= role) colors.resize(role + 1);
    colors[role] = color;
    emit changed();
  }

 signals:
  void changed();

 private:
  QVariantList colors;
};

}  // namespace quillory
