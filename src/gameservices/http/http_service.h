#pragma once

#include <stdexcept>

#include "gameservices/http/http_context.h"
#include "platform/tasks/task.h"

namespace quillory {

// The service answered with the status 503.
class ServiceUnavailableException : public std::runtime_error {
 public:
  ServiceUnavailableException() : std::runtime_error("The service is unavailable.") {}
};

class RequestTimeoutException : public std::runtime_error {
 public:
  RequestTimeoutException() : std::runtime_error("The request has timed out.") {}
};

class IHttpService {
 public:
  virtual ~IHttpService() = default;

  // The time-out runs on game time. Every failure is logged, then thrown: one of the two above, the cancellation, or
  // the `HttpTransferException`.
  virtual Task<HttpResponseContext> SendAsync(HttpRequestContext context, CancellationToken token) = 0;
};

namespace HttpServiceBuilder {

// The one service of the process.
IHttpService& Build();

}  // namespace HttpServiceBuilder
}  // namespace quillory
