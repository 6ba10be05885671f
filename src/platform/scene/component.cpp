/*
 * Creates scene items from QML templates and takes them down again. Completing an item runs its
 * own start-up hook, and destruction closes the tasks of the whole subtree before deleting it.
 */
#include "platform/scene/component.h"

#include <QPointer>
#include <QQmlEngine>

#include "platform/core/log.h"
#include "platform/tasks/frame_loop.h"

namespace quillory {
namespace {

void CollectComponents(QQuickItem& item, std::vector<QPointer<Component>>& components) {
  if (auto* component = qobject_cast<Component*>(&item)) components.emplace_back(component);
  for (QQuickItem* child : item.childItems()) CollectComponents(*child, components);
}

}  // namespace

void Component::componentComplete() {
  QQuickItem::componentComplete();
  Log::Guard([this] { Awake(); });
}

QQuickItem* InstantiateTemplate(QQmlComponent& prefab, QQuickItem& parent) {
  if (!prefab.isReady()) return nullptr;
  QQmlContext* context = prefab.creationContext() ? prefab.creationContext() : prefab.engine()->rootContext();
  std::unique_ptr<QObject> object(prefab.beginCreate(context));
  if (!object) return nullptr;
  auto* item = qobject_cast<QQuickItem*>(object.get());
  // Set before `completeCreate`, so that `Awake` already finds the item in its parent.
  if (item) item->setParentItem(&parent);
  prefab.completeCreate();
  // On failure the unique pointer deletes the half-made object.
  if (!item || prefab.isError()) return nullptr;
  object.release()->setParent(&parent);
  return item;
}

void Destroy(QQuickItem* item) {
  // The item may be deleted before the deferred call runs; the guarded pointer is then null and
  // nothing happens.
  FrameLoop::Instance().Defer([item = QPointer(item)] { DestroyImmediately(item); });
}

void DestroyImmediately(QQuickItem* item) {
  if (!item) return;
  // Guarded pointers, as closing one component's tasks may delete another.
  std::vector<QPointer<Component>> components;
  CollectComponents(*item, components);
  for (const auto& component : components)
    if (component) component->Tasks().Close();
  delete item;
}

}  // namespace quillory
