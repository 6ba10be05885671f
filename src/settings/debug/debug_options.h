#pragma once

#include <memory>

#include "platform/core/process.h"
#include "settings/debug/debug_member.h"

namespace quillory {

struct DebugGroup {
  std::string category;
  DebugMembers members;
  // The object that holds the group's input fields.
  std::shared_ptr<void> fields;
};

// All that the debug panel offers. It lives as long as the process, so what was typed outlasts a restart of the scene.
class DebugOptions {
 public:
  static DebugOptions& Instance() { return Process::Current().Get<DebugOptions>(); }

  DebugOptions();

  const std::vector<DebugGroup>& Groups() const { return groups; }

 private:
  std::vector<DebugGroup> groups;
};

}  // namespace quillory
