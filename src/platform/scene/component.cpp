#include "platform/scene/component.h"

#include <QPointer>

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

void Destroy(QQuickItem* item) {
  FrameLoop::Instance().Defer([item = QPointer(item)] { DestroyImmediately(item); });
}

void DestroyImmediately(QQuickItem* item) {
  if (!item) return;
  std::vector<QPointer<Component>> components;
  CollectComponents(*item, components);
  for (const auto& component : components)
    if (component) component->Tasks().Close();
  delete item;
}

}  // namespace quillory
