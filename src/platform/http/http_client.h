#pragma once

#include <cstddef>
#include <memory>

#include "platform/http/http_message.h"
#include "platform/tasks/task.h"

class QNetworkAccessManager;
class QUrl;

namespace quillory {

// Sends requests over https with verified certificates, or over plain http to loopback. It follows redirects within
// the origin of the request only, keeps no cookies and never sends a POST twice. Main thread only.
class HttpClient {
 public:
  static constexpr std::size_t MaxReplySize = 8 << 20;
  static constexpr int MaxRedirects = 5;

  static HttpClient& Instance();

  HttpClient();
  ~HttpClient();

  // Throws `HttpTransferException`. There is no time-out: cancelling the token or dropping the task aborts.
  Task<HttpResponse> Send(HttpRequest request, CancellationToken token = {});

  int RequestsUnderWay() const { return requestsUnderWay; }

 private:
  Task<HttpResponse> Transfer(HttpRequest request, CancellationToken token);
  QNetworkAccessManager& ManagerFor(const QUrl& url);

  std::unique_ptr<QNetworkAccessManager> loopbackManager;
  std::unique_ptr<QNetworkAccessManager> outsideManager;
  int requestsUnderWay = 0;
};

}  // namespace quillory
