#include <netinet/in.h>
#include <netinet/tcp.h>
#include <openssl/pem.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <QSslKey>
#include <QSslServer>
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

// The listening socket on the port, found among the process's descriptors.
int ListeningSocket(int port) {
  for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
    const int descriptor = std::stoi(entry.path().filename());
    sockaddr_in address{};
    socklen_t size = sizeof address;
    int listening = 0;
    socklen_t flagSize = sizeof listening;
    if (getsockname(descriptor, reinterpret_cast<sockaddr*>(&address), &size) == 0 && address.sin_family == AF_INET &&
        ntohs(address.sin_port) == port &&
        getsockopt(descriptor, SOL_SOCKET, SO_ACCEPTCONN, &listening, &flagSize) == 0 && listening)
      return descriptor;
  }
  return -1;
}

// The connections that wait for the listener to accept them, and the most that the kernel lets wait.
std::pair<int, int> Queue(int listener) {
  tcp_info info{};
  socklen_t size = sizeof info;
  getsockopt(listener, IPPROTO_TCP, TCP_INFO, &info, &size);
  return {static_cast<int>(info.tcpi_unacked), static_cast<int>(info.tcpi_sacked)};
}

bool QueueIsFull(int listener) {
  const auto [waiting, most] = Queue(listener);
  return waiting >= most;
}

// Another program on the machine that opens connections to the listener's port one after the other and holds them
// until it is killed. Each sends a whole request, so that the service holds the connections too.
pid_t HoldConnections(int listener, int port, int count) {
  const pid_t child = fork();
  if (child != 0) return child;
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  const sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
  constexpr std::string_view Request = "POST /echo/flood HTTP/1.1\r\nContent-Length: 0\r\n\r\n";
  for (int connection = 0; connection < count; ++connection) {
    // The kernel would drop a connection and try it again only seconds later.
    for (int wait = 0; wait < 100 && Queue(listener).first > 0; ++wait) usleep(1000);
    const int client = socket(AF_INET, SOCK_STREAM, 0);
    if (connect(client, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0)
      send(client, Request.data(), Request.size(), 0);
  }
  pause();
  _exit(0);
}

// Polls for a minute at most.
bool HoldsForASecond(const std::function<bool()>& condition) {
  for (int held = 0, polls = 0; polls < 600; ++polls) {
    std::this_thread::sleep_for(100ms);
    held = condition() ? held + 1 : 0;
    if (held == 10) return true;
  }
  return false;
}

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
  const int listener = ListeningSocket(port);
  game.Web().Stall("/echo/flood");
  const pid_t flood = HoldConnections(listener, port, 2 * Headroom);
  rlimit limit{};
  getrlimit(RLIMIT_NOFILE, &limit);
  const rlimit tight{static_cast<rlim_t>(OpenDescriptors() + Headroom), limit.rlim_max};
  setrlimit(RLIMIT_NOFILE, &tight);
  // The service has taken what it will once the kernel keeps the other connections waiting.
  EXPECT_TRUE(HoldsForASecond([listener] { return QueueIsFull(listener); }));

  EXPECT_LT(game.Web().StalledCount(), Headroom / 2);
  game.Preferences().SetString("InGameSave", "typed during the flood");
  game.Preferences().Save();
  setrlimit(RLIMIT_NOFILE, &limit);
  kill(flood, SIGKILL);
  waitpid(flood, nullptr, 0);
  EXPECT_EQ(game.log.Take("were not saved"), 0);
  EXPECT_THAT(Files::Read(game.DataFolder() / "preferences.json"), HasSubstr("typed during the flood"));
  game.Web().Restore();
  EXPECT_EQ(game.Await(Post("/echo")).body, "POST body");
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
