/*
 * Drives the login flow against the local service and judges it by the requests served, the status
 * events raised, the log and the files left behind. Scripted sign-in wrappers stand in for the
 * Google, Apple and Facebook dialogs. A test builds the client with Start or RestartAs before it
 * calls LogIn, because those two also attach the listeners that fill `statuses` and `logins`. Both
 * lists start empty with each start, so the expectations cover one run of the process at a time.
 */
#include "gameservices/team/team_service.h"
#include "gameservices/user_client_fixture.h"
#include "platform/storage/files.h"

namespace quillory {
namespace {

using testing::HasSubstr;

// Tests plant and read the stored login type directly under this key, so it must match the key
// that the client uses.
constexpr const char* TypeKey = "_VANTOR_LEADERBOARD_CLIENT_BUNDLE_LAST_LOGIN_TYPE";

// Fails each attempt with the next of its errors, and succeeds when they run out.
struct ScriptedGoogle : IGoogleSignInWrapper {
  Task<GoogleSignInWrapperResponse> QuickLoginAsync(CancellationToken) override { return Attempt('Q'); }
  Task<GoogleSignInWrapperResponse> LoginAsync(CancellationToken) override { return Attempt('L'); }
  Task<GoogleSignInWrapperResponse> LegacyLoginAsync(CancellationToken) override { return Attempt('O'); }

  // The letter is added before the size is compared, so attempt n takes errors[n - 1], whichever
  // method it came through. With two errors, attempts 1 and 2 fail and attempt 3 succeeds.
  Task<GoogleSignInWrapperResponse> Attempt(char name) {
    attempts += name;
    if (attempts.size() > errors.size()) co_return {.success = true, .googleToken = "s3cret"};
    co_return {.errorCode = errors[attempts.size() - 1]};
  }

  std::vector<GoogleSignInError> errors;
  std::string attempts;
};

// LoginAsync sets `authorized`, so one object handed to two starts still reports the user as
// authorized in the second. Logout throws, which shows how the client copes with a provider that
// fails while signing out.
struct ScriptedApple : IAppleSignInWrapper {
  Event<std::string>& CredentialsRevokedEvent() override { return onRevoked; }
  Task<AppleSignInWrapperAuthorizeState> GetAuthorizationStateAsync(CancellationToken) override {
    co_return {.isAuthorized = authorized};
  }
  Task<AppleSignInWrapperLoginResponse> QuickLoginAsync(CancellationToken) override { co_return {}; }
  Task<AppleSignInWrapperLoginResponse> LoginAsync(CancellationToken) override {
    authorized = true;
    co_return {.isLoggedIn = true, .appleToken = "s3cret"};
  }
  void Logout() override { throw std::runtime_error("Out of order"); }

  Event<std::string> onRevoked;
  bool authorized = false;
};

struct WillingFacebook : IFacebookWrapper {
  Task<FacebookWrapperResponse> LoginAsync(CancellationToken) override {
    co_return {.success = true, .facebookToken = "s3cret"};
  }
};

class UserLogin : public UserClientFixture {
 protected:
  // The lists are cleared after Build and the listeners attached last, so nothing raised while the
  // client is being built is counted.
  void Start(SignInWrappers signIn = {}) {
    Build(std::move(signIn));
    statuses.clear();
    logins = 0;
    onStatus = UserWrapper::LoginService().UserAuthenticationStatusEvent().Subscribe(
        [this](const UserAuthenticationStatus& status) { statuses.push_back(status); });
    onLogin = Session().UserAuthenticatedEvent().Subscribe([this] { ++logins; });
  }

  // The type is written after the old process ends and before the new client is built, so the
  // client finds it as if an earlier run had stored it. It is written as a raw number, which lets
  // a test plant values that name no login type.
  void RestartAs(LoginType type, SignInWrappers signIn = {}) {
    game.RestartProcess();
    game.Preferences().SetInt(TypeKey, std::to_underlying(type));
    Start(std::move(signIn));
  }

  // Returns the task without awaiting it, so a test can hold several attempts open at once.
  static Task<> LogIn(CancellationToken token = {}) {
    return UserWrapper::InternalLoginService().LoginIfNeededAsync(token);
  }
  static IAuthenticationNetworkService& Session() { return UserServiceBuilder::AuthenticationNetworkService(); }

