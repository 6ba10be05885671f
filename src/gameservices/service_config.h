#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/core/clock.h"

namespace quillory {

enum class ServiceEnvironment { Production, Staging };

// Where a web service is, and how long it may take.
struct ServiceConfig {
  // From the settings; the local service where they name none.
  static ServiceConfig User(ServiceEnvironment environment);
  static ServiceConfig Leaderboard(ServiceEnvironment environment);

  std::string ToString() const;

  // Without a trailing slash.
  std::string endpointBaseUrl;
  TimeSpan responseTimeout = 30s;
};

// The place of a cache file of that environment in the data folder.
std::filesystem::path ServiceCachePath(ServiceEnvironment environment, std::string_view fileName);

}  // namespace quillory
