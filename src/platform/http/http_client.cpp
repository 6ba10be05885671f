/*
 * Sends HTTP requests through Qt as coroutines, with redirects, retries and limits kept in its own
 * hands. Each hop is checked, given its headers, posted or fetched, downloaded under a size limit
 * and turned into a response or an exception. The outer loop then either returns that response or
 * builds the next request from its Location header. Replies are released by a scope guard, so
 * success, failure and cancellation end the same way.
 */
#include "platform/http/http_client.h"

#include <fmt/format.h>

#include <algorithm>

#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QPointer>

#include "platform/core/process.h"
#include "platform/http/endpoints.h"
#include "platform/tasks/frame_loop.h"
#include "platform/tasks/waits.h"

namespace quillory {
namespace {

// Qt repeats a request whose connection broke, which could count a score twice, unless its body cannot be rewound.
class SingleUseBody final : public QIODevice {
 public:
  // Unbuffered keeps `pos()` equal to the offset of the next byte to hand out, on which `readData`
  // relies.
  explicit SingleUseBody(std::string bytes) : bytes(std::move(bytes)) { open(ReadOnly | Unbuffered); }

  qint64 size() const override { return std::ssize(bytes); }
  // Refusing to rewind makes Qt end the reply with ContentReSendError, which `ReadResponse`
  // reports as a closed connection.
  bool reset() override { return false; }

 private:
  qint64 readData(char* data, qint64 limit) override { return static_cast<qint64>(bytes.copy(data, limit, pos())); }
  qint64 writeData(const char*, qint64) override { return -1; }

