#include "gameservices/user/login/authentication_network_service.h"

#include <algorithm>

#include "gameservices/http/response_base.h"
#include "gameservices/user/user_config.h"
#include "gameservices/user/user_log.h"
#include "platform/core/device.h"

namespace quillory {
namespace {

// The token travels in a header, where a line break would start another one.
bool IsUsableToken(const std::string& token) {
  return !token.empty() && std::ranges::none_of(token, [](unsigned char c) { return c < ' '; });
}

}  // namespace

AuthenticationNetworkService::AuthenticationNetworkService(ServiceConfig config,
                                                           SingleItemCache<UserTokenInfo> userTokenInfoCache,
                                                           GetUserTokenCacheLifetimeFunc getUserTokenCacheLifetime,
                                                           IHttpService& httpService)
    : config(std::move(config)),
      userTokenInfoCache(std::move(userTokenInfoCache)),
      getUserTokenCacheLifetime(std::move(getUserTokenCacheLifetime)),
      httpService(httpService) {}

std::string AuthenticationNetworkService::GetUserToken() {
  const auto info = userTokenInfoCache.Get();
  if (!info) throw UserNotAuthenticatedException();
  return info->userToken;
}

bool AuthenticationNetworkService::CanQuickLogin() {
  const auto info = userTokenInfoCache.Get();
  return info && Calendar::Now() < info->expirationTimestamp;
}

// Every login request ends with the device.
template <class Reply>
Task<Reply> AuthenticationNetworkService::Send(std::string_view path, const std::string& gameId, JsonWriter body,
                                               CancellationToken token) {
  body.Add("did", Device::Instance().UniqueIdentifier());
  return CallServiceAsync<Reply>(httpService, MakeUserRequest(config, path, gameId, body), std::move(token));
}

Task<LoginResponse> AuthenticationNetworkService::LoginAsync(std::string gameId, std::string userGameId,
                                                             CancellationToken token) {
  const JsonWriter body = JsonWriter().Add("gid", gameId).Add("ugid", userGameId);
  const auto reply = co_await Send<LoginResponse>("/User/Login", gameId, body, token);
  Accept({gameId, reply.userId}, reply.userToken);
  co_return reply;
}

Task<QuickLoginResponse> AuthenticationNetworkService::QuickLoginAsync(std::string gameId, LoginType loginType,
                                                                       CancellationToken token) {
  const JsonWriter body = JsonWriter().Add("gid", gameId).Add("ut", GetUserToken()).Add("lt", loginType);
  const auto reply = co_await Send<QuickLoginResponse>("/Login/QuickLogin", gameId, body, token);
  if (reply.status == QuickLoginStatus::Ok) Accept({gameId, reply.userId}, std::nullopt);
  co_return reply;
}

Task<ProviderLoginResponse> AuthenticationNetworkService::GoogleLoginAsync(std::string gameId, std::string googleToken,
                                                                           CancellationToken token) {
  return ProviderLoginAsync("/Login/GoogleLogin", gameId, "gt", googleToken, token);
}

Task<ProviderLoginResponse> AuthenticationNetworkService::AppleLoginAsync(std::string gameId, std::string appleToken,
                                                                          CancellationToken token) {
  return ProviderLoginAsync("/Login/AppleLogin", gameId, "at", appleToken, token);
}

Task<ProviderLoginResponse> AuthenticationNetworkService::FacebookLoginAsync(std::string gameId,
                                                                             std::string facebookToken,
                                                                             CancellationToken token) {
  return ProviderLoginAsync("/Login/FacebookLogin", gameId, "ft", facebookToken, token);
}

void AuthenticationNetworkService::Logout() {
  login.reset();
  userTokenInfoCache.Clear();
}

Task<ProviderLoginResponse> AuthenticationNetworkService::ProviderLoginAsync(const char* path, std::string gameId,
                                                                             const char* tokenKey,
                                                                             std::string providerToken,
                                                                             CancellationToken token) {
  const JsonWriter body = JsonWriter().Add("gid", gameId).Add(tokenKey, providerToken);
  const auto reply = co_await Send<ProviderLoginResponse>(path, gameId, body, token);
  if (reply.status == LoginStatus::Ok) Accept({gameId, reply.userId}, reply.userToken);
  co_return reply;
}

// A refusal is logged here, because callers that wait for a login only learn that it failed. The token is never quoted.
void AuthenticationNetworkService::Accept(Login accepted, const std::optional<std::string>& newUserToken) {
  const auto refuse = [](const char* reason) {
    UserLogHelper::Error(fmt::format("The login reply is refused: {}", reason));
    throw std::invalid_argument(fmt::format("The login reply is refused: {}", reason));
  };
  if (accepted.userId.empty()) refuse("it has no user id");
  if (newUserToken && !IsUsableToken(*newUserToken)) refuse("its token is empty or holds a control character");
  login = std::move(accepted);
  if (newUserToken) SetUserToken(*newUserToken);
  onAuthenticated.Invoke();
}

void AuthenticationNetworkService::SetUserToken(const std::string& userToken) {
  UserTokenInfo info{.userToken = userToken};
  if (const auto lifetime = getUserTokenCacheLifetime())
    info.expirationTimestamp = std::chrono::floor<std::chrono::milliseconds>(Calendar::Now() + *lifetime);
  userTokenInfoCache.Set(std::move(info));
  userTokenInfoCache.Save();
}

const AuthenticationNetworkService::Login& AuthenticationNetworkService::CurrentLogin() const {
  if (!login) throw UserNotAuthenticatedException();
  return *login;
}

}  // namespace quillory
