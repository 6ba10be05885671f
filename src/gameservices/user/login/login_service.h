#pragma once

#include <optional>
#include <string>

#include "gameservices/user/login/authentication_network_service.h"
#include "gameservices/user/login/last_login.h"
#include "gameservices/user/login/sign_in.h"

namespace quillory {

class ILoginService {
 public:
  virtual ~ILoginService() = default;
  // Raised after each change of the login state.
  virtual Event<UserAuthenticationStatus>& UserAuthenticationStatusEvent() = 0;
};

class IInternalLoginService {
 public:
  virtual ~IInternalLoginService() = default;
  // Ends once the player is logged in, with one attempt at a time. A failed attempt logs the player out and is thrown.
  virtual Task<> LoginIfNeededAsync(CancellationToken token) = 0;
};

// Decides how to log in: with the stored token, else the way that worked last time, else as a guest.
class LoginService final : public ILoginService, public IInternalLoginService {
 public:
  LoginService(AuthenticationNetworkService& authentication, SignInWrappers signIn, GetUserGameIdFunc getUserGameIdFunc,
               GetGameIdFunc getGameIdFunc);

  Event<UserAuthenticationStatus>& UserAuthenticationStatusEvent() override { return onStatus; }
  Task<> LoginIfNeededAsync(CancellationToken token) override;
  UserAuthenticationStatus GetUserAuthenticationStatus() const;

 private:
  Task<> TryLoginAsync(CancellationToken token);
  Task<> TryGuestLoginAsync(CancellationToken token);
  // These give false when the service refuses.
  Task<bool> TryStoredProviderAsync(CancellationToken token);
  Task<bool> TryQuickLoginAsync(CancellationToken token);
  Task<bool> TryGoogleLoginAsync(CancellationToken token);
  Task<bool> TryAppleLoginAsync(CancellationToken token);
  Task<bool> TryFacebookLoginAsync(CancellationToken token);
  bool Conclude(const QuickLoginResponse& reply, std::string_view step, std::string_view activity);
  bool Conclude(const ProviderLoginResponse& reply, LoginType type, std::string_view step, std::string_view activity);

  void HandleAppleSignInCredentialsRevoked(const std::string& result);
  void Reset();
  void SetUser(std::optional<std::string> userId);

  AuthenticationNetworkService& authentication;
  SignInWrappers signIn;
  GetUserGameIdFunc getUserGameIdFunc;
  GetGameIdFunc getGameIdFunc;
  LastLogin lastLogin;
  bool isLoggingIn = false;
  std::string lastGameId;
  std::string lastUserGameId;
  // There while the player is logged in.
  std::optional<std::string> lastUserId;
  Event<UserAuthenticationStatus> onStatus;
  Subscription onAppleRevoked;
};

}  // namespace quillory
