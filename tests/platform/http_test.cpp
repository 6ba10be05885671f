#include <openssl/pem.h>

#include <QSslKey>
#include <QSslServer>
#include <QTcpSocket>

#include "platform/http/http_client.h"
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
