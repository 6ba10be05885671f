/*
 * Converts a user profile to and from JSON under the same keys, and to log text. A name is cut
 * only when it is read, so one set directly on the struct is written in full.
 */
#include "gameservices/user/profile/user_info.h"

#include "gameservices/log_helper.h"

namespace quillory {

namespace {

// Never inside a character, so that what is left is still valid UTF-8.
std::string CutName(std::string name) {
  std::size_t characters = 0;
  for (std::size_t at = 0; at < name.size(); ++at)
    if ((static_cast<unsigned char>(name[at]) & 0xC0) != 0x80 && ++characters > UserInfo::MaxNameLength) {
      // Reached at the first byte of character 33: 40 ASCII letters are cut at index 32, while 32
      // two-byte characters keep all 64 bytes.
      name.resize(at);
      break;
    }
  return name;
}

}  // namespace

UserInfo UserInfo::FromJson(const JsonReader& json) {
  return {json.GetOrDefault<std::string>("uid"), CutName(json.GetOrDefault<std::string>("n")),
          json.GetOrDefault<std::string>("p"), json.GetOrDefault<bool>("bb")};
}

JsonWriter UserInfo::ToJson() const {
  return JsonWriter().Add("uid", userId).Add("n", name).Add("p", picture).Add("bb", isBadBehaviour);
}

std::string UserInfo::ToString() const {
  return LogHelper::Fields("UserId", userId, "Name", name, "Picture", picture, "IsBadBehaviour", isBadBehaviour);
}

}  // namespace quillory
