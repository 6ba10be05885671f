#pragma once

#include <string>

#include "platform/core/process.h"

namespace quillory {

enum class PermissionStatus { Granted, Denied };

// Where the system shows notifications. No call may block.
class INotificationTray {
 public:
  static INotificationTray& Instance() { return Process::Current().Get<INotificationTray>(); }

  virtual ~INotificationTray() = default;

  // Pending for as long as the player has not answered.
  virtual Task<PermissionStatus> RequestPermission() = 0;
  virtual void OpenSettings() = 0;
  virtual void Show(const std::string& title, const std::string& text) = 0;
  // Takes back everything that was shown.
  virtual void Clear() = 0;
};

}  // namespace quillory
