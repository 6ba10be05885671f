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
  // Of the values as they are written; the oldest make room for a new one that would not fit.
  std::size_t maxBytes = 1 << 20;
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
  // Of the value as it is written; a file that could not hold one of this size is not read.
  std::size_t maxBytes = 1 << 20;
};

}  // namespace quillory
