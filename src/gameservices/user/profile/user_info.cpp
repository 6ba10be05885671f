#include "gameservices/user/profile/user_info.h"

#include "gameservices/log_helper.h"

namespace quillory {

UserInfo UserInfo::FromJson(const JsonReader& json) {
  return {json.GetOrDefault<std::string>("uid"), json.GetOrDefault<std::string>("n"),
          json.GetOrDefault<std::string>("p"), json.GetOrDefault<bool>("bb")};
}

JsonWriter UserInfo::ToJson() const {
  return JsonWriter().Add("uid", userId).Add("n", name).Add("p", picture).Add("bb", isBadBehaviour);
}

std::string UserInfo::ToString() const {
  return LogHelper::Fields("UserId", userId, "Name", name, "Picture", picture, "IsBadBehaviour", isBadBehaviour);
}

}  // namespace quillory
