/*
 * Reads and writes dates as text, with a default for whatever cannot be read.
 */
#include "common/preference_store_extension.h"

#include "platform/core/log.h"
#include "platform/storage/preference_store.h"

namespace quillory::PreferenceStoreExtension {

DateTime GetDateTime(std::string_view key, DateTime defaultValue) {
  const PreferenceStore& store = PreferenceStore::Instance();
  try {
    if (store.HasKey(key)) return Calendar::Parse(store.GetString(key));
  } catch (const std::exception& error) {
    Log::Error("Fail to load DateTime {}; Resetting", error.what());
  }
  // Reached for a missing key, which logs nothing, and after a failed parse, because the exception
  // ends in the handler above.
  return defaultValue;
}

void SetDateTime(std::string_view key, DateTime value) {
  PreferenceStore::Instance().SetString(key, Calendar::ToRoundTripText(value));
}

}  // namespace quillory::PreferenceStoreExtension
