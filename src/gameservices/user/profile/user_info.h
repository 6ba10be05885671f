#pragma once

#include <string>

#include "gameservices/json/json_reader.h"
#include "gameservices/json/json_writer.h"

namespace quillory {

// The public profile of a user.
struct UserInfo {
  static UserInfo FromJson(const JsonReader& json);
  JsonWriter ToJson() const;
  std::string ToString() const;
  const std::string& GetCacheKey() const { return userId; }

  std::string userId;
  // Empty until the user chooses one.
  std::string name;
  std::string picture;
  // The service objects to the name; other players see a substitute.
  bool isBadBehaviour = false;

  // In characters: more than any screen shows, and far less than a hostile reply could send.
  static constexpr std::size_t MaxNameLength = 32;
};

}  // namespace quillory
