/*
 * Declares what a game implements for each provider and what the user client gets from it. The
 * interfaces report an outcome as a response with a success flag, and the token methods of
 * SignInWrappers turn an unsuccessful one into that provider's exception. Callers therefore deal
 * with a token or an exception, never with a response.
 */
#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "platform/tasks/task.h"

// The social sign-in components that a game may give to the user client. No text form here shows a token.
namespace quillory {

// The order matters: the legacy Google login is chosen by the range from Interrupted to
// NoCredential. A value inserted between them joins that range, and one added after NoCredential
// stays outside it.
enum class GoogleSignInError {
  None,
  Cancelled,
  Interrupted,
  ProviderConfiguration,
  Unknown,
  Unsupported,
  NoCredential
};

struct GoogleSignInWrapperResponse {
  std::string ToString() const;

  // Decides which fields are read: the token when true, the error message and code when false.
  bool success = false;
  std::string googleId;
  std::string googleToken;
  std::string errorMessage;
  GoogleSignInError errorCode = GoogleSignInError::None;
};

class IGoogleSignInWrapper {
 public:
  virtual ~IGoogleSignInWrapper() = default;
  // An implementation should report a failure through the response. An exception from here leaves
  // GoogleTokenAsync at once, and the later logins are not tried.
  virtual Task<GoogleSignInWrapperResponse> QuickLoginAsync(CancellationToken token) = 0;
  virtual Task<GoogleSignInWrapperResponse> LoginAsync(CancellationToken token) = 0;
  virtual Task<GoogleSignInWrapperResponse> LegacyLoginAsync(CancellationToken token) = 0;
};

struct AppleSignInWrapperAuthorizeState {
  std::string ToString() const;

  bool isAuthorized = false;
  std::string appleId;
};

struct AppleSignInWrapperLoginResponse {
  std::string ToString() const;

  bool isLoggedIn = false;
  std::string appleId;
  std::string appleToken;
  std::string errorStatusCode;
};

class IAppleSignInWrapper {
 public:
  virtual ~IAppleSignInWrapper() = default;
  virtual Event<std::string>& CredentialsRevokedEvent() = 0;
  virtual Task<AppleSignInWrapperAuthorizeState> GetAuthorizationStateAsync(CancellationToken token) = 0;
  // Here too an exception would skip LoginAsync, which runs only after a response with isLoggedIn
  // false.
  virtual Task<AppleSignInWrapperLoginResponse> QuickLoginAsync(CancellationToken token) = 0;
  virtual Task<AppleSignInWrapperLoginResponse> LoginAsync(CancellationToken token) = 0;
  virtual void Logout() = 0;
};

struct FacebookWrapperResponse {
  std::string ToString() const;

  bool success = false;
  std::string facebookId;
  std::string facebookToken;
  std::string errorMessage;
  std::string errorDetails;
};

class IFacebookWrapper {
 public:
  virtual ~IFacebookWrapper() = default;
  virtual Task<FacebookWrapperResponse> LoginAsync(CancellationToken token) = 0;
};

// The code survives only as text inside what(), so a handler cannot branch on it.
struct GoogleSignInWrapperException : std::runtime_error {
  GoogleSignInWrapperException(const std::string& errorMessage, GoogleSignInError errorCode);
};

struct AppleSignInWrapperException : std::runtime_error {
  explicit AppleSignInWrapperException(const std::string& statusCode);
};

struct FacebookWrapperException : std::runtime_error {
  FacebookWrapperException(const std::string& errorMessage, const std::string& errorDetails);
};

// Any of them may be absent.
struct SignInWrappers {
  // Each takes the player through a provider's sign-in and gives its token. A refusal is thrown, and so is the
  // absence of the component.
  Task<std::string> GoogleTokenAsync(CancellationToken token) const;
  Task<std::string> AppleTokenAsync(CancellationToken token) const;
  Task<std::string> FacebookTokenAsync(CancellationToken token) const;
  // A player who is not authorized gives false; the absence of the component still throws.
  Task<bool> IsAppleAuthorizedAsync(CancellationToken token) const;

  // Null stands for an absent component. Copies of the struct share the same components.
  std::shared_ptr<IGoogleSignInWrapper> google;
  std::shared_ptr<IAppleSignInWrapper> apple;
  std::shared_ptr<IFacebookWrapper> facebook;
};

}  // namespace quillory
