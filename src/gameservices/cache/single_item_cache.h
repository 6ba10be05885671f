/*
 * Keeps a single value with the time it was stored, and optionally mirrors it to a file. Expiry is
 * checked lazily, on reading and on storing, with no timer. `dirty` links the two classes: the
 * base sets it on a change, and `Save` writes only while it is set.
 */
#pragma once

#include <optional>

#include "gameservices/cache/cache_config.h"
#include "gameservices/cache/cache_file.h"
#include "gameservices/cache/cache_item.h"

namespace quillory {

// At most one value, in memory, until its lifetime is over.
template <class T>
class ExpiringItem {
 public:
  explicit ExpiringItem(std::optional<TimeSpan> itemLifetime) : itemLifetime(itemLifetime) {}

  std::optional<T> Get() {
    if (item && CacheHelper::HasTimestampExpired(itemLifetime, item->insertTimestamp)) Clear();
    return item ? std::optional(item->value) : std::nullopt;
  }

  void Set(T value) { Hold(std::move(value), CacheHelper::Now()); }

  // Marks the item dirty as well, so that the next `Save` also empties the file.
  void Clear() {
    item.reset();
    dirty = true;
  }

 protected:
  // Takes the time from outside so that a value loaded from the file keeps its original age
  // instead of starting a new lifetime.
  void Hold(T value, CacheTimestamp insertTimestamp) {
    if (CacheHelper::HasTimestampExpired(itemLifetime, insertTimestamp)) return;
    item = CacheItem<T>{std::move(value), 0, insertTimestamp};
    dirty = true;
  }

  std::optional<CacheItem<T>> item;
  bool dirty = false;

 private:
  std::optional<TimeSpan> itemLifetime;
};

// One value that can outlast the process. Its file changes only in `Save`.
template <class T>
class SingleItemCache : public ExpiringItem<T> {
 public:
  SingleItemCache(const SingleItemCacheConfig& config, const IoService& ioService)
      : ExpiringItem<T>(config.itemLifetime) {
    if (!config.persistenceEnabled) return;
    file.emplace(config.persistentFilePath, config.encryptionEnabled, ioService, typeid(T), config.maxBytes);
    // The base class is already built here, so `Hold` can apply the lifetime to the stored value.
    file->Load([this](const JsonReader& json) {
      if (auto stored = json.Find<CacheItem<T>>("d")) this->Hold(std::move(stored->value), stored->insertTimestamp);
    });
  }

  void Save() {
    // An empty cache is written as {}, in which loading finds no "d". If the folder cannot be
    // made, `dirty` stays set and the next `Save` tries again.
    if (file && this->dirty) this->dirty = !file->Write(this->item ? JsonWriter().Add("d", *this->item) : JsonWriter());
  }

 private:
  std::optional<CacheFile> file;
};

}  // namespace quillory
