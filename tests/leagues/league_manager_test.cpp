/*
 * Runs LeagueManager against a scripted service and a clock the tests move, and checks the status
 * it reaches and the requests it spends on the way. Start, Refresh and Score each step the game on
 * afterwards, so that replies have been handled before Info() is read. A reply has to be scripted
 * before the request that asks for it; after that, Pass brings on the manager's own timed
 * requests. The service's state outlives a restart, which is how the tests check what a player
 * finds again.
 */
#include "leagues/league_manager.h"

#include "leaderboard/leaderboard_fixture.h"
#include "platform/storage/files.h"
#include "platform/text/localization.h"
#include "play/model/progress/level_progression.h"

namespace quillory {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

constexpr const char* StatusPath = "/Leaderboard/GetUserStatus";
constexpr const char* ResultPath = "/Leaderboard/GetLastPeriodResult";

class League : public LeaderboardFixture {
 protected:
  League() {
    game.Web().Record();
    // 20 is the first index at which the league talks to the service; at 19 it stays at
    // WaitForMinLevel.
    LevelProgressionService::SetCurrentLevelIndex(20);
  }

  void Start() {
    game.OpenEmptyWindow();
    Manager().Start();
    game.Step(10);
  }
  void Refresh() {
    Manager().ForceRefresh();
    game.Step(10);
  }
  void Score(int points) {
    EXPECT_TRUE(game.Await(Manager().AddScore(points)));
    game.Step(10);
  }

