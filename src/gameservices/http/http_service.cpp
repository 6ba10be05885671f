/*
 * Sends a request through the shared `HttpClient` and races it against its time-out. Failures are
 * logged and passed on to the caller, with a 503 turned into an exception type of its own.
 */
#include "gameservices/http/http_service.h"

#include "platform/core/log.h"
#include "platform/core/process.h"
#include "platform/http/http_client.h"
#include "platform/tasks/frame_loop.h"

namespace quillory {
namespace {

constexpr int ServiceUnavailableStatus = 503;

// Ends only by throwing; the result type is there to match the other task in `FirstOf`.
Task<HttpResponse> TimeOutAfter(TimeSpan timeout) {
  co_await Delay(timeout);
  throw RequestTimeoutException();
}

// The messages of these failures hold no header and no body, and so no token.
void LogFailure(const std::exception& failure) { Log::Error("[COMMON_NET_HTTP] {}", failure.what()); }

class HttpService final : public IHttpService {
 public:
  Task<HttpResponseContext> SendAsync(HttpRequestContext context, CancellationToken token) override {
    // Lives in the coroutine's frame, so it is still there while the send is suspended.
    const HttpRequest request{context.method, context.url, context.customHeaders, context.body};
    try {
      HttpResponse response = co_await FirstOf(client.Send(request, token), TimeOutAfter(context.timeout));
      co_return HttpResponseContext{std::move(response.body), response.status, std::move(response.headers)};
    } catch (const HttpTransferException& failure) {
      LogFailure(failure);
      // An exception thrown inside a handler is not caught by the handlers beside it, so this
      // failure is logged once.
      if (failure.status == ServiceUnavailableStatus) throw ServiceUnavailableException();
      throw;
    } catch (const std::exception& failure) {
      LogFailure(failure);
      throw;
    }
  }

 private:
  HttpClient& client = HttpClient::Instance();
};

}  // namespace

IHttpService& HttpServiceBuilder::Build() { return Process::Current().Get<HttpService>(); }

}  // namespace quillory
