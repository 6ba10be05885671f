#include "app/manager_registry.h"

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

}  // namespace quillory
