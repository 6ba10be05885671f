/*
 * Fills one map from the packaged defaults, then lays the user's file over it when that file
 * exists. The defaults decide which keys there are and whether each holds a boolean or a text. The
 * user's values are checked against that type and, for texts, against rules chosen by the key; the
 * first that fails ends the construction with an exception.
 */
#include "platform/storage/settings.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include <QHostAddress>
#include <QUrl>

#include "platform/core/log.h"
#include "platform/core/process.h"
#include "platform/storage/assets.h"
#include "platform/storage/files.h"

namespace quillory {
namespace {

using Json = nlohmann::ordered_json;

bool IsBaseAddress(const std::string& text) {
  const QUrl url(QString::fromStdString(text), QUrl::StrictMode);
  // QHostAddress parses literal addresses and looks no name up, so localhost has to be compared by
  // name.
  const bool loopback = url.host() == "localhost" || QHostAddress(url.host()).isLoopback();
  return url.isValid() && !url.host().isEmpty() && !url.hasQuery() && !url.hasFragment() && !text.ends_with('/') &&
         (url.scheme() == "https" || (url.scheme() == "http" && loopback));
}

// What the text should have been, or nothing when it is acceptable. The value itself may be a secret.
const char* UnmetDemand(const std::string& key, const std::string& text) {
  if (text.empty()) return nullptr;
  // As a signed char, a byte of a UTF-8 letter would be negative and count as a control character.
  if (std::ranges::any_of(text, [](unsigned char c) { return c < ' '; })) return "free of control characters";
  if (key.ends_with("Endpoint") && !IsBaseAddress(text))
    return "an https address, or an http address on loopback, without a trailing slash";
  // The size is in bytes, not letters: eight letters of two bytes each make 16.
  if (key == "cacheKey" && text.size() != 16 && text.size() != 24 && text.size() != 32) return "16, 24 or 32 bytes";
  if (key == "cacheIv" && text.size() != 16) return "16 bytes";
  return nullptr;
}

void Refuse(const std::string& key, const char* demand) {
  if (demand) throw std::runtime_error(fmt::format("\"{}\" must be {}", key, demand));
}

}  // namespace

const Settings& Settings::Instance() { return Process::Current().Get<Settings>(); }

Settings::Settings() {
  const Json defaults = Json::parse(Assets::Instance().LoadConfig("settings"));
  for (const auto& [key, value] : defaults.items()) {
    if (value.is_boolean())
      values[key] = value.get<bool>();
    else
      values[key] = value.get<std::string>();
  }

  const std::filesystem::path& file = Process::Current().SettingsFile();
  try {
    if (std::filesystem::exists(file)) Overlay(Files::Read(file));
  } catch (const Json::parse_error& error) {
    // Only the position is told, since the library's own message quotes the text it stopped at,
    // which may be a secret.
    throw std::runtime_error(fmt::format("{}: malformed JSON at byte {}", file.string(), error.byte));
  } catch (const std::exception& error) {
    throw std::runtime_error(fmt::format("{}: {}", file.string(), error.what()));
  }
}

void Settings::Overlay(const std::string& json) {
  const Json document = Json::parse(json);
  if (!document.is_object()) throw std::runtime_error("not a JSON object");
  for (const auto& [key, value] : document.items()) {
    const auto setting = values.find(key);
    if (setting == values.end()) {
      Log::Warning("The setting \"{}\" is unknown and is ignored", key);
    } else if (std::holds_alternative<bool>(setting->second)) {
      Refuse(key, value.is_boolean() ? nullptr : "true or false");
      setting->second = value.get<bool>();
    } else {
      Refuse(key, value.is_string() ? UnmetDemand(key, value.get<std::string>()) : "a text");
      setting->second = value.get<std::string>();
    }
  }
  // Checked after the loop, because the two may come in either order, or one of them from the
  // defaults.
  if (Text("cacheKey").empty() != Text("cacheIv").empty()) Refuse("cacheKey", "set together with \"cacheIv\"");
}

}  // namespace quillory
