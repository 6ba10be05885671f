#pragma once

#include <functional>
#include <optional>
#include <string>

#include "gameservices/user/profile/user_info.h"
#include "platform/core/clock.h"
#include "platform/tasks/task.h"

namespace quillory {

using GetGameIdFunc = std::function<std::string()>;
using GetUserGameIdFunc = std::function<std::string()>;
using GetUserDisplayNameFunc = std::function<Task<std::string>(UserInfo, CancellationToken)>;
using GetUserTokenCacheLifetimeFunc = std::function<std::optional<TimeSpan>()>;

// What a game may replace in the user client. A service copies these when it is built, and outlives the scene.
struct UserDelegateManager {
  static UserDelegateManager& Instance();

  UserDelegateManager();

  // Names the installation to the guest login.
  GetUserGameIdFunc getUserGameIdFunc;
  GetGameIdFunc getGameIdFunc;
  GetUserDisplayNameFunc getUserDisplayNameIfEmptyFunc;
  GetUserDisplayNameFunc getUserDisplayNameIfBadBehaviourFunc;
  // Without a lifetime a stored token never serves for a quick login.
  GetUserTokenCacheLifetimeFunc getUserTokenCacheLifetimeFunc;
};

namespace UserNameHelper {

// The name to show for a profile. A flagged name is replaced for everyone but its owner.
Task<std::string> GetUserName(GetUserDisplayNameFunc ifEmpty, GetUserDisplayNameFunc ifBadBehaviour,
                              std::string currentUserId, UserInfo userInfo, CancellationToken token);

}  // namespace UserNameHelper
}  // namespace quillory