  std::string bytes;
};

QUrl ParseUrl(const std::string& text) { return QUrl::fromEncoded(QByteArray::fromStdString(text)); }

bool IsLoopback(const QUrl& url) { return url.host() == "localhost" || QHostAddress(url.host()).isLoopback(); }

auto Origin(const QUrl& url) {
  return std::tuple(url.scheme(), url.host(), url.port(url.scheme() == "https" ? 443 : 80));
}

void Validate(const QUrl& url, const HttpHeaders& headers) {
  if (!url.isValid() || !(url.scheme() == "https" || (url.scheme() == "http" && IsLoopback(url))))
    throw HttpTransferException("The address must be https, or http on loopback");
  // A line break inside a value could start a header of its own. The character is unsigned so that
  // UTF-8 bytes from 0x80 up are not taken for negative, and thus control, characters.
  const auto isControl = [](unsigned char c) { return c < ' ' && c != '\t'; };
  for (const auto& [name, value] : headers)
    if (std::ranges::any_of(name + value, isControl)) throw HttpTransferException("A header holds a control character");
}

QNetworkRequest Describe(const QUrl& url, const HttpHeaders& headers) {
  QNetworkRequest request(url);
  // Redirects come back as plain responses, so that `Send` can check the origin before anything
  // goes to the new address.
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
  request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
  request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
  // As nothing is repeated, a request must not meet a kept connection that the server has just given up.
  request.setRawHeader("Connection", "close");
  for (const auto& [name, value] : headers)
    request.setRawHeader(QByteArray::fromStdString(name), QByteArray::fromStdString(value));
  return request;
}

QNetworkReply* Post(QNetworkAccessManager& manager, QNetworkRequest request, std::string bytes) {
  auto* body = new SingleUseBody(std::move(bytes));
  request.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
  request.setHeader(QNetworkRequest::ContentLengthHeader, body->size());
  if (!request.hasRawHeader("Content-Type")) request.setRawHeader("Content-Type", "application/octet-stream");
  QNetworkReply* reply = manager.post(request, body);
  // Qt reads the body while it sends, so the body must live as long as the reply.
  body->setParent(reply);
  return reply;
}

// The body is taken as it comes, and the network layer reads only a little ahead of it, so that a body past the limit
// is ended at once: one that never ends would otherwise fill memory, chunk by chunk, until the reply is released.
Task<std::string> Download(QNetworkReply* reply, CancellationToken token) {
  constexpr qint64 ReadAhead = 64 << 10;
  const auto body = std::make_shared<std::string>();
  const auto take = [body, reply] {
    const QByteArray bytes = reply->readAll();
    // Checked before appending: with 8388600 bytes held, 8 more reach the limit and are kept,
    // while 9 more end the transfer.
    if (body->size() + bytes.size() > HttpClient::MaxReplySize) return false;
    body->append(bytes.constData(), bytes.size());
    return true;
  };
  const auto tooLarge = [] { return HttpTransferException("The reply is too large"); };
  const Completion<> finished;
  reply->setReadBufferSize(ReadAhead);
  // Queued because `abort()` emits `finished` at once: a direct connection would report success
  // before the handler below could set its exception.
  QObject::connect(reply, &QNetworkReply::finished, reply, [finished] { finished.SetResult(); }, Qt::QueuedConnection);
  QObject::connect(reply, &QNetworkReply::readyRead, reply, [take, tooLarge, reply, finished] {
    if (take()) return;
    reply->abort();
    finished.SetException(std::make_exception_ptr(tooLarge()));
  });
  co_await finished.Wait(std::move(token));
  // Collects what arrived after the last `readyRead` was handled; without it the end of the body
  // could be lost.
  if (!take()) throw tooLarge();
  co_return std::move(*body);
}

// A reply that has already failed is not aborted: it would report a second error, which the network layer refuses
// with a warning. Deleting it ends its transfer all the same.
void Release(QNetworkReply* reply) {
  if (!reply) return;
  if (reply->error() == QNetworkReply::NoError) reply->abort();
  reply->deleteLater();
}

HttpResponse ReadResponse(QNetworkReply& reply, std::string body) {
  HttpResponse response{reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt()};
  // Qt also flags a status such as 404 as an error, so from 300 up the error is ignored here and
  // the status decides. Below 300 an error means that the body broke off, and status 0 that no
  // HTTP answer came.
  if (response.status == 0 || (response.status < 300 && reply.error() != QNetworkReply::NoError))
    throw HttpTransferException(reply.error() == QNetworkReply::ContentReSendError ? "Connection closed"
                                                                                   : reply.errorString().toStdString());
  response.body = std::move(body);
  for (const auto& [name, value] : reply.rawHeaderPairs())
    response.headers.emplace_back(name.toStdString(), value.toStdString());
  if (response.status >= 400)
    throw HttpTransferException(fmt::format("HTTP status {}", response.status), response.status, response.body);
  return response;
}

bool IsRedirect(const HttpResponse& response) {
  return std::ranges::count(std::array{301, 302, 303, 307, 308}, response.status) > 0 &&
         !HeaderValue(response.headers, "Location").empty();
}

HttpRequest Redirected(HttpRequest request, const HttpResponse& response) {
  const QUrl from = ParseUrl(request.url);
  const QUrl to = from.resolved(ParseUrl(HeaderValue(response.headers, "Location")));
  // The next request carries the caller's headers, and on 307 and 308 the body too, which must not
  // reach another origin.
  if (Origin(to) != Origin(from)) throw HttpTransferException("Redirected to another origin", response.status);
  request.url = to.toEncoded().toStdString();
  // 301, 302 and 303 go on as a GET, for which `Transfer` sends no body; 307 and 308 keep the
  // method.
  if (response.status < 307) request.method = HttpMethod::Get;
  return request;
}

}  // namespace

HttpClient& HttpClient::Instance() { return Process::Current().Get<HttpClient>(); }

HttpClient::HttpClient() = default;

HttpClient::~HttpClient() = default;

Task<HttpResponse> HttpClient::Send(HttpRequest request, CancellationToken token) {
  const auto outsideWork = FrameLoop::Instance().TrackOutsideWork();
  ++requestsUnderWay;
  // Runs however the coroutine ends, including when its task is dropped, so the count cannot stay
  // raised.
  const ScopeGuard ended([this] { --requestsUnderWay; });
  // The first transfer is no redirect, so a limit of 5 allows six transfers; a redirect in answer
  // to the sixth throws.
  for (int redirects = 0; redirects <= MaxRedirects; ++redirects) {
    // `Transfer` gets a copy: the body survives for a 307, and headers added for one address do
    // not travel to the next.
    HttpResponse response = co_await Transfer(request, token);
    if (!IsRedirect(response)) co_return response;
    request = Redirected(std::move(request), response);
  }
  throw HttpTransferException("Too many redirects");
}

Task<HttpResponse> HttpClient::Transfer(HttpRequest request, CancellationToken token) {
  token.ThrowIfCancellationRequested();
  const QUrl url = ParseUrl(request.url);
  Validate(url, request.headers);
  // Added here, never by a caller, so that it goes to the game's own local services alone and is never logged.
  if (ILocalWebHost* local = Process::Current().Find<ILocalWebHost>())
    std::ranges::move(local->AdmissionTo(request.url), std::back_inserter(request.headers));
  const QNetworkRequest described = Describe(url, request.headers);
  const QPointer<QNetworkReply> reply = request.method == HttpMethod::Get
                                            ? ManagerFor(url).get(described)
                                            : Post(ManagerFor(url), described, std::move(request.body));
  // Declared after `reply`, so it runs while that pointer still exists; the pointer is null if the
  // reply was deleted meanwhile.
  const ScopeGuard release([&reply] { Release(reply); });
  std::string body = co_await Download(reply, token);
  co_return ReadResponse(*reply, std::move(body));
}

QNetworkAccessManager& HttpClient::ManagerFor(const QUrl& url) {
  auto& manager = IsLoopback(url) ? loopbackManager : outsideManager;
  if (!manager) {
    manager = std::make_unique<QNetworkAccessManager>();
    // A proxy would look for loopback on its own machine, hence the separate manager.
    if (IsLoopback(url)) manager->setProxy(QNetworkProxy::NoProxy);
  }
  return *manager;
}

}  // namespace quillory
