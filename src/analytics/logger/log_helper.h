#pragma once

#include <string_view>

#include "platform/core/log.h"

namespace quillory::Tarvex::LogHelper {

// Logs the failure that is being handled.
inline void LogException(std::string_view message) {
  Log::Exception("[Tarvex] - {}: {}", message, Log::Describe(std::current_exception()));
}

}  // namespace quillory::Tarvex::LogHelper
