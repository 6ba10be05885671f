#pragma once

#include <QQmlComponent>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

#include "platform/tasks/task_scope.h"

namespace quillory {

// An item of the scene with behaviour of its own. Its tasks end when it is destroyed through `Destroy`.
class Component : public QQuickItem {
  Q_OBJECT
  QML_ANONYMOUS

 public:
  using QQuickItem::QQuickItem;

  TaskScope& Tasks() { return tasks; }

 protected:
  // Runs once the layout has set every property.
  virtual void Awake() {}
  void componentComplete() override;

  TaskScope tasks;
};

// Makes an item from a template, owned by `parent`. Null when the template is faulty or is not an item.
QQuickItem* InstantiateTemplate(QQmlComponent& prefab, QQuickItem& parent);
// Ends the tasks of every component in the item, then deletes it, at the end of the frame. Null is allowed.
void Destroy(QQuickItem* item);
// The same at once, for a caller that knows no code of the item is running.
void DestroyImmediately(QQuickItem* item);

}  // namespace quillory
