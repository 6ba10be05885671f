#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include "platform/tasks/event.h"

class QJSEngine;
class QQmlEngine;

namespace quillory {

// The choice of theme. Every colour is a binding on `Theme`, which follows this object, so nothing is switched by hand.
class DarkModeManager : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON
  Q_PROPERTY(bool isDarkModeEnabled READ IsDarkModeEnabled NOTIFY toggled)

 public:
  static DarkModeManager& Instance();
  static DarkModeManager* create(QQmlEngine*, QJSEngine*);

  // Not default-constructible, or the QML engine would make one of its own.
  explicit DarkModeManager(bool isDarkModeEnabled) : isDarkModeEnabled(isDarkModeEnabled) {}

  bool IsDarkModeEnabled() const { return isDarkModeEnabled; }
  void ToggleDarkMode(bool toggle);
  void ToggleDarkMode() { ToggleDarkMode(!isDarkModeEnabled); }

  Event<bool> onDarkModeToggleEvent;

 signals:
  void toggled();

 private:
  bool isDarkModeEnabled;
};

}  // namespace quillory
