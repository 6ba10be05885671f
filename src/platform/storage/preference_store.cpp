#include "platform/storage/preference_store.h"

#include <nlohmann/json.hpp>

#include <limits>

#include "platform/core/log.h"
#include "platform/core/process.h"
#include "platform/storage/files.h"

namespace quillory {
namespace {

// The ordered kind copies its members by recursion as it grows, so a deeply nested file would overflow the stack.
using Json = nlohmann::json;

bool FitsInt(const Json& value) {
  return value.is_number_integer() && value.get<double>() >= std::numeric_limits<int>::min() &&
         value.get<double>() <= std::numeric_limits<int>::max();
}

}  // namespace

PreferenceStore& PreferenceStore::Instance() { return Process::Current().Get<PreferenceStore>(); }

PreferenceStore::PreferenceStore() : path(Process::Current().DataFolder() / "preferences.json") {
  try {
    if (std::filesystem::exists(path)) Load();
  } catch (const std::exception& error) {
    Files::SetAside(path, error.what());
  }
}

PreferenceStore::~PreferenceStore() { Save(); }

template <class T>
T PreferenceStore::Get(std::string_view key, T defaultValue) const {
  const auto entry = values.find(key);
  const T* value = entry == values.end() ? nullptr : std::get_if<T>(&entry->second);
  return value ? *value : defaultValue;
}

int PreferenceStore::GetInt(std::string_view key, int defaultValue) const { return Get(key, defaultValue); }

bool PreferenceStore::GetBool(std::string_view key, bool defaultValue) const { return Get(key, defaultValue); }

std::string PreferenceStore::GetString(std::string_view key, std::string defaultValue) const {
  return Get(key, std::move(defaultValue));
}

void PreferenceStore::SetInt(std::string_view key, int value) { Set(key, value); }

void PreferenceStore::SetBool(std::string_view key, bool value) { Set(key, value); }

void PreferenceStore::SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }

void PreferenceStore::Set(std::string_view key, Value value) {
  if (const auto entry = values.find(key); entry != values.end() && entry->second == value) return;
  values.insert_or_assign(std::string(key), std::move(value));
  changed = true;
}

void PreferenceStore::DeleteKey(std::string_view key) { changed |= values.erase(std::string(key)) > 0; }

void PreferenceStore::DeleteAll() {
  values.clear();
  changed = true;
}

void PreferenceStore::Save() {
  if (!changed || batches > 0) return;
  Json document = Json::object();
  for (const auto& [key, value] : values) std::visit([&](const auto& held) { document[key] = held; }, value);
  try {
    Files::WriteAtomically(path, document.dump(1, ' ', false, Json::error_handler_t::replace));
    changed = false;
  } catch (const std::exception& error) {
    Log::Error("The preferences were not saved: {}", error.what());
  }
}

void PreferenceStore::Load() {
  const Json document = Json::parse(Files::Read(path));
  if (!document.is_object()) throw std::runtime_error("not a JSON object");
  for (const auto& [key, value] : document.items()) {
    if (value.is_boolean())
      values[key] = value.get<bool>();
    else if (value.is_string())
      values[key] = value.get<std::string>();
    else if (FitsInt(value))
      values[key] = value.get<int>();
    else
      Log::Error("The preference \"{}\" is not an integer, a text or a boolean and is ignored", key);
  }
}

}  // namespace quillory
