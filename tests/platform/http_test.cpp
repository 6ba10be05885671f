#include <netinet/in.h>
#include <netinet/tcp.h>
#include <openssl/pem.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <QDeadlineTimer>
#include <QSslKey>
#include <QSslServer>
#include <QTcpServer>
#include <QTcpSocket>

#include "platform/http/http_client.h"
#include "platform/storage/files.h"
#include "standins/web/local_web_server.h"
#include "support/driver.h"

namespace quillory {
namespace {

using namespace testing;

QSslConfiguration SelfSignedForLoopback() {
  const std::shared_ptr<EVP_PKEY> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
  const std::shared_ptr<X509> certificate(X509_new(), X509_free);
  X509_NAME* name = X509_get_subject_name(certificate.get());
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
  X509_set_issuer_name(certificate.get(), name);
  X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
  X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
  X509_set_pubkey(certificate.get(), key.get());
  X509_sign(certificate.get(), key.get(), EVP_sha256());

  const std::shared_ptr<BIO> output(BIO_new(BIO_s_mem()), BIO_free);
  PEM_write_bio_X509(output.get(), certificate.get());
  PEM_write_bio_PrivateKey(output.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr);
  QByteArray pem(BIO_pending(output.get()), '\0');
  BIO_read(output.get(), pem.data(), static_cast<int>(pem.size()));
  QSslConfiguration configuration;
  configuration.setLocalCertificate(QSslCertificate(pem));
  configuration.setPrivateKey(QSslKey(pem, QSsl::Ec));
  return configuration;
}

int OpenDescriptors() {
  return static_cast<int>(std::ranges::distance(std::filesystem::directory_iterator("/proc/self/fd")));
}

// What another program on the machine does to the port of the local services.
enum class Hostile { Silent, OneHeaderLineASecond, EndlessBody, HeaviestRequest };

std::string Opening(Hostile kind) {
  if (kind == Hostile::Silent) return "";
  if (kind == Hostile::OneHeaderLineASecond) return "POST /echo/flood HTTP/1.1\r\n";
  if (kind == Hostile::EndlessBody) return "POST /echo/flood HTTP/1.1\r\nContent-Length: 2000000000\r\n\r\n";
  // A million ids, as the game asks for a few dozen.
  std::string ids = "[\"0\"";
  for (int id = 1; id < 1'000'000; ++id) ids += ",\"" + std::to_string(id) + '"';
  const std::string body = R"({"gid":"quillory","uids":)" + ids + "]}";
  return fmt::format(
      "POST /UserProfile/GetUsersInfo HTTP/1.1\r\nContent-Type: application/json\r\n"
      "gameservices-user-version: 3.0.0\r\nContent-Length: {}\r\n\r\n{}",
      body.size(), body);
}

// A child process that keeps `count` connections open to the port, opening again whichever is closed, and goes on
// as `kind` says until it is killed. It uses nothing but system calls, as a forked child must.
pid_t Harass(int port, Hostile kind, int count) {
  const std::string opening = Opening(kind);
  const std::string more = kind == Hostile::OneHeaderLineASecond ? "X-Filler: x\r\n"
                           : kind == Hostile::EndlessBody        ? std::string(64 << 10, 'x')
                                                                 : "";
  std::vector<int> sockets(count, -1);
  std::vector<std::size_t> sent(count, 0);
  const pid_t child = fork();
  if (child != 0) return child;
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  const sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
  for (int round = 0;; ++round) {
    for (std::size_t index = 0; index < sockets.size(); ++index) {
      int& client = sockets[index];
      char byte = 0;
      if (client >= 0 && (recv(client, &byte, 1, MSG_DONTWAIT) == 0 ||
                          (errno != EAGAIN && errno != EWOULDBLOCK && errno != ENOTCONN))) {
        close(client);
        client = -1;
      }
      if (client < 0) {
        // Connecting never waits, so that the kernel's queue stays as full as it will get.
        client = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
        connect(client, reinterpret_cast<const sockaddr*>(&address), sizeof address);
        sent[index] = 0;
      }
      if (sent[index] < opening.size()) {
        const ssize_t count =
            send(client, opening.data() + sent[index], opening.size() - sent[index], MSG_NOSIGNAL | MSG_DONTWAIT);
        sent[index] += static_cast<std::size_t>(std::max<ssize_t>(count, 0));
      } else if (!more.empty() && (kind != Hostile::OneHeaderLineASecond || round % 100 == 0)) {
        send(client, more.data(), more.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
      }
    }
    usleep(10'000);
  }
}

// A server of its own on loopback that answers one request with chunks that never end, until the client hangs up
// or it has sent `limit` bytes.
class EndlessReply {
 public:
  explicit EndlessReply(std::size_t limit) : listener(socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t length = sizeof address;
    bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    listen(listener, 1);
    getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
    port = ntohs(address.sin_port);
    serving = std::thread([this, limit] { Serve(limit); });
  }
  ~EndlessReply() {
    if (serving.joinable()) serving.join();
    close(listener);
  }

  std::string Url() const { return fmt::format("http://127.0.0.1:{}/endless", port); }
  // Waits for the end of the reply: true when the client hung up before the limit.
  bool HungUp() {
    serving.join();
    return hungUp;
  }

 private:
  void Serve(std::size_t limit) {
    pollfd waiting{.fd = listener, .events = POLLIN};
    if (poll(&waiting, 1, 30'000) != 1) return;
    const int client = accept(listener, nullptr, nullptr);
    // A client that holds the connection without reading is no client that hung up.
    const timeval patience{.tv_sec = 10};
    setsockopt(client, SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience);
    std::string request;
    for (char buffer[4096]; !request.contains("\r\n\r\n");) {
      const ssize_t count = recv(client, buffer, sizeof buffer, 0);
      if (count <= 0) break;
      request.append(buffer, static_cast<std::size_t>(count));
    }
    const std::string head = "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nTransfer-Encoding: chunked\r\n\r\n";
    // Small chunks, which cost the network layer far more than their bytes.
    std::string chunk;
    for (int count = 0; count < 256; ++count) chunk += fmt::format("100\r\n{}\r\n", std::string(256, 'x'));
    const auto sendAll = [client](std::string_view bytes) {
      for (ssize_t count = 0; !bytes.empty(); bytes.remove_prefix(static_cast<std::size_t>(count)))
        if ((count = send(client, bytes.data(), bytes.size(), MSG_NOSIGNAL)) <= 0) return false;
      return true;
    };
    bool open = sendAll(head);
    for (std::size_t sent = 0; open && sent < limit; sent += chunk.size()) open = sendAll(chunk);
    hungUp = !open && (errno == EPIPE || errno == ECONNRESET);
    close(client);
  }

  int listener;
  int port = 0;
  bool hungUp = false;
  std::thread serving;
};

class Http : public Test {
 protected:
  Http() {
    game.Web().Record();
    LocalWebServer::Instance().Mount("/echo", [this](const ServedRequest& request) {
      ++served;
      return HttpResponse{200, request.method + " " + request.body, {{"Key-Seen", request.Header("key")}}};
    });
  }

  static std::string Url(const std::string& path) { return EndpointAddress("userEndpoint") + path; }
  static Task<HttpResponse> Post(const std::string& path, std::string body = "body", CancellationToken token = {}) {
    return HttpClient::Instance().Send({HttpMethod::Post, Url(path), {{"Key", "secret"}}, std::move(body)}, token);
  }
  HttpTransferException FailureOf(Task<HttpResponse> transfer) {
    try {
      game.Await(std::move(transfer));
    } catch (const HttpTransferException& failure) {
      return failure;
    }
    throw std::logic_error("The transfer succeeded");
  }

  std::atomic<int> served = 0;
  Driver game;
};

TEST_F(Http, CarriesBytesHeadersAndQueryUnchanged) {
  for (const std::string& body : {std::string(), std::string("a\0\xff", 3), std::string(300'000, 'x') + "end"}) {
    const HttpResponse response = game.Await(Post("/echo?a=b+c%26&d=1", body));
    EXPECT_TRUE(response.body == "POST " + body) << body.size();
    EXPECT_EQ(HeaderValue(response.headers, "key-seen"), "secret");
  }
  EXPECT_EQ(game.Web().Requests().at(0).query, "a=b+c%26&d=1");
}

TEST_F(Http, AFailureCarriesItsStatusAndText) {
  for (const int status : {401, 404, 503}) {
    game.Web().Answer("/echo", {status, "later"}, 1);
    const HttpTransferException failure = FailureOf(Post("/echo"));
    EXPECT_EQ(failure.status, status);
    EXPECT_EQ(failure.responseText, "later");
  }
  game.Web().Answer("/echo", {200, std::string(HttpClient::MaxReplySize + 1, 'x')}, 1);
  EXPECT_THAT(FailureOf(Post("/echo")).what(), HasSubstr("too large"));
  EXPECT_EQ(served, 0);
}

TEST_F(Http, AReplyThatNeverEndsIsCutOffAtTheLimit) {
  EndlessReply endless(16 * HttpClient::MaxReplySize);
  EXPECT_THAT(FailureOf(HttpClient::Instance().Send({.method = HttpMethod::Get, .url = endless.Url()})).what(),
              HasSubstr("too large"));
  EXPECT_TRUE(endless.HungUp());
}

TEST_F(Http, APostWhoseReplyIsLostIsNotSentAgain) {
  game.Web().LoseReply("/echo");
  for (const char* body : {"body", ""}) EXPECT_EQ(FailureOf(Post("/echo", body)).status, 0);
  EXPECT_EQ(served, 2);
}

TEST_F(Http, RedirectsStayWithinTheOrigin) {
  for (const auto& [status, echo] : {std::pair{307, "POST body"}, {308, "POST body"}, {303, "GET "}}) {
    game.Web().Answer("/moved", {status, "", {{"Location", "/echo"}}});
    EXPECT_EQ(game.Await(Post("/moved")).body, echo);
  }
  const LoopbackListener stranger([](const ServedRequest&, ServedConnection) {
    ADD_FAILURE() << "The request left its origin";
    return HttpResponse();
  });
  for (const auto& [target, reason] : {std::pair{stranger.Address(), "another origin"}, {"/moved", "Too many"}}) {
    game.Web().Answer("/moved", {307, "", {{"Location", target}}});
    EXPECT_THAT(FailureOf(Post("/moved")).what(), HasSubstr(reason));
  }
}

TEST_F(Http, UnsafeRequestsAreRefusedBeforeAnyTransfer) {
  for (const HttpRequest& request : {HttpRequest{.url = "http://example.org/"}, HttpRequest{.url = "file:///etc/hosts"},
                                     HttpRequest{.url = Url("/echo"), .headers = {{"Key", "a\r\nOther: b"}}}})
    EXPECT_THROW(HttpClient::Instance().Send(request).TakeResult(), HttpTransferException) << request.url;
}

TEST_F(Http, AnUntrustedCertificateIsRefused) {
  QSslServer impostor;
  impostor.setSslConfiguration(SelfSignedForLoopback());
  ASSERT_TRUE(impostor.listen(QHostAddress::LocalHost));
  const HttpRequest request{.url = fmt::format("https://127.0.0.1:{}/", impostor.serverPort())};
  EXPECT_THAT(FailureOf(HttpClient::Instance().Send(request)).what(), HasSubstr("self-signed"));
}

TEST_F(Http, AStalledRequestEndsByCancellationDroppingOrRelease) {
  game.Web().Stall("/echo");
  const CancellationSource source;
  auto cancelled = Post("/echo", "1", source.Token());
  auto dropped = Post("/echo", "2");
  auto released = Post("/echo", "3");
  game.Advance(1s);
  EXPECT_EQ(game.Web().StalledCount(), 3);

  source.Cancel();
  EXPECT_THROW(cancelled.TakeResult(), OperationCanceledException);
  dropped = {};
  game.Step();
  EXPECT_EQ(game.Web().StalledCount(), 1);
  game.Web().Restore();
  EXPECT_EQ(game.Await(std::move(released)).body, "POST 3");
  EXPECT_EQ(served, 1);
}

TEST_F(Http, AFloodOfConnectionsLeavesTheGameDescriptorsForItsFiles) {
  constexpr int Headroom = 200;
  const int port = QUrl(QString::fromStdString(Url(""))).port();
  const pid_t flood = Harass(port, Hostile::Silent, 2 * Headroom);
  rlimit limit{};
  getrlimit(RLIMIT_NOFILE, &limit);
  const rlimit tight{static_cast<rlim_t>(OpenDescriptors() + Headroom), limit.rlim_max};
  setrlimit(RLIMIT_NOFILE, &tight);
  std::this_thread::sleep_for(1s);

  game.Preferences().SetString("InGameSave", "typed during the flood");
  game.Preferences().Save();
  EXPECT_EQ(game.Await(Post("/echo")).body, "POST body");
  setrlimit(RLIMIT_NOFILE, &limit);
  kill(flood, SIGKILL);
  waitpid(flood, nullptr, 0);
  EXPECT_EQ(game.log.Take("were not saved"), 0);
  EXPECT_THAT(Files::Read(game.DataFolder() / "preferences.json"), HasSubstr("typed during the flood"));
}

// However long another program holds the service, the game's requests are answered as if it were not there.
TEST_F(Http, AnotherProgramCanNeitherHoldUpNorReachTheService) {
  const int port = QUrl(QString::fromStdString(Url(""))).port();
  for (const auto& [kind, connections] : {std::pair{Hostile::Silent, 1000},
                                          {Hostile::OneHeaderLineASecond, 1000},
                                          {Hostile::EndlessBody, 64},
                                          {Hostile::HeaviestRequest, 8}}) {
    const pid_t flood = Harass(port, kind, connections);
    std::this_thread::sleep_for(1s);
    for (int request = 0; request < 5; ++request) {
      const auto start = std::chrono::steady_clock::now();
      EXPECT_EQ(game.Await(Post("/echo")).body, "POST body");
      const auto answered = std::chrono::steady_clock::now() - start;
      EXPECT_LT(answered, 2s) << static_cast<int>(kind) << ": " << answered / 1ms << " ms";
    }
    kill(flood, SIGKILL);
    waitpid(flood, nullptr, 0);
  }
  EXPECT_EQ(game.Web().Requests("/echo/flood").size(), 0u);
  EXPECT_EQ(game.Web().Requests("/UserProfile").size(), 0u);
  EXPECT_EQ(served, 4 * 5);
}

TEST_F(Http, TheKeyGoesToTheLocalServicesAlone) {
  game.Await(Post("/echo"));
  const std::string key = game.Web().Requests("/echo").at(0).Header("Quillory-Local-Key");
  EXPECT_THAT(key, MatchesRegex("[0-9a-f]{32}"));

  // Another server on loopback, as the settings may name one, hears what the game sends it.
  QTcpServer other;
  ASSERT_TRUE(other.listen(QHostAddress::LocalHost));
  QByteArray heard;
  QObject::connect(&other, &QTcpServer::newConnection, [&] {
    QTcpSocket* client = other.nextPendingConnection();
    QObject::connect(client, &QTcpSocket::readyRead, [&heard, client] { heard += client->readAll(); });
  });
  Task<HttpResponse> sent = HttpClient::Instance().Send(
      {.method = HttpMethod::Get, .url = fmt::format("http://127.0.0.1:{}/", other.serverPort())});
  // Frames would wait for the request, which this server never answers.
  for (const QDeadlineTimer deadline(10s); !heard.contains("\r\n\r\n") && !deadline.hasExpired();)
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  EXPECT_TRUE(heard.startsWith("GET / HTTP/1.1\r\n")) << heard.toStdString();
  EXPECT_FALSE(heard.contains(QByteArray::fromStdString(key)));
  EXPECT_FALSE(heard.toLower().contains("quillory-local-key"));
  sent = {};

  EXPECT_THAT(game.log.Text(), Not(HasSubstr(key)));
  for (const auto& entry : std::filesystem::recursive_directory_iterator(game.DataFolder()))
    EXPECT_FALSE(entry.is_regular_file() && Files::Read(entry).contains(key)) << entry;
}

TEST_F(Http, QuittingEndsStalledAndSilentConnections) {
  QTcpSocket silent;
  silent.connectToHost("127.0.0.1", QUrl(QString::fromStdString(Url(""))).port());
  ASSERT_TRUE(silent.waitForConnected());
  game.Web().Stall("/echo");
  Process::Current().Tasks().Spawn(Post("/echo"));
  game.Step();
  game.Quit();
  EXPECT_TRUE(silent.state() == QTcpSocket::UnconnectedState || silent.waitForDisconnected());
  EXPECT_EQ(served, 0);
}

}  // namespace
}  // namespace quillory
