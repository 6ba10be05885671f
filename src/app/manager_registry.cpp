#include "app/manager_registry.h"

#include "feedback/music_manager.h"
#include "feedback/sfx_manager.h"
#include "play/model/grid_provider.h"

namespace quillory {
namespace {

ManagerRegistry* current = nullptr;

template <class T>
T& Registered() {
  return ManagerRegistry::Instance().Get<T>();
}

}  // namespace

ManagerRegistry& ManagerRegistry::Instance() {
  if (!current) throw std::logic_error("No service registry is alive");
  return *current;
}

ManagerRegistry::ManagerRegistry() {
  if (!current) current = this;
}

ManagerRegistry::~ManagerRegistry() {
  DestroyServices();
  if (current == this) current = nullptr;
}

// One line per service, in alphabetical order.
GridProvider& GridProvider::Instance() { return Registered<GridProvider>(); }
MusicManager& MusicManager::Instance() { return Registered<MusicManager>(); }
SFXManager& SFXManager::Instance() { return Registered<SFXManager>(); }

}  // namespace quillory
