#pragma once

#include <exception>
#include <functional>
#include <stdexcept>
#include <string>

#include "common/result.h"
#include "gameservices/http/http_service.h"
#include "platform/core/enum_name.h"
#include "platform/tasks/task.h"

namespace quillory {

// Every error enumeration of the service clients ends with these codes, under these names.
enum class GenericError { UserNotEligible = 997, ServiceUnavailable = 998, InnerException = 999 };

// The `EnumLimit` of each such enumeration.
inline constexpr int ClientErrorLimit = 1000;

template <>
inline constexpr int EnumLimit<GenericError> = ClientErrorLimit;

template <class TError>
struct ClientBundleError {
  static ClientBundleError Create(TError error, std::exception_ptr innerException = {}) {
    return {error, std::move(innerException)};
  }

  std::string ToString() const {
    return fmt::format("Error: {} ({}), InnerException: {}", EnumName(error), std::to_underlying(error),
                       innerException ? Log::Describe(innerException) : "");
  }

  TError error;
  // Absent when the code was read from a reply.
  std::exception_ptr innerException;
};

// What the service clients give to the game, which never sees an exception of theirs.
template <class T, class TError = GenericError>
using ClientResult = Result<T, ClientBundleError<TError>>;

// Turns whatever the call throws, its cancellation included, into one of the shared codes.
template <class T, class TError>
Task<ClientResult<T, TError>> CatchClientErrors(Task<ClientResult<T, TError>> call) {
  try {
    co_return co_await call;
  } catch (const ServiceUnavailableException&) {
    co_return ClientResult<T, TError>::Err({TError::ServiceUnavailable, std::current_exception()});
  } catch (...) {
    co_return ClientResult<T, TError>::Err({TError::InnerException, std::current_exception()});
  }
}

using GetUserEligibilityFunc = std::function<Task<bool>(CancellationToken)>;

namespace UserEligibilityHelper {

inline Task<bool> AlwaysEligible(CancellationToken) { co_return true; }

// Calls `next`, which gives a task of a `ClientResult`, only for an eligible user. Never throws.
template <std::invocable<CancellationToken> Next>
auto TryGetUserEligibilityAndThenAsync(GetUserEligibilityFunc getUserEligibility, Next next, CancellationToken token) {
  using Call = std::invoke_result_t<Next&, CancellationToken>;
  const auto gate = [](GetUserEligibilityFunc isEligible, Next call, CancellationToken token) static -> Call {
    if (co_await isEligible(token)) co_return co_await call(token);
    using Code = decltype(std::declval<typename Call::Value>().Error().error);
    const std::runtime_error refusal("User is not eligible for this feature");
    co_return Call::Value::Err({Code::UserNotEligible, std::make_exception_ptr(refusal)});
  };
  return CatchClientErrors(gate(std::move(getUserEligibility), std::move(next), std::move(token)));
}

}  // namespace UserEligibilityHelper
}  // namespace quillory
