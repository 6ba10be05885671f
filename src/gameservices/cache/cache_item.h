#pragma once

#include <cstdint>
#include <optional>

#include "gameservices/json/json_reader.h"
#include "gameservices/json/json_writer.h"
#include "gameservices/log_helper.h"
#include "platform/core/clock.h"

namespace quillory {

// An instant as the caches and their files keep it: milliseconds since the Unix epoch.
using CacheTimestamp = std::chrono::sys_time<std::chrono::milliseconds>;

namespace CacheHelper {

inline CacheTimestamp Now() { return std::chrono::floor<std::chrono::milliseconds>(Calendar::Now()); }

inline bool HasTimestampExpired(std::optional<TimeSpan> itemLifetime, CacheTimestamp insertTimestamp) {
  return itemLifetime && insertTimestamp < std::chrono::floor<std::chrono::milliseconds>(Now() - *itemLifetime);
}

// Refuses what lies before 1970 or after the year 9999, so that no later conversion can overflow.
inline CacheTimestamp ReadTimestamp(const JsonReader& json) {
  return CacheTimestamp(std::chrono::milliseconds(json.AsInteger(0, 253'402'300'799'999)));
}

}  // namespace CacheHelper

template <class T>
struct CacheItem {
  static CacheItem FromJson(const JsonReader& json) {
    return {json.Get<T>("v"), json.Get<int>("i"), CacheHelper::ReadTimestamp(json.Member("t"))};
  }

  JsonWriter ToJson() const {
    return JsonWriter()
        .Add("v", value)
        .Add("i", incrementalUniqueId)
        .Add("t", insertTimestamp.time_since_epoch().count());
  }

  std::string ToString() const {
    const std::string inserted =
        fmt::format("{} ({})", insertTimestamp.time_since_epoch().count(), LogHelper::InstantText(insertTimestamp));
    return LogHelper::Fields("IncrementalUniqueId", incrementalUniqueId, "InsertTimestamp", inserted, "Value", value);
  }

  T value;
  std::int64_t incrementalUniqueId = 0;
  CacheTimestamp insertTimestamp;
};

}  // namespace quillory
