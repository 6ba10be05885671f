#include "platform/storage/preference_store.h"

#include <nlohmann/json.hpp>

#include <limits>
#include <utility>

#include "platform/core/log.h"
#include "platform/core/process.h"
#include "platform/storage/files.h"

namespace quillory {
namespace {

// The ordered kind copies its members by recursion as it grows, so a deeply nested file would overflow the stack.
using Json = nlohmann::json;

// A file that cannot be looked at counts as there, so that reading it says what is wrong.
bool Exists(const std::filesystem::path& file) {
  std::error_code unknown;
  return std::filesystem::exists(file, unknown) || unknown;
}

bool FitsInt(const Json& value) {
  return value.is_number_integer() && value.get<double>() >= std::numeric_limits<int>::min() &&
         value.get<double>() <= std::numeric_limits<int>::max();
}

}  // namespace

PreferenceStore& PreferenceStore::Instance() { return Process::Current().Get<PreferenceStore>(); }

PreferenceStore::PreferenceStore()
    : path(Process::Current().DataFolder() / "preferences.json"),
      lastGoodPath(Process::Current().DataFolder() / "preferences.last-good.json") {
  if (Exists(path) && Load(path)) return;
  // The copy is as new as the last save, so a damaged or lost file loses nothing unless the copy went too.
  if (!Exists(lastGoodPath) || !Load(lastGoodPath)) return;
  Log::Warning("The preferences start from their last good copy, {}", lastGoodPath.filename().string());
  // The file is whole again at the next save.
  changed = true;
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
  const std::string text = document.dump(1, ' ', false, Json::error_handler_t::replace);
  std::optional<std::filesystem::filesystem_error> failure;
  try {
    if (writing) writing(text);
  } catch (const std::exception& error) {
    failure.emplace(error.what(), path, std::make_error_code(std::errc::io_error));
  }
  // The file that is read first is written first. The copy is written even when the file cannot be, so that a file
  // that something else stands in the place of loses nothing.
  const bool heard = !failure;
  for (const std::filesystem::path& file : {path, lastGoodPath}) {
    try {
      if (heard) Files::WriteAtomically(file, text);
    } catch (const std::filesystem::filesystem_error& error) {
      if (!failure) failure = error;
    }
  }
  if (!failure) {
    changed = false;
    if (std::exchange(failing, false)) Log::Info("The preferences are saved again");
    return;
  }
  // Once for each run of failures, which can last as long as the disk stays full.
  if (!std::exchange(failing, true)) Log::Error("The preferences were not saved: {}", failure->what());
  lastFailure = failure;
}

// False for an unreadable file, which is set aside.
bool PreferenceStore::Load(const std::filesystem::path& file) {
  try {
    Read(file);
    return true;
  } catch (const std::exception& error) {
    values.clear();
    Files::SetAside(file, error.what());
    return false;
  }
}

void PreferenceStore::Read(const std::filesystem::path& file) {
  const Json document = Json::parse(Files::Read(file));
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