  static LeagueManager& Manager() { return LeagueManager::Instance(); }
  static const LeaderboardInfo& Info() { return Manager().Info(); }
};

TEST_F(League, APlayerGoesFromTheLevelBeforeTheLeagueThroughAWholePeriod) {
  LevelProgressionService::SetCurrentLevelIndex(19);
  Start();
  EXPECT_EQ(Info().status, Status::WaitForMinLevel);
  EXPECT_THAT(Paths(), IsEmpty());

  // As at the end of a grid, the first score races the first refresh.
  LevelProgressionService::IncrementCurrentLevelIndex();
  Score(100'000);
  EXPECT_EQ(Info().status, Status::InGroup);
  // The score and the refresh both need a user, yet they share one login.
  EXPECT_EQ(Count("/User/Login"), 1u);
  EXPECT_EQ(Manager().DisplayName(),
            fmt::format("Player {}", LeagueManager::GetUserDefaultNumber(Manager().LeagueUserId())));
  EXPECT_EQ(CodeOf(Manager().SetDisplayName("Ada", {})), 0);

  const std::size_t requests = Paths().size();
  const std::int64_t period = Info().currentPeriodData.periodId;
  // Up to the last second of the period no request is made: its end is known from the data already
  // held.
  Pass(Info().currentPeriodData.TimeLeft() - 1s);
  EXPECT_EQ(Paths().size(), requests);
  EXPECT_TRUE(game.RunUntil([] { return Info().status == Status::WaitForResult; }));
  EXPECT_TRUE(game.RunUntil([] { return Info().status == Status::NotInGroup; }));
  EXPECT_EQ(Info().resultPeriodData.value().ToString(),
            fmt::format("SeasonId: 1, PeriodId: {}, Position: 0, Reward: c: 15", period));

  // The service is told that the result was displayed and the manager drops its own copy, so the
  // refresh after the next score brings no result back.
  EXPECT_EQ(CodeOf(LeaderboardWrapper::IndividualLeaderboardService().SetResultDisplayedAsync(1, {})), 0);
  Manager().AcknowledgeResult();
  Score(1);
  EXPECT_EQ(Info().status, Status::InGroup);
  EXPECT_FALSE(Info().resultPeriodData);

  game.RestartProcess();
  Start();
  EXPECT_EQ(Manager().DisplayName(), "Ada");
  EXPECT_EQ(Info().currentPeriodData.periodId, period + 1);
}

TEST_F(League, TheGameStartsItAndANewSceneScoresInItsNewLanguage) {
  game.Launch();
  Score(2);
  Localization::Instance().SelectLocale("fr");
  game.Preferences().SetString("selected-locale", "fr");
  Stage::Instance().ReloadScene();
  game.Step(20);
  // The new language has a season of its own, in which this player has not scored yet; the group
  // of season 1 does not carry over.
  EXPECT_EQ(Info().status, Status::NotInGroup);
  EXPECT_THAT(Manager().DisplayName(), HasSubstr("Joueur"));
  // Nobody waits for this one.
  std::ignore = Manager().AddScore(3);
  game.Step(20);
  EXPECT_EQ(Info().status, Status::InGroup);
  EXPECT_THAT(ScoresSent(), ElementsAre("1:2", "2:3"));
}

TEST_F(League, ErrorsAreRetriedEverMoreSlowlyUntilAForcedRefresh) {
  game.Web().Fail("/Leaderboard/", 503);
  Start();
  EXPECT_EQ(Info().status, Status::ServerMaintenance);
  // Checks both sides of the wait: no request one second early, exactly one when it is over.
  const auto expectWait = [this](std::chrono::seconds wait) {
    const std::size_t before = Count(StatusPath);
    Pass(wait - 1s);
    EXPECT_EQ(Count(StatusPath), before) << wait.count();
    Pass(1s);
    EXPECT_EQ(Count(StatusPath), before + 1) << wait.count();
  };
  // The wait doubles from 60 to 480 seconds; the next doubling, 960, is capped at 600 and stays
  // there.
  for (const auto wait : {60s, 120s, 240s, 480s, 600s, 600s}) expectWait(wait);

  // The status is a number in a good reply, so this one is an error of another kind. The forced
  // refresh puts the wait back to 60 seconds, although it fails too.
  Reply(StatusPath, R"({"us":"all"})");
  Refresh();
  EXPECT_EQ(Info().status, Status::ServiceError);
  game.Web().Restore();
  expectWait(60s);
  EXPECT_EQ(Info().status, Status::NotInGroup);
}

TEST_F(League, ALoginThatFailsLeavesItsReasonInTheLogOnce) {
  struct Row {
    const char* reply;
    const char* reason;
  };
  for (const auto& [reply, reason] :
       {Row{R"({"s":1,"r":{"uid":"u","ut":"to)", "Malformed JSON"}, Row{R"({"s":1,"r":{"uid":"u","ut":["a"]}})", "ut"},
        Row{R"({"s":2,"r":{}})", "Status: GameIdNotFound (2)"}}) {
    game.RestartProcess();
    game.Web().Answer("/User/Login", {200, reply}, 1);
    Start();
    EXPECT_TRUE(Info().IsError()) << reply;
    EXPECT_THAT(game.log.Text(), HasSubstr(reason));
    EXPECT_EQ(game.log.Take("Leaderboard - The player cannot be logged in"), 1) << game.log.Text();
  }
}

TEST_F(League, ANextPeriodWhoseStartHasPassedIsAskedAboutEveryFiveSeconds) {
  const auto always = [this](const char* path, const std::string& record) {
    game.Web().Answer(path, {200, R"({"s":1,"r":)" + record + "}"});
  };
  always(ActiveSeasonsPath, R"({"s":3,"cs":[]})");
  always("/Config/GetNextSeasons",
         R"({"s":1,"ns":[{"id":2,"f":"","tts":0,"lt":1},{"id":1,"f":"lg=en","tts":0,"lt":1}]})");
  Start();
  // Asked at the start and after 5 and 10 seconds: three requests in 12 seconds.
  game.Advance(12s);
  EXPECT_EQ(Info().ToString(), "Status: None, CurrentPeriodData: , NextPeriodData: TimeToStart: 0, ResultPeriodData: ");
  EXPECT_EQ(LastBody("/Config/GetSeason"), R"({"sid":1})");
  EXPECT_EQ(Count(StatusPath), 3u);
}

TEST_F(League, APeriodWithoutAGroupIsAskedAboutAtItsEndAndAtTheNextStart) {
  ReplySeasons(Season(1, 60));
  Start();
  ASSERT_EQ(Info().status, Status::NotInGroup);
  // This answer is first used when the period ends at 60 seconds. It names a next period 30
  // seconds away, so the second request comes at 90.
  ReplySeasons(Season(1, 0, R"({"id":10,"tts":30,"d":60})"));
  struct Row {
    TimeSpan passed;
    Status status;
    // Counted from before the loop, not per row.
    std::size_t requests;
  };
  const std::size_t before = Count(StatusPath);
  for (const auto [passed, status, requests] :
       {Row{59s, Status::NotInGroup, 0}, {1s, Status::None, 1}, {29s, Status::None, 1}, {1s, Status::NotInGroup, 2}}) {
    Pass(passed);
    EXPECT_EQ(Info().status, status) << Info().ToString();
    EXPECT_EQ(Count(StatusPath), before + requests) << Info().ToString();
  }
}

TEST_F(League, AFirstScoreThatTheBacklogDeliversPlacesThePlayer) {
  Start();
  game.Web().Fail(AddScorePath, 503, 1);
  // A false result says that the score has not arrived yet, not that it is lost: the backlog holds
  // it.
  EXPECT_FALSE(game.Await(Manager().AddScore(5)));
  game.Step(10);
  EXPECT_EQ(Info().status, Status::NotInGroup);
  // The backlog is sent again every half minute.
  Pass(30s);
  EXPECT_THAT(ScoresSent(), ElementsAre("1:5", "1:5"));
  EXPECT_EQ(Info().status, Status::InGroup);
}

TEST_F(League, AFirstScoreThatCountedWithoutItsReplyPlacesThePlayerAtItsResend) {
  Start();
  game.log.Allow("[COMMON_NET_HTTP]");
  game.Web().LoseReply(AddScorePath, 1);
  EXPECT_FALSE(game.Await(Manager().AddScore(5)));
  game.Step(10);
  EXPECT_EQ(Info().status, Status::NotInGroup);
  // The service answers the resend with a plain success, as the player is in a group already.
  Pass(30s);
  EXPECT_THAT(ScoresSent(), ElementsAre("1:5", "1:5"));
  EXPECT_EQ(Info().status, Status::InGroup);
}

TEST_F(League, OnlyARealPlaceInTheNewestResultCanWinAMedal) {
  Start();
  const auto line = [](const std::string& userId, int rank, const std::string& reward = "") {
    return JsonWriter().Add("uid", userId).Add("rk", rank).Add("s", 1).Add("rw", reward).ToString();
  };
  const auto ranking = [](const std::string& lines) { return R"({"st":1,"pid":8,"sc":[)" + lines + "]}"; };
  const std::string me = Manager().LeagueUserId();
  // A rank in the reply becomes a position from 0, so rank 2 is position 1. A player the ranking
  // leaves out gets position 3, the first one off the podium, and no reward, even where someone
  // else's line has one. A reward below 0 counts as 0 and is logged.
  const std::pair<std::string, std::string> rows[] = {
      {ranking(line(me, 2, R"({"c":10})") + "," + line("x", 1)), "Position: 1, Reward: c: 10"},
      {ranking(line(me, 1, R"({"c":-5})")), "Position: 0, Reward: c: 0"},
      {ranking(line("x", 1, R"({"c":15})")), "Position: 3, Reward: c: 0"},
      {ranking(""), "Position: 3, Reward: c: 0"},
      {R"({"st":2,"sc":[]})", "none"}};
  for (const auto& [record, shown] : rows) {
    // 5 is the highest of the three seasons with a result, so its result is the one fetched. The
    // other two are marked as displayed without being shown: two marks for each of the five rows,
    // 10 in all.
    Reply(StatusPath, R"({"us":4,"prs":[2,5,3]})");
    Reply(ResultPath, record);
    Refresh();
    EXPECT_THAT(Info().resultPeriodData ? Info().resultPeriodData->ToString() : "none", HasSubstr(shown)) << record;
  }
  EXPECT_EQ(game.log.Take("$.c is not within range"), 1);
  EXPECT_THAT(LastBody(ResultPath), HasSubstr(R"("sid":5)"));
  EXPECT_EQ(Count("/Leaderboard/SetResultDisplayed"), 2 * std::size(rows));

  Reply(StatusPath, R"({"us":12,"prs":[5]})");
  Refresh();
  EXPECT_EQ(Count(ResultPath), std::size(rows)) << "a group that is being computed has no result yet";
}

// Three to fifteen characters are allowed: 32 means too short and 8 too long. Both are decided
// before any request is made, while 998 is the service failing.
TEST_F(League, ANameChangesOnlyWhenItsLengthIsRightAndTheServiceAgrees) {
  Start();
  const std::string before = Manager().DisplayName();
  // Counted as a reader counts them: blanks at the ends, invisible characters and direction marks count for nothing.
  for (const auto& [name, code] : {std::pair{"", 32},
                                   {"éé", 32},
                                   {"   ", 32},
                                   {"a\u200b\u200b", 32},
                                   {" \u202e ab \u2066", 32},
                                   {"😀😀", 32},
                                   {"sixteen letters!", 8},
                                   {"😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀", 8}})
    EXPECT_EQ(CodeOf(Manager().SetDisplayName(name, {})), code) << name;
  EXPECT_EQ(Count("/UserProfile/SetUserName"), 0u);
  game.Web().Fail("/UserProfile/", 503, 1);
  EXPECT_EQ(CodeOf(Manager().SetDisplayName("Ada", {})), 998);
  EXPECT_EQ(Manager().DisplayName(), before);
  // Accented letters and emoji take several bytes each, so a length in bytes would refuse names
  // that fit. The last name loses its blanks and invisible characters before it is shown.
  for (const auto& [typed, shown] : {std::pair{"ééééééééééééééé", "ééééééééééééééé"},
                                     {"😀😀😀😀😀😀😀😀", "😀😀😀😀😀😀😀😀"},
                                     {"  \u202eevil\u200b  ", "evil"}}) {
    EXPECT_EQ(CodeOf(Manager().SetDisplayName(typed, {})), 0) << typed;
    EXPECT_EQ(Manager().DisplayName(), shown);
  }
  game.RestartProcess();
  Start();
  EXPECT_EQ(Manager().DisplayName(), "evil") << "as the service keeps it";
}

TEST(LeagueNames, TheDefaultNumberComesFromTheEndOfTheId) {
  // An empty id still gives a number, so a default name can be built without one.
  for (const auto& [id, number] : {std::pair{"", 1}, {"abc", 6177}, {"abcdefghijklmnopq", 34401}})
    EXPECT_EQ(LeagueManager::GetUserDefaultNumber(id), number) << id;
}

TEST_F(League, TheTokenIsInNoLogLineAndNoFileEvenWhenTheServiceRepeatsIt) {
  Start();
  const std::string userToken = UserServiceBuilder::AuthenticationNetworkService().GetUserToken();
  // The token comes back in an error body, in broken JSON and as a valid JSON string, so that
  // different ways of failing are tried. Each reply is given twice: for the score and for the
  // refresh.
  for (const HttpResponse& reply :
       {HttpResponse{500, userToken}, {200, "{\"" + userToken}, {200, '"' + userToken + '"'}}) {
    game.Web().Answer("/Leaderboard/", reply, 2);
    EXPECT_FALSE(game.Await(Manager().AddScore(1)));
    Refresh();
    EXPECT_TRUE(Info().IsError());
  }
  // Quitting first means that what is written on the way out is searched too.
  game.Quit();
  EXPECT_THAT(game.log.Text(), Not(HasSubstr(userToken)));
  for (const auto& entry : std::filesystem::recursive_directory_iterator(game.DataFolder()))
    if (entry.is_regular_file()) EXPECT_FALSE(Files::Read(entry).contains(userToken)) << entry;
}

}  // namespace
}  // namespace quillory
