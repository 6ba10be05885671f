/*
 * Keeps a root item as large as its parent and makes the newest scene the current one. The base
 * constructor sets `current`, so services that a derived scene holds as members can already reach
 * its task scope.
 */
#include "platform/scene/scene.h"

#include "platform/scene/component.h"

namespace quillory {
namespace {

Scene* current = nullptr;

}  // namespace

Scene& Scene::Current() {
  if (!current) throw std::logic_error("No scene is loaded");
  return *current;
}

bool Scene::IsLoaded() { return current != nullptr; }

Scene::Scene(QQuickItem& parent) : root(new QQuickItem(&parent)) {
  const auto fill = [item = root.data(), &parent] { item->setSize(parent.size()); };
  QObject::connect(&parent, &QQuickItem::widthChanged, root, fill);
  QObject::connect(&parent, &QQuickItem::heightChanged, root, fill);
  fill();
  current = this;
}

Scene::~Scene() {
  // Does the work again harmlessly for the tasks and items of a scene the stage has unloaded; by
  // now the members of a derived scene are gone.
  Unload();
  current = nullptr;
}

void Scene::Unload() {
  tasks.Close();
  DestroyImmediately(root);
}

}  // namespace quillory
