#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace quillory {

// The content of `assets/`, and what the build adds to it, embedded in the program and read by key.
class Assets {
 public:
  static Assets& Instance();

  // The bytes at a path below `assets/`. Throws `std::runtime_error` when there are none.
  std::string Load(const std::string& path) const { return std::string(View(path)); }
  // The same bytes where they lie, for what is too large to copy.
  std::string_view View(const std::string& path) const;
  // The text of the configuration asset with that key, `config/<key>.json`.
  std::string LoadConfig(const std::string& key) const { return Load(ConfigPath(key)); }
  // The paths of the files in a folder, in alphabetical order.
  std::vector<std::string> List(const std::string& folder) const;

  // Stands other content in for a packaged asset.
  void Override(const std::string& path, std::string content) { overrides[path] = std::move(content); }

  static std::string ConfigPath(const std::string& key) { return "config/" + key + ".json"; }

 private:
  std::map<std::string, std::string> overrides;
};

}  // namespace quillory
