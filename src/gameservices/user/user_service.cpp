/*
 * Carries out the player's account operations. Each public method hands a private coroutine to
 * CatchClientErrors, so the coroutines are free to throw and the caller still receives a result.
 * Every coroutine first awaits the login and only then asks the authentication for ids or the
 * profile service for data.
 */
#include "gameservices/user/user_service.h"

namespace quillory {
namespace {

using TextResult = ClientResult<std::string>;
using RenameResult = ClientResult<void, SetUserInfoError>;

SetUserInfoError RefusalCode(ProfileUpdateStatus status) {
  using enum ProfileUpdateStatus;
  // Error is always part of the code, even if the status names no reason.
  int code = std::to_underlying(Error);
  // A picture reason is not carried over: status 26 (2 + 8 + 16) becomes code 10. The cast below
  // works because both enums give these flags the same numbers.
  for (const ProfileUpdateStatus reason : {ShortnameIsBadBehaviour, ShortnameIsTooLong, ShortnameIsTooShort})
    if (HasFlags(status, reason)) code |= std::to_underlying(reason);
  return static_cast<SetUserInfoError>(code);
}

}  // namespace

UserService::UserService(IUserNetworkService& profiles, IAuthenticationNetworkService& authentication,
                         IInternalLoginService& login, GetUserDisplayNameFunc getUserDisplayNameIfEmptyFunc)
    : profiles(profiles),
      authentication(authentication),
      login(login),
      getUserDisplayNameIfEmptyFunc(std::move(getUserDisplayNameIfEmptyFunc)) {}

Task<TextResult> UserService::GetUserIdAsync(CancellationToken token) { return CatchClientErrors(ReadUserId(token)); }

Task<TextResult> UserService::GetUserNameAsync(CancellationToken token) {
  return CatchClientErrors(ReadUserName(token));
}

Task<RenameResult> UserService::SetUserNameAsync(std::string userName, CancellationToken token) {
  return CatchClientErrors(ChangeUserName(std::move(userName), token));
}

Task<TextResult> UserService::ReadUserId(CancellationToken token) {
  co_await login.LoginIfNeededAsync(token);
  co_return TextResult::Ok(authentication.GetUserId());
}

Task<TextResult> UserService::ReadUserName(CancellationToken token) {
  co_await login.LoginIfNeededAsync(token);
  const std::optional<UserInfo> user = co_await OwnProfile(token);
  if (!user) throw std::runtime_error("The service has no profile of the player");
  // Only an empty name is replaced. The player sees their own name even when it is flagged.
  if (user->name.empty()) co_return TextResult::Ok(co_await getUserDisplayNameIfEmptyFunc(*user, token));
  co_return TextResult::Ok(user->name);
}

Task<RenameResult> UserService::ChangeUserName(std::string userName, CancellationToken token) {
  co_await login.LoginIfNeededAsync(token);
  const ProfileUpdateStatus status = co_await profiles.SetUserNameAsync(authentication.GetGameId(), userName, token);
  // A refusal is a normal result with its reasons, and the cached profile is left alone.
  if (!HasFlags(status, ProfileUpdateStatus::Success)) co_return RenameResult::Err({RefusalCode(status), nullptr});
  // Brings the renamed profile back into the cache.
  co_await OwnProfile(token);
  co_return RenameResult::Ok();
}

// Reads both ids at the moment of the call, so the login must have been awaited before.
Task<std::optional<UserInfo>> UserService::OwnProfile(CancellationToken token) {
  return profiles.GetUserInfoAsync(authentication.GetGameId(), authentication.GetUserId(), std::move(token));
}

}  // namespace quillory
