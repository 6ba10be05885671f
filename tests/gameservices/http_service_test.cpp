/*
 * Follows a service call from building the request to reading the answer, against a local web
 * server that the tests script. Call posts an empty JSON object with a user token and turns the
 * envelope's record into a Tally; failures along the way surface as distinct exceptions. The same
 * marker text serves as the token throughout, so that a search of messages and logs shows whether
 * it has leaked. The last test covers the eligibility check that can precede a call and that
 * returns errors as results instead of throwing.
 */
#include "gameservices/http/http_service.h"

#include "gameservices/client_error.h"
#include "gameservices/http/request_tags.h"
#include "gameservices/http/response_base.h"
#include "gameservices/json/json_writer.h"
#include "gameservices/log_helper.h"
#include "support/driver.h"

namespace quillory {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

struct Tally {
  // The count is required, while a missing list is read as an empty one.
  static Tally FromJson(const JsonReader& json) {
    return {json.Get<int>("n"), json.GetOrDefault<std::vector<double>>("l")};
  }

  int count;
  std::vector<double> list;
};

class ServiceCall : public testing::Test {
 protected:
  // Both parameters have defaults, so a test names only what it varies: a token to cancel with, or
  // a user token that cannot be sent.
  Task<Tally> Call(CancellationToken token = {}, const std::string& userToken = "s3cret") {
    const auto request = HttpRequestContext::PostJson(LocalWebServer::Instance().Address() + "/Tally", "{}", 30s,
                                                      AuthenticationHelper::GetUserTokenHeader(userToken));
    return CallServiceAsync<Tally>(HttpServiceBuilder::Build(), request, token);
  }

