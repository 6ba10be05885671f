/*
 * Builds the one-line descriptions of both cache configurations, each value after its label. The
 * labels are written by hand, so a new field shows up only once it is added here; `maxBytes` is in
 * neither text.
 */
#include "gameservices/cache/cache_config.h"

#include "gameservices/log_helper.h"

namespace quillory {

std::string CacheConfig::ToString() const {
  return LogHelper::Fields("Size", size, "ItemLifetime", itemLifetime, "PersistentFilePath", persistentFilePath,
                           "PersistenceEnabled", persistenceEnabled, "SaveInterval", saveInterval, "EncryptionEnabled",
                           encryptionEnabled);
}

std::string SingleItemCacheConfig::ToString() const {
  return LogHelper::Fields("ItemLifetime", itemLifetime, "PersistentFilePath", persistentFilePath, "PersistenceEnabled",
                           persistenceEnabled, "EncryptionEnabled", encryptionEnabled);
}

}  // namespace quillory
