/*
 * Declares the account operations a game calls and the service behind them. Results carry either a
 * value or an error code, and a refused rename has its own error enum that combines reasons. The
 * public methods wrap the private coroutines, which do the work and may throw.
 */
#pragma once

#include <string>

#include "gameservices/client_error.h"
#include "gameservices/user/login/login_service.h"
#include "gameservices/user/profile/user_network_service.h"

namespace quillory {

// The values up to 32 are flags: a refusal is `Error` together with its reasons.
enum class SetUserInfoError {
  // The flags up to 32 must keep the numbers of ProfileUpdateStatus, since a refusal is converted
  // by a plain cast. A name both flagged and too long gives 2 + 4 + 8 = 14.
  Error = 2,
  ShortnameIsBadBehaviour = 4,
  ShortnameIsTooLong = 8,
  PictureIsTooLong = 16,
  ShortnameIsTooShort = 32,
  ServiceUnavailable = 998,
  InnerException = 999,
};

template <>
inline constexpr int EnumLimit<SetUserInfoError> = ClientErrorLimit;

// The player's account. Each operation logs in when it has to, and none throws, not even when it is cancelled.
class IUserService {
 public:
  virtual ~IUserService() = default;

  virtual Task<ClientResult<std::string>> GetUserIdAsync(CancellationToken token) = 0;
  virtual Task<ClientResult<std::string>> GetUserNameAsync(CancellationToken token) = 0;
  virtual Task<ClientResult<void, SetUserInfoError>> SetUserNameAsync(std::string userName,
                                                                      CancellationToken token) = 0;
};

class UserService final : public IUserService {
 public:
  UserService(IUserNetworkService& profiles, IAuthenticationNetworkService& authentication,
              IInternalLoginService& login, GetUserDisplayNameFunc getUserDisplayNameIfEmptyFunc);

  Task<ClientResult<std::string>> GetUserIdAsync(CancellationToken token) override;
  Task<ClientResult<std::string>> GetUserNameAsync(CancellationToken token) override;
  Task<ClientResult<void, SetUserInfoError>> SetUserNameAsync(std::string userName, CancellationToken token) override;

 private:
  // Call these through the public methods only; an exception from them is not yet turned into a
  // result.
  Task<ClientResult<std::string>> ReadUserId(CancellationToken token);
  Task<ClientResult<std::string>> ReadUserName(CancellationToken token);
  Task<ClientResult<void, SetUserInfoError>> ChangeUserName(std::string userName, CancellationToken token);
  Task<std::optional<UserInfo>> OwnProfile(CancellationToken token);

  // Not owned: the objects behind the references must outlive this service.
  IUserNetworkService& profiles;
  IAuthenticationNetworkService& authentication;
  IInternalLoginService& login;
  // A copy, so replacing the delegate in UserDelegateManager later does not affect this service.
  GetUserDisplayNameFunc getUserDisplayNameIfEmptyFunc;
};

}  // namespace quillory