  Driver game;
};

TEST(RequestContext, EscapesTheQueryAndLetsTheLastHeaderWin) {
  // The JSON content type replaces the caller's, and the second A replaces the first. In the query
  // a space becomes + and a real plus becomes %2B, so the two stay distinguishable.
  const auto request = HttpRequestContext::PostJson(
      "https://h/p", "", 30s, {{"Content-Type", "x"}, {"A", "1"}, {"A", "2"}}, {{"b c", "é&+="}, {"a", "1"}});
  EXPECT_EQ(request.url, "https://h/p?b+c=%C3%A9%26%2B%3D&a=1");
  EXPECT_EQ(request.customHeaders,
            (HttpPairs{{"Content-Type", "application/json"}, {"A", "2"}, {"Accept", "application/json"}}));
  // An address that already has a query is extended with & and not with a second question mark.
  EXPECT_EQ(HttpRequestContext::Post("https://h/p?x=1", "", 30s, {}, {{"a", "1"}}).url, "https://h/p?x=1&a=1");
  // Unlike headers, a repeated query key is refused.
  EXPECT_THROW(HttpRequestContext::Post("https://h", "", 30s, {}, {{"a", "1"}, {"a", "2"}}), std::invalid_argument);
}

TEST(RequestContext, TextFormsShowNoToken) {
  // The quote inside the first token is escaped in the JSON. Masking must run past it, or the rest
  // of the token would remain visible.
  const std::string body = JsonWriter().Add("gid", "g").Add("ut", "s3\"cret").Add("gt", "s3cret").ToString();
  EXPECT_EQ(HttpRequestContext::Post("u", body, 30s, {{"Vantor-UserToken", "s3cret"}}, {{"a", "1"}}).ToString(),
            R"(Method: POST, Url: u?a=1, Body: {"gid":"g","ut":"***","gt":"***"}, Timeout: 00:00:30, )"
            "CustomHeaders: [Vantor-UserToken: ***], CustomQueryString: [a: 1]");
  // This body breaks off inside the token, so the mask has to reach to the end of the text. The
  // cookie header is recognised in lower case too.
  EXPECT_EQ((HttpResponseContext{R"({"qt" : "s3cr)", 200, {{"A", "b"}, {"set-cookie", "s3cret"}}}.ToString()),
            R"(StatusCode: 200, Body: {"qt" : "***, Headers: [{A: b}, {set-cookie: ***}])");
}

TEST(LogTexts, FollowOneForm) {
  // An empty optional leaves nothing after its name. The duration of 26 hours and 1.5 seconds is
  // written as one day, two hours and 1.5 seconds, with seven decimals.
  EXPECT_EQ(LogHelper::Fields("A", true, "B", std::optional<int>(), "C", std::vector{1, 2}, "D", 26h + 1500ms),
            "A: True, B: , C: [{1}, {2}], D: 1.02:00:01.5000000");
  EXPECT_EQ(ClientBundleError<GenericError>::Create(GenericError::ServiceUnavailable).ToString(),
            "Error: ServiceUnavailable (998), InnerException: ");
}

TEST_F(ServiceCall, ReadsTheRecordAndIgnoresUnknownKeys) {
  // A status of 1 marks success, and the record lies under r. The unknown x comes before the
  // wanted keys and must be skipped as a whole.
  game.Web().Answer("/Tally", {200, R"({"s":1,"r":{"x":{},"n":-3,"l":[1,2.5]}})"});
  const Tally tally = game.Await(Call());
  EXPECT_EQ(tally.count, -3);
  EXPECT_EQ(tally.list, (std::vector{1.0, 2.5}));
}

TEST_F(ServiceCall, RefusesAHostileBodyWithoutQuotingIt) {
  const auto record = [](const std::string& text) { return R"({"s":1,"r":)" + text + "}"; };
  // Besides wrong shapes and types, the rows hold numbers just outside their range: 2147483648 is
  // one more than an int can hold, and 1e999 is too large for a double. The last row nests 100,000
  // arrays, which must end in the same exception and not in a stack overflow.
  for (const std::string& body :
       {std::string(), std::string("[]"), std::string(R"({"s":1})"), std::string(R"({"s":"1","r":{"n":1}})"),
        record(R"({"ut":"s3cret)"), record("{}"), record(R"({"n":"s3cret"})"), record(R"({"n":1.5})"),
        record(R"({"n":2147483648})"), record(R"({"n":18446744073709551615})"), record(R"({"n":1,"l":[1e999]})"),
        record(R"({"n":1,"l":[null]})"), record(std::string(100'000, '[') + std::string(100'000, ']'))}) {
    game.Web().Answer("/Tally", {200, body}, 1);
    EXPECT_THAT([&] { game.Await(Call()); }, ThrowsMessage<JsonFormatException>(Not(HasSubstr("s3cret"))))
        << body.substr(0, 60);
  }
}

TEST_F(ServiceCall, AnErrorInTheEnvelopeIsThrownWithItsStatus) {
  // An error status wins even when a readable record comes with it. An envelope without a status
  // counts as status 0 and is an error as well.
  for (const auto& [body, status] : {std::pair{R"({"s":99,"r":{"n":1}})", "UnknownError (99)"}, {"{}", "0 (0)"}}) {
    game.Web().Answer("/Tally", {200, body}, 1);
    EXPECT_THAT([&] { game.Await(Call()); },
                ThrowsMessage<ResponseErrorException>(std::string("Received error from server. Status: ") + status));
  }
}

TEST_F(ServiceCall, EachFailedTransferIsLoggedOnceWithoutItsToken) {
  game.Web().Fail("/Tally", 503, 1);
  EXPECT_THROW(game.Await(Call()), ServiceUnavailableException);
  // The server's answer repeats the token, so the log must not quote this body as it came.
  game.Web().Answer("/Tally", {404, "No such token: s3cret"}, 1);
  EXPECT_THROW(game.Await(Call()), HttpTransferException);
  game.Web().CutConnection("/Tally", 1);
  EXPECT_THROW(game.Await(Call()), HttpTransferException);
  // Recording starts just before the last call. Its token contains a line break that would begin a
  // header of its own, and the empty list of requests shows that the call failed before anything
  // was sent.
  game.Web().Record();
  EXPECT_THROW(game.Await(Call({}, "s3cret\r\nX-Admin: 1")), HttpTransferException);

  EXPECT_THAT(game.Web().Requests(), testing::IsEmpty());
  // One line for each of the four failures: status 503, status 404, the cut connection and the
  // token that could not be sent.
  EXPECT_EQ(game.log.Take("[COMMON_NET_HTTP] "), 4);
  EXPECT_THAT(game.log.Text(), Not(HasSubstr("s3cret")));
}

TEST_F(ServiceCall, AStallEndsByCancellationOrAfterThirtySecondsOfPlay) {
  game.Web().Stall("/Tally");
  const CancellationSource source;
  Task<Tally> cancelled = Call(source.Token());
  Task<Tally> patient = Call();
  game.Advance(29s);
  source.Cancel();
  EXPECT_THROW(cancelled.TakeResult(), OperationCanceledException);

  // Time spent paused does not count towards the timeout. After 29 seconds of play and 10 of pause
  // the call is still waiting, and it ends within the next two seconds of play.
  Process::Current().SetPaused(true);
  game.Advance(10s);
  Process::Current().SetPaused(false);
  game.Step();
  EXPECT_FALSE(patient.IsCompleted());
  EXPECT_THROW(game.Await(std::move(patient), 2s), RequestTimeoutException);
  EXPECT_EQ(game.log.Take("[COMMON_NET_HTTP] "), 2);
}

TEST(EligibilityGate, CallsOnlyForAnEligibleUserAndNeverThrows) {
  const auto outcome = [](GetUserEligibilityFunc isEligible, std::function<int()> work) {
    // The work runs inside a coroutine, so an exception from it comes out when the task is
    // awaited.
    const auto next = [work](CancellationToken) -> Task<ClientResult<int>> { co_return ClientResult<int>::Ok(work()); };
    const auto result = UserEligibilityHelper::TryGetUserEligibilityAndThenAsync(isEligible, next, {}).TakeResult();
    return result.IsOk() ? std::to_string(result.Value()) : result.Error().ToString();
  };
  const auto yes = UserEligibilityHelper::AlwaysEligible;
  const auto no = [](CancellationToken) -> Task<bool> { co_return false; };
  // Has no co_return and is therefore an ordinary function: it throws as soon as it is called,
  // before there is a task to await. The helper has to catch this case too.
  const auto unavailable = [](CancellationToken) -> Task<bool> { throw ServiceUnavailableException(); };
  const auto cancelled = []() -> int { throw OperationCanceledException(); };

  EXPECT_EQ(outcome(yes, [] { return 7; }), "7");
  // The work given here would throw if it ran and the error would be 999, so 997 also proves that
  // it was never started.
  EXPECT_EQ(outcome(no, cancelled),
            "Error: UserNotEligible (997), InnerException: User is not eligible for this feature");
  EXPECT_THAT(outcome(unavailable, cancelled), HasSubstr("(998)"));
  EXPECT_THAT(outcome(yes, cancelled), HasSubstr("(999)"));
}

}  // namespace
}  // namespace quillory
