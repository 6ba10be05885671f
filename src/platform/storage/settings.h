#pragma once

#include <map>
#include <string>
#include <variant>

namespace quillory {

// The packaged defaults of `assets/config/settings.json`, overlaid by the user's own settings file.
class Settings {
 public:
  static const Settings& Instance();

  // Throws `std::runtime_error`, naming the file and the key, when the user's file is malformed or holds a bad value.
  Settings();

  // Both throw for a key that the packaged defaults do not have with that type.
  const std::string& Text(const std::string& key) const { return std::get<std::string>(values.at(key)); }
  bool Flag(const std::string& key) const { return std::get<bool>(values.at(key)); }

 private:
  void Overlay(const std::string& json);

  std::map<std::string, std::variant<bool, std::string>> values;
};

}  // namespace quillory
