#pragma once

#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "platform/core/process.h"

namespace quillory {

// A general analytics service that takes named events.
class IAnalyticsSdk {
 public:
  using Parameters = std::vector<std::pair<std::string, std::variant<std::string, double>>>;

  static IAnalyticsSdk& Instance() { return Process::Current().Get<IAnalyticsSdk>(); }

  virtual ~IAnalyticsSdk() = default;
  // Whether the device has all that the SDK needs. It ends on the main thread, and events must wait for it.
  virtual Task<bool> CheckDependencies() = 0;
  virtual void LogEvent(const std::string& name, const Parameters& parameters) = 0;
};

}  // namespace quillory