  std::vector<UserAuthenticationStatus> statuses;
  int logins = 0;
  Subscription onStatus;
  Subscription onLogin;
};

TEST_F(UserLogin, CallersShareOneGuestLoginPerStart) {
  Start();
  // Both calls begin before either is awaited, so they overlap and must share one request. The
  // third call comes after the login is done and must send nothing.
  game.Await(WhenAll(LogIn(), LogIn()));
  game.Await(LogIn());

  ASSERT_EQ(Paths(), Texts{"/User/Login"});
  const ServedRequest request = game.Web().Requests().front();
  // The device id fills two fields, `ugid` and `did`, hence the repeated {1}.
  EXPECT_EQ(request.body, fmt::format(R"({{"gid":"{0}","ugid":"{1}","did":"{1}"}})", gameId, deviceId));
  EXPECT_EQ(request.query, "tag_game_id=" + gameId);
  EXPECT_EQ(request.Header("gameservices-user-version"), "3.0.0-preview1");
  const std::string userId = Session().GetUserId();
  EXPECT_EQ(statuses, (std::vector<UserAuthenticationStatus>{{true, userId}}));
  EXPECT_EQ(logins, 1);

  RestartAs(LoginType::Guest);
  game.Await(LogIn());
  // Build starts a new recording, so this single path belongs to the second start. A guest without
  // a token lifetime logs in again but comes back as the same user.
  EXPECT_EQ(Paths(), Texts{"/User/Login"});
  EXPECT_EQ(Session().GetUserId(), userId);
}

TEST_F(UserLogin, TheTokenOutlastsARestartButIsInNoLogOrPlainFile) {
  Start();
  game.Await(LogIn());
  const std::string token = Session().GetUserToken();
  RestartAs(LoginType::Guest);
  // The token can be read before any login of the new run, while the user id is only available
  // once this run has logged in.
  EXPECT_EQ(Session().GetUserToken(), token);
  EXPECT_THROW(Session().GetUserId(), UserNotAuthenticatedException);

  EXPECT_THAT(game.log.Text(), Not(HasSubstr(token)));
  // The token outlived the restart, so it was stored somewhere; this looks for its plain text in
  // each regular file of the data folder. Directories are ruled out first, because && then skips
  // the read.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(game.DataFolder()))
    EXPECT_FALSE(entry.is_regular_file() && Files::Read(entry).contains(token)) << entry;
}

TEST_F(UserLogin, AReplyWithoutAUserOrASoundTokenLogsNobodyIn) {
  Start();
  // The records lack a token, lack a user id, and hold a token with a line break. In the raw
  // string \r\n is a JSON escape, so it turns into real control characters when the reply is
  // parsed, and those cannot go into a request header.
  for (const char* record : {R"({"ut":"t"})", R"({"uid":"u"})", R"({"uid":"u","ut":"t\r\nX: y"})"}) {
    Reply("/User/Login", record);
    EXPECT_THROW(game.Await(LogIn()), std::invalid_argument) << record;
  }
  EXPECT_EQ(game.log.Take("The login reply is refused: it has no user id"), 1);
  // Two of the three records end here: the one without a token and the one with the line break.
  EXPECT_EQ(game.log.Take("The login reply is refused: its token is empty or holds a control character"), 2);
  EXPECT_EQ(logins, 0);
  // Each failed attempt raises one default status, so listeners learn of the failure although
  // `logins` stays at 0.
  EXPECT_EQ(statuses, std::vector<UserAuthenticationStatus>(3));
  EXPECT_FALSE(std::filesystem::exists(game.DataFolder() / "vantor-cache/prod/user-token-info.json"));
}

TEST_F(UserLogin, OnlyTheOwnerOfAnAttemptResetsIt) {
  Start();
  game.Web().Stall("/User/Login");
  const CancellationSource ownerSource;
  const CancellationSource waiterSource;
  // The first caller owns the attempt and the other two wait for it.
  Task<> owner = LogIn(ownerSource.Token());
  Task<> waiter = LogIn(waiterSource.Token());
  Task<> successor = LogIn();
  waiterSource.Cancel();
  game.Step(3);
  // A waiter that is cancelled leaves alone: it gets its exception, but the shared request goes on
  // and no status is raised. TakeResult needs a finished task, hence the frames stepped before it.
  EXPECT_THROW(waiter.TakeResult(), OperationCanceledException);
  EXPECT_EQ(Paths().size(), 1);
  EXPECT_THAT(statuses, testing::IsEmpty());

  ownerSource.Cancel();
  // Cancelling the owner ends the attempt within the Cancel call itself, as no frame has been
  // stepped yet when the failed status is seen.
  EXPECT_EQ(statuses, std::vector<UserAuthenticationStatus>(1));
  EXPECT_EQ(game.log.Take("[COMMON_NET_HTTP]"), 1);
  game.Step();
  game.Web().Restore();
  // The successor was waiting on the cancelled attempt but had not been cancelled itself, so it
  // goes on to log in rather than fail with the owner.
  game.Await(std::move(successor));
  EXPECT_EQ(logins, 1);
}

TEST_F(UserLogin, ATokenWithALifetimeServesUntilItExpiresOrIsRefused) {
  // Runs one launch of the app up to its login and returns the paths it asked for. The lifetime is
  // set again after each restart and before the client is built. A refusal is queued for one quick
  // login only.
  const auto coldStart = [this](bool refused) {
    game.RestartProcess();
    UserDelegateManager::Instance().getUserTokenCacheLifetimeFunc = [] { return 24h; };
    Start();
    if (refused) Reply("/Login/QuickLogin", R"({"s":2})");
    game.Await(LogIn());
    return Paths();
  };
  EXPECT_EQ(coldStart(false), Texts{"/User/Login"});
  EXPECT_EQ(coldStart(false), Texts{"/Login/QuickLogin"});
  EXPECT_EQ(LastBody("/Login/QuickLogin"),
            fmt::format(R"({{"gid":"{}","ut":"{}","lt":1,"did":"{}"}})", gameId, Session().GetUserToken(), deviceId));
  // A refused quick login does not fail the call: the full login follows within the same LogIn and
  // stores a new token.
  EXPECT_EQ(coldStart(true), (Texts{"/Login/QuickLogin", "/User/Login"}));
  EXPECT_EQ(game.log.Take("[TryQuickLoginAsync] Server error while quick logging user, response=Status: Ko"), 1);
  // Moving the clock by the whole lifetime is enough to expire the token, so the next start skips
  // the quick login altogether.
  game.Clock().Advance(24h);
  EXPECT_EQ(coldStart(false), Texts{"/User/Login"});
}

TEST_F(UserLogin, AStoredTypeThatCannotServeBecomesTheGuests) {
  // No sign-in wrappers are passed, so the provider types 2 to 4 fail with one logged exception
  // each, while -3, 0 and 5 fall to the guest login without one. The comparison gives 1 or 0,
  // which is the expected number of log lines.
  for (const int stored : {-3, 0, 2, 3, 4, 5}) {
    RestartAs(static_cast<LoginType>(stored));
    game.Await(LogIn());
    EXPECT_EQ(Paths(), Texts{"/User/Login"});
    EXPECT_EQ(game.Preferences().GetInt(TypeKey), 1);
    EXPECT_EQ(game.log.Take("LoginAsync] Exception="), stored >= 2 && stored <= 4) << stored;
  }
}

TEST_F(UserLogin, GoogleIsAskedAgainOnlyWhereThatCanHelp) {
  using enum GoogleSignInError;
  struct Row {
    std::vector<GoogleSignInError> errors;
    const char* attempts;
    LoginType outcome;
  };
  // The letters show how far each row gets. With {None, NoCredential}, Q fails, L fails with
  // NoCredential, and O then succeeds, so the user is Google's. With {Unknown, None}, L fails with
  // None, which ends the attempts before O and leaves the guest login. Cancelled ends them
  // straight after Q.
  for (const Row& row : {Row{{}, "Q", LoginType::Google},
                         {{Cancelled}, "Q", LoginType::Guest},
                         {{Unknown, None}, "QL", LoginType::Guest},
                         {{None, NoCredential}, "QLO", LoginType::Google},
                         {{Unknown, Interrupted, Unknown}, "QLO", LoginType::Guest}}) {
    const auto google = std::make_shared<ScriptedGoogle>();
    google->errors = row.errors;
    RestartAs(LoginType::Google, {.google = google});
    Reply("/Login/GoogleLogin", R"({"uid":"u","ut":"t","s":1,"lt":1})");
    game.Await(LogIn());
    EXPECT_EQ(google->attempts, row.attempts);
    // at() throws if no status was raised, where an index would read past the end.
    EXPECT_EQ(statuses.at(0).lastLoginType, row.outcome) << row.attempts;
  }
}

TEST_F(UserLogin, ARefusedProviderLoginCountsForNothing) {
  RestartAs(LoginType::Facebook, {.facebook = std::make_shared<WillingFacebook>()});
  // The user id and token are well formed, so only the status 2 makes this a refusal. The link
  // types are flags: 5 is 4 + 1, which the log line below spells out as Google and Facebook.
  Reply("/Login/FacebookLogin", R"({"uid":"u","ut":"s3cret","s":2,"lt":5})");
  game.Await(LogIn());
  EXPECT_EQ(LastBody("/Login/FacebookLogin"),
            fmt::format(R"({{"gid":"{}","ft":"s3cret","did":"{}"}})", gameId, deviceId));
  // The one login counted is the guest login that follows the refusal.
  EXPECT_EQ(logins, 1);
  EXPECT_EQ(game.log.Take("[GAME_SERVICES_USER] [TryFacebookLoginAsync] Server error while logging Facebook user, "
                          "response=UserId: u, Status: InvalidToken, LinkTypes: Google, Facebook"),
            1);
  // The same text serves as Facebook's token and as the token in the reply, so one search covers
  // both.
  EXPECT_THAT(game.log.Text(), Not(HasSubstr("s3cret")));
}

TEST_F(UserLogin, AnAppleUserStaysUntilTheCredentialsAreRevoked) {
  // One object serves both starts, so the authorization given in the first is still there in the
  // second.
  const auto apple = std::make_shared<ScriptedApple>();
  const UserAuthenticationStatus signedIn{true, "u", LinkTypes::Apple, LoginType::Apple};
  RestartAs(LoginType::Apple, {.apple = apple});
  Reply("/Login/AppleLogin", R"({"uid":"u","ut":"t","qt":"q","s":1,"lt":2})");
  game.Await(LogIn());
  EXPECT_EQ(statuses, std::vector{signedIn});

  RestartAs(LoginType::Apple, {.apple = apple});
  Reply("/Login/QuickLogin", R"({"s":1,"uid":"u"})");
  game.Await(LogIn());
  // The token is the one stored from the first login. The 3 here is the login type, a different
  // numbering from the 2 in the login reply, which is a set of link types.
  EXPECT_THAT(LastBody("/Login/QuickLogin"), HasSubstr(R"("ut":"t","lt":3)"));
  apple->onRevoked.Invoke("revoked");
  // The default status arrives during Invoke, with no frame stepped in between.
  EXPECT_EQ(statuses, (std::vector<UserAuthenticationStatus>{signedIn, {}}));
  EXPECT_THROW(Session().GetUserToken(), UserNotAuthenticatedException);
  // The exception from Logout is logged and does not keep the user signed in.
  EXPECT_EQ(game.log.Take("result=revoked, exception=Out of order"), 1);
}

TEST_F(UserLogin, TheClientsAreBuiltOnceAndInOrder) {
  const IoService& io = IoServiceProvider::ForCaches();
  // The team client needs the user client first. The failed build leaves nothing behind, so asking
  // for the team service afterwards still throws.
  EXPECT_THAT([&] { TeamServiceBuilder::Build(ServiceEnvironment::Production, io); },
              testing::ThrowsMessage<std::logic_error>("UserService is not initialized"));
  EXPECT_THROW(TeamWrapper::TeamService(), std::logic_error);

  const IUserService* users = &Build();
  const TeamService* teams = &TeamServiceBuilder::Build(ServiceEnvironment::Production, io);
  // A second Build returns the existing client and disregards the other environment passed to it.
  EXPECT_EQ(&UserServiceBuilder::Build(ServiceEnvironment::Staging, io), users);
  EXPECT_EQ(&TeamServiceBuilder::Build(ServiceEnvironment::Staging, io), teams);
}

}  // namespace
}  // namespace quillory
