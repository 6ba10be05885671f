#pragma once

#include "platform/core/service_map.h"

namespace quillory {

// The long-lived services of the scene, each created at its first use and gone with the scene. A feature declares
// `static X& Instance()` and `manager_registry.cpp` defines it, so that no feature has to include the others.
class ManagerRegistry : public ServiceMap {
 public:
  static ManagerRegistry& Instance();

  // While another registry lives, that one stays the instance.
  ManagerRegistry();
  ~ManagerRegistry();
};

}  // namespace quillory
