#pragma once

#include <algorithm>
#include <list>
#include <optional>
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

// A bounded store of values, each under its own key. When it is full, the value that was set longest ago makes room.
// It loads its file when it is built and saves on its interval, on request and when it is destroyed.
template <Cacheable T>
class Cache : ProcessService {
 public:
  Cache(CacheConfig settings, const IoService& ioService)
      : config(std::move(settings)), file(config.persistentFilePath, config.encryptionEnabled, ioService, typeid(T)) {
    byKey.reserve(config.size);
    file.Load([this](const JsonReader& json) { Restore(json.Get<std::vector<CacheItem<T>>>("d")); });
    if (config.persistenceEnabled && config.saveInterval) tasks.Spawn(SaveLoop(*config.saveInterval));
  }
  ~Cache() { Save(); }

  std::optional<T> Get(const std::string& key) {
    const auto found = byKey.find(key);
    if (found == byKey.end()) return std::nullopt;
    if (!HasExpired(*found->second)) return found->second->value;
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
    items.erase(entry.mapped());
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

  bool HasExpired(const CacheItem<T>& item) const {
    return CacheHelper::HasTimestampExpired(config.itemLifetime, item.insertTimestamp);
  }

  void Restore(std::vector<CacheItem<T>> stored) {
    for (CacheItem<T>& item : stored) Insert(std::move(item));
  }

  void Insert(CacheItem<T> item) {
    if (HasExpired(item)) return;
    const std::string key = item.value.GetCacheKey();
    Remove(key);
    if (!items.empty() && items.size() >= config.size) Remove(items.front().value.GetCacheKey());
    nextId = std::max(nextId, item.incrementalUniqueId + 1);
    const auto place =
        std::ranges::upper_bound(items, item.incrementalUniqueId, {}, &CacheItem<T>::incrementalUniqueId);
    byKey[key] = items.insert(place, std::move(item));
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
  std::unordered_map<std::string, typename Items::iterator> byKey;
  std::int64_t nextId = 0;
  bool dirty = false;
};

}  // namespace quillory
