#include "gameservices/user/login/login_service.h"

#include "gameservices/user/user_log.h"
#include "platform/tasks/frame_loop.h"
#include "platform/tasks/task_scope.h"

namespace quillory {
namespace {

constexpr std::string_view QuickStep = "TryQuickLoginAsync";
constexpr std::string_view GoogleStep = "TryGoogleLoginAsync";
constexpr std::string_view AppleStep = "TryAppleLoginAsync";
constexpr std::string_view FacebookStep = "TryFacebookLoginAsync";

// Only the guest login may fail an attempt; any step before it costs a warning.
Task<bool> WarnOnFailure(std::string_view step, Task<bool> login) {
  try {
    co_return co_await login;
  } catch (...) {
    UserLogHelper::Warning(fmt::format("[{}] Exception={}", step, Log::Describe(std::current_exception())));
    co_return false;
  }
}

bool WarnOfRefusal(std::string_view step, std::string_view activity, const std::string& reply) {
  UserLogHelper::Warning(fmt::format("[{}] Server error while {}, response={}", step, activity, reply));
  return false;
}

}  // namespace

LoginService::LoginService(AuthenticationNetworkService& authentication, SignInWrappers signIn,
                           GetUserGameIdFunc getUserGameIdFunc, GetGameIdFunc getGameIdFunc)
    : authentication(authentication),
      signIn(std::move(signIn)),
      getUserGameIdFunc(std::move(getUserGameIdFunc)),
      getGameIdFunc(std::move(getGameIdFunc)) {
  if (const auto& apple = this->signIn.apple)
    onAppleRevoked = apple->CredentialsRevokedEvent().Subscribe(
        [this](const std::string& result) { HandleAppleSignInCredentialsRevoked(result); });
}

Task<> LoginService::LoginIfNeededAsync(CancellationToken token) {
  // A caller cancelled here leaves the attempt of another alone.
  while (isLoggingIn) co_await Yield(FramePoint::Update, token);
  if (lastUserId && lastGameId == getGameIdFunc() && lastUserGameId == getUserGameIdFunc()) co_return;
  try {
    const auto busy = RaiseFlag(isLoggingIn);
    co_await TryLoginAsync(token);
  } catch (...) {
    Reset();
    throw;
  }
}

UserAuthenticationStatus LoginService::GetUserAuthenticationStatus() const {
  return {lastUserId.has_value(), lastUserId, lastLogin.Links(), lastLogin.Type()};
}

Task<> LoginService::TryLoginAsync(CancellationToken token) {
  // An attempt that is dropped half-way must not leave the earlier user logged in under the new ids.
  lastUserId.reset();
  lastGameId = getGameIdFunc();
  lastUserGameId = getUserGameIdFunc();
  if (authentication.CanQuickLogin() && co_await WarnOnFailure(QuickStep, TryQuickLoginAsync(token))) co_return;
  if (!co_await TryStoredProviderAsync(token)) co_await TryGuestLoginAsync(token);
}

Task<> LoginService::TryGuestLoginAsync(CancellationToken token) {
  const LoginResponse reply = co_await authentication.LoginAsync(lastGameId, lastUserGameId, token);
  lastLogin.Set(LoginType::Guest, LinkTypes::None);
  SetUser(reply.userId);
}

Task<bool> LoginService::TryStoredProviderAsync(CancellationToken token) {
  switch (lastLogin.Type()) {
    case LoginType::Google:
      co_return co_await WarnOnFailure(GoogleStep, TryGoogleLoginAsync(token));
    case LoginType::Apple:
      co_return co_await WarnOnFailure(AppleStep, TryAppleLoginAsync(token));
    case LoginType::Facebook:
      co_return co_await WarnOnFailure(FacebookStep, TryFacebookLoginAsync(token));
    default:
      co_return false;
  }
}

Task<bool> LoginService::TryQuickLoginAsync(CancellationToken token) {
  const auto reply = co_await authentication.QuickLoginAsync(lastGameId, lastLogin.Type(), token);
  co_return Conclude(reply, QuickStep, "quick logging user");
}

Task<bool> LoginService::TryGoogleLoginAsync(CancellationToken token) {
  const std::string googleToken = co_await signIn.GoogleTokenAsync(token);
  const auto reply = co_await authentication.GoogleLoginAsync(lastGameId, googleToken, token);
  co_return Conclude(reply, LoginType::Google, GoogleStep, "logging Google user");
}

Task<bool> LoginService::TryAppleLoginAsync(CancellationToken token) {
  if (co_await signIn.IsAppleAuthorizedAsync(token)) {
    const auto reply = co_await authentication.QuickLoginAsync(lastGameId, LoginType::Apple, token);
    co_return Conclude(reply, AppleStep, "logging Apple user (quick login)");
  }
  const std::string appleToken = co_await signIn.AppleTokenAsync(token);
  const auto reply = co_await authentication.AppleLoginAsync(lastGameId, appleToken, token);
  co_return Conclude(reply, LoginType::Apple, AppleStep, "logging Apple user (default login)");
}

Task<bool> LoginService::TryFacebookLoginAsync(CancellationToken token) {
  const std::string facebookToken = co_await signIn.FacebookTokenAsync(token);
  const auto reply = co_await authentication.FacebookLoginAsync(lastGameId, facebookToken, token);
  co_return Conclude(reply, LoginType::Facebook, FacebookStep, "logging Facebook user");
}

bool LoginService::Conclude(const QuickLoginResponse& reply, std::string_view step, std::string_view activity) {
  if (reply.status != QuickLoginStatus::Ok) return WarnOfRefusal(step, activity, reply.ToString());
  SetUser(reply.userId);
  return true;
}

bool LoginService::Conclude(const ProviderLoginResponse& reply, LoginType type, std::string_view step,
                            std::string_view activity) {
  if (reply.status != LoginStatus::Ok) return WarnOfRefusal(step, activity, reply.ToString());
  lastLogin.Set(type, reply.linkTypes);
  SetUser(reply.userId);
  return true;
}

void LoginService::HandleAppleSignInCredentialsRevoked(const std::string& result) {
  try {
    signIn.apple->Logout();
    Reset();
  } catch (...) {
    Log::Guard([this] { Reset(); });
    UserLogHelper::Error(
        fmt::format("[{}] Exception revoking Apple credentials from native callback, result={}, exception={}",
                    "HandleAppleSignInCredentialsRevoked", result, Log::Describe(std::current_exception())));
  }
}

void LoginService::Reset() {
  lastLogin.Set(LoginType::Guest, LinkTypes::None);
  authentication.Logout();
  SetUser(std::nullopt);
}

void LoginService::SetUser(std::optional<std::string> userId) {
  lastUserId = std::move(userId);
  onStatus.Invoke(GetUserAuthenticationStatus());
}

}  // namespace quillory
