/*
 * Turns a provider sign-in into the token that the provider issued. A token method checks that its
 * component exists, awaits the component's login, and then either returns the token of a
 * successful response or throws the provider's exception, built from the last response. Google and
 * Apple begin with a quick login and go on to a fuller one when it fails; Facebook has a single
 * attempt.
 */
#include "gameservices/user/login/sign_in.h"

#include "gameservices/log_helper.h"

namespace quillory {
namespace {

template <class Wrapper>
Wrapper& Supplied(const std::shared_ptr<Wrapper>& wrapper) {
  // A missing component is a logic_error while a refused sign-in is a runtime_error, so a handler
  // for one does not catch the other.
  if (!wrapper) throw std::logic_error("The game has no component for this sign-in");
  return *wrapper;
}

// Depends on the order of the enum: Interrupted to NoCredential are 2 to 6, which leaves out None
// (0) and Cancelled (1).
bool CallsForLegacyLogin(GoogleSignInError error) {
  return error >= GoogleSignInError::Interrupted && error <= GoogleSignInError::NoCredential;
}

}  // namespace

std::string GoogleSignInWrapperResponse::ToString() const {
  return LogHelper::Fields("Success", success, "GoogleId", googleId, "ErrorMessage", errorMessage, "ErrorCode",
                           errorCode);
}

std::string AppleSignInWrapperAuthorizeState::ToString() const {
  return LogHelper::Fields("IsAuthorized", isAuthorized, "AppleId", appleId);
}

std::string AppleSignInWrapperLoginResponse::ToString() const {
  return LogHelper::Fields("IsLoggedIn", isLoggedIn, "AppleId", appleId, "ErrorStatusCode", errorStatusCode);
}

std::string FacebookWrapperResponse::ToString() const {
  return LogHelper::Fields("Success", success, "FacebookId", facebookId, "ErrorMessage", errorMessage, "ErrorDetails",
                           errorDetails);
}

GoogleSignInWrapperException::GoogleSignInWrapperException(const std::string& errorMessage, GoogleSignInError errorCode)
    : std::runtime_error(fmt::format("Error received: message={}, code={}", errorMessage, EnumName(errorCode))) {}

AppleSignInWrapperException::AppleSignInWrapperException(const std::string& statusCode)
    : std::runtime_error("Error status code received: " + statusCode) {}

FacebookWrapperException::FacebookWrapperException(const std::string& errorMessage, const std::string& errorDetails)
    : std::runtime_error(fmt::format("Error received: message={}, details={}", errorMessage, errorDetails)) {}

// The coroutine reads the member google again after it resumes, so this object must outlive the
// returned task.
Task<std::string> SignInWrappers::GoogleTokenAsync(CancellationToken token) const {
  auto response = co_await Supplied(google).QuickLoginAsync(token);
  // A cancelled attempt ends the sequence. If the quick login fails with NoCredential and the full
  // login with Unsupported, the legacy login runs; if the full login fails with Cancelled, that
  // response is thrown.
  if (!response.success && response.errorCode != GoogleSignInError::Cancelled) {
    response = co_await google->LoginAsync(token);
    if (!response.success && CallsForLegacyLogin(response.errorCode))
      response = co_await google->LegacyLoginAsync(token);
  }
  if (!response.success) throw GoogleSignInWrapperException(response.errorMessage, response.errorCode);
  co_return response.googleToken;
}

Task<std::string> SignInWrappers::AppleTokenAsync(CancellationToken token) const {
  auto response = co_await Supplied(apple).QuickLoginAsync(token);
  // Any failed quick login leads here, whatever its status code, so the exception below carries
  // the code of the full login.
  if (!response.isLoggedIn) response = co_await apple->LoginAsync(token);
  if (!response.isLoggedIn) throw AppleSignInWrapperException(response.errorStatusCode);
  co_return response.appleToken;
}

Task<std::string> SignInWrappers::FacebookTokenAsync(CancellationToken token) const {
  const auto response = co_await Supplied(facebook).LoginAsync(token);
  if (!response.success) throw FacebookWrapperException(response.errorMessage, response.errorDetails);
  co_return response.facebookToken;
}

Task<bool> SignInWrappers::IsAppleAuthorizedAsync(CancellationToken token) const {
  co_return (co_await Supplied(apple).GetAuthorizationStateAsync(token)).isAuthorized;
}

}  // namespace quillory
