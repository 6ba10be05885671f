#pragma once

#include <QPointer>
#include <QQuickItem>

#include "platform/tasks/task_scope.h"

namespace quillory {

// One run of the game's objects, from a load to the next. Constructing a scene wakes it, and `Start` follows at the
// next frame, so everything is awake before anything starts.
class Scene {
 public:
  static Scene& Current();
  static bool IsLoaded();

  explicit Scene(QQuickItem& parent);
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;
  virtual ~Scene();

  virtual void Start() {}
  // Ends every task and deletes every item while the services of the scene are still whole.
  void Unload();

  QQuickItem& Root() { return *root; }
  TaskScope& Tasks() { return tasks; }

 private:
  QPointer<QQuickItem> root;
  TaskScope tasks;
};

// The base of an object that lives as long as the scene and starts tasks or listens to events.
class SceneService {
 protected:
  TaskScope tasks{&Scene::Current().Tasks()};
};

}  // namespace quillory
