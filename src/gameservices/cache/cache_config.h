#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/core/clock.h"

namespace quillory {

struct CacheConfig {
  std::string ToString() const;

  // At least 1.
  std::size_t size = 1;
  // Without one, items never expire.
  std::optional<TimeSpan> itemLifetime;
  std::filesystem::path persistentFilePath;
  bool persistenceEnabled = false;
  // Without one, the cache saves only on request.
  std::optional<TimeSpan> saveInterval;
  bool encryptionEnabled = false;
};

struct SingleItemCacheConfig {
  std::string ToString() const;

  std::optional<TimeSpan> itemLifetime;
  std::filesystem::path persistentFilePath;
  bool persistenceEnabled = false;
  bool encryptionEnabled = false;
};

}  // namespace quillory
