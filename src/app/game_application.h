#pragma once

#include <QPointer>

#include "platform/scene/scene.h"

namespace quillory {

// The start-up: restores the language when it wakes, starts the services in a fixed order, then opens the first screen.
class GameApplication : SceneService {
 public:
  static GameApplication& Instance();

  GameApplication();

  void Start();
  bool Loaded() const { return loaded; }

 private:
  void ManageTag();
  void AppTask();

  bool loaded = false;
};

// The logo that stays until the gameplay screen first opens.
class VantorLogoManager : SceneService {
 public:
  VantorLogoManager();

 private:
  QPointer<QQuickItem> splash;
};

}  // namespace quillory
