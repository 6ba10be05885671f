#pragma once

#include <algorithm>
#include <list>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

#include "gameservices/cache/cache_config.h"
#include "gameservices/cache/cache_file.h"
#include "gameservices/cache/cache_item.h"
#include "platform/core/process.h"
#include "platform/tasks/frame_loop.h"

namespace quillory {

template <class T>
concept Cacheable = requires(const T& value, const JsonReader& json) {
  { value.GetCacheKey() } -> std::convertible_to<std::string>;
  { value.ToJson() } -> std::same_as<JsonWriter>;
  { T::FromJson(json) } -> std::same_as<T>;
};

// A store of values, each under its own key, bounded in entries and in bytes. When it is full, the values that were set
// longest ago make room. It loads its file when it is built and saves on its interval, on request and when it is
// destroyed.
template <Cacheable T>
class Cache : ProcessService {
 public:
  Cache(CacheConfig settings, const IoService& ioService)
      : config(std::move(settings)),
        file(config.persistentFilePath, config.encryptionEnabled, ioService, typeid(T), config.maxBytes) {
    byKey.reserve(config.size);
    file.Load([this](const JsonReader& json) { Restore(json.Get<std::vector<CacheItem<T>>>("d")); });
    if (config.persistenceEnabled && config.saveInterval) tasks.Spawn(SaveLoop(*config.saveInterval));
  }
  ~Cache() { Save(); }

  std::optional<T> Get(const std::string& key) {
    const auto found = byKey.find(key);
    if (found == byKey.end()) return std::nullopt;
    if (!HasExpired(*found->second.item)) return found->second.item->value;
    Remove(key);
    return std::nullopt;
  }

  // In the order of the keys, without those that have no live value.
  std::vector<T> GetRange(const std::vector<std::string>& keys) {
    std::vector<T> values;
    for (const std::string& key : keys)
      if (auto value = Get(key)) values.push_back(*std::move(value));
    return values;
  }

  void Set(T value) { Insert({std::move(value), nextId, CacheHelper::Now()}); }

  void SetRange(const std::vector<T>& values) {
    for (const T& value : values) Set(value);
  }

  void Remove(const std::string& key) {
    const auto entry = byKey.extract(key);
    if (!entry) return;
    items.erase(entry.mapped().item);
    bytes -= entry.mapped().bytes;
    dirty = true;
  }

  // Every value, the oldest first, expired ones included.
  std::vector<T> GetRawItemsDeepCopy() const {
    std::vector<T> values;
    for (const CacheItem<T>& item : items) values.push_back(item.value);
    return values;
  }

  void Save() {
    if (config.persistenceEnabled && dirty) dirty = !file.Write(JsonWriter().Add("d", items));
  }

 private:
  using Items = std::list<CacheItem<T>>;

  struct Place {
    typename Items::iterator item;
    // As the item is written.
    std::size_t bytes;
  };

  bool HasExpired(const CacheItem<T>& item) const {
    return CacheHelper::HasTimestampExpired(config.itemLifetime, item.insertTimestamp);
  }

  // Oldest first, so that each item goes in at the end, and only as many as could stay.
  void Restore(std::vector<CacheItem<T>> stored) {
    std::ranges::sort(stored, {}, &CacheItem<T>::incrementalUniqueId);
    for (CacheItem<T>& item : std::span(stored).last(std::min(stored.size(), config.size))) Insert(std::move(item));
  }

  void Insert(CacheItem<T> item) {
    if (HasExpired(item)) return;
    const std::string key = item.value.GetCacheKey();
    Remove(key);
    const std::size_t itemBytes = item.ToJson().ToString().size();
    if (itemBytes > config.maxBytes) return;
    while (!items.empty() && (items.size() >= config.size || bytes + itemBytes > config.maxBytes))
      Remove(items.front().value.GetCacheKey());
    nextId = std::max(nextId, item.incrementalUniqueId + 1);
    const auto place =
        std::ranges::upper_bound(items, item.incrementalUniqueId, {}, &CacheItem<T>::incrementalUniqueId);
    byKey[key] = {items.insert(place, std::move(item)), itemBytes};
    bytes += itemBytes;
    dirty = true;
  }

  Task<> SaveLoop(TimeSpan interval) {
    while (true) {
      co_await DelayRealTime(interval, tasks.Token());
      Save();
    }
  }

  const CacheConfig config;
  const CacheFile file;
  // By ascending id, so the next to be evicted is in front.
  Items items;
  std::unordered_map<std::string, Place> byKey;
  std::size_t bytes = 0;
  std::int64_t nextId = 0;
  bool dirty = false;
};

}  // namespace quillory
