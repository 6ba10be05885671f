#pragma once

#include "platform/tasks/task.h"

namespace quillory {

// Keeps the user property "mode_view" in step with the dark-mode setting.
class DarkModeTagHelper {
 public:
  static DarkModeTagHelper& Instance();

  Task<> UpdateDarkModeTagAsync(CancellationToken token);

 private:
  void Update();

  bool isDarkModeEnabled = false;
};

}  // namespace quillory
