/*
 * Supplies the default delegates, with which the user client works before a game replaces any, and
 * picks the name to show for a profile.
 */
#include "gameservices/user/user_delegates.h"

#include "platform/core/device.h"
#include "platform/core/process.h"

namespace quillory {
namespace {

Task<std::string> UserIdAsName(UserInfo userInfo, CancellationToken) { co_return userInfo.userId; }

}  // namespace

UserDelegateManager& UserDelegateManager::Instance() { return Process::Current().Get<UserDelegateManager>(); }

UserDelegateManager::UserDelegateManager()
    : getUserGameIdFunc([] { return Device::Instance().UniqueIdentifier(); }),
      getGameIdFunc([] { return Device::Instance().applicationIdentifier; }),
      getUserDisplayNameIfEmptyFunc(UserIdAsName),
      getUserDisplayNameIfBadBehaviourFunc(UserIdAsName),
      getUserTokenCacheLifetimeFunc([] { return std::nullopt; }) {}

Task<std::string> UserNameHelper::GetUserName(GetUserDisplayNameFunc ifEmpty, GetUserDisplayNameFunc ifBadBehaviour,
                                              std::string currentUserId, UserInfo userInfo, CancellationToken token) {
  // Tested first, so a profile that is both nameless and flagged goes to ifEmpty.
  if (userInfo.name.empty()) co_return co_await ifEmpty(userInfo, token);
  // For a flagged user "7" named "Bob", viewer "7" gets "Bob" and viewer "8" gets the substitute,
  // by default the id "7".
  if (userInfo.isBadBehaviour && userInfo.userId != currentUserId) co_return co_await ifBadBehaviour(userInfo, token);
  co_return userInfo.name;
}

}  // namespace quillory
