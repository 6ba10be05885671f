/*
 * Writes the user client's warnings and errors to the log, each behind the same prefix.
 */
#pragma once

#include "platform/core/log.h"

namespace quillory::UserLogHelper {

inline constexpr std::string_view Prefix = "[GAME_SERVICES_USER]";

inline void Warning(const std::string& message) { Log::Warning("{} {}", Prefix, message); }
inline void Error(const std::string& message) { Log::Error("{} {}", Prefix, message); }

}  // namespace quillory::UserLogHelper
