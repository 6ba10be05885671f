#pragma once

#include <stdexcept>

#include "gameservices/http/http_service.h"
#include "gameservices/json/json_reader.h"
#include "platform/core/enum_name.h"

namespace quillory {

enum class ResponseBaseStatus {
  Ok = 1,
  GameIdNotFound = 2,
  UserNotFound = 3,
  Error = 4,
  ResourceNotFound = 5,
  InvalidParameter = 6,
  UnknownError = 99,
};

template <>
inline constexpr int EnumLimit<ResponseBaseStatus> = 100;

inline bool IsError(ResponseBaseStatus status) { return status != ResponseBaseStatus::Ok; }

class ResponseErrorException : public std::runtime_error {
 public:
  explicit ResponseErrorException(ResponseBaseStatus status);

  ResponseBaseStatus Status() const { return status; }

 private:
  ResponseBaseStatus status;
};

// The envelope of every reply: {"s": status, "r": record}.
namespace ResponseBase {

// The record. Throws `ResponseErrorException` for any status but `Ok`, and `JsonFormatException` for a bad body.
JsonReader Open(const HttpResponseContext& response);

}  // namespace ResponseBase

// One whole call of a game service: sends the request, opens the envelope and reads the record. The client that calls
// it owns the HTTP service, which therefore outlives the call.
template <class Reply>
// NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters)
Task<Reply> CallServiceAsync(IHttpService& httpService, HttpRequestContext request, CancellationToken token) {
  const HttpResponseContext response = co_await httpService.SendAsync(std::move(request), token);
  co_return ResponseBase::Open(response).As<Reply>();
}

}  // namespace quillory
