#pragma once

#include <optional>
#include <stdexcept>
#include <string>

#include "gameservices/cache/single_item_cache.h"
#include "gameservices/http/http_service.h"
#include "gameservices/service_config.h"
#include "gameservices/user/login/login_records.h"
#include "gameservices/user/user_delegates.h"

namespace quillory {

class UserNotAuthenticatedException : public std::runtime_error {
 public:
  UserNotAuthenticatedException() : std::runtime_error("No user is logged in.") {}
};

// The login state, as the other clients read it. Each getter throws `UserNotAuthenticatedException` without a login.
class IAuthenticationNetworkService {
 public:
  virtual ~IAuthenticationNetworkService() = default;

  // Raised after each successful login.
  virtual Event<>& UserAuthenticatedEvent() = 0;
  virtual std::string GetGameId() const = 0;
  virtual std::string GetUserId() const = 0;
  // A token stored by an earlier run is there before any login.
  virtual std::string GetUserToken() = 0;
};

// Performs the logins of the user web service and owns their outcome. A login that fails or that the service refuses
// changes nothing; a failure is thrown, a refusal is returned.
class AuthenticationNetworkService final : public IAuthenticationNetworkService {
 public:
  AuthenticationNetworkService(ServiceConfig config, SingleItemCache<UserTokenInfo> userTokenInfoCache,
                               GetUserTokenCacheLifetimeFunc getUserTokenCacheLifetime, IHttpService& httpService);

  Event<>& UserAuthenticatedEvent() override { return onAuthenticated; }
  std::string GetGameId() const override { return CurrentLogin().gameId; }
  std::string GetUserId() const override { return CurrentLogin().userId; }
  std::string GetUserToken() override;
  bool CanQuickLogin();

  Task<LoginResponse> LoginAsync(std::string gameId, std::string userGameId, CancellationToken token);
  Task<QuickLoginResponse> QuickLoginAsync(std::string gameId, LoginType loginType, CancellationToken token);
  Task<ProviderLoginResponse> GoogleLoginAsync(std::string gameId, std::string googleToken, CancellationToken token);
  Task<ProviderLoginResponse> AppleLoginAsync(std::string gameId, std::string appleToken, CancellationToken token);
  Task<ProviderLoginResponse> FacebookLoginAsync(std::string gameId, std::string facebookToken,
                                                 CancellationToken token);
  // The token file keeps its token until the next one is stored.
  void Logout();

 private:
  struct Login {
    std::string gameId;
    std::string userId;
  };

  template <class Reply>
  Task<Reply> Send(std::string_view path, const std::string& gameId, JsonWriter body, CancellationToken token);
  Task<ProviderLoginResponse> ProviderLoginAsync(const char* path, std::string gameId, const char* tokenKey,
                                                 std::string providerToken, CancellationToken token);
  void Accept(Login accepted, const std::optional<std::string>& newUserToken);
  void SetUserToken(const std::string& userToken);
  const Login& CurrentLogin() const;

  ServiceConfig config;
  SingleItemCache<UserTokenInfo> userTokenInfoCache;
  GetUserTokenCacheLifetimeFunc getUserTokenCacheLifetime;
  IHttpService& httpService;
  std::optional<Login> login;
  Event<> onAuthenticated;
};

}  // namespace quillory
