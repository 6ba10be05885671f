/*
 * Tests the leaderboard client against the local service: what it sends, how long it remembers a
 * season, how it ranks players and which code each failure becomes. Most service calls first need
 * a season, which the client fetches for the player's filters and then keeps, so the order of
 * calls and the movement of the clock decide which requests are sent. CodeOf reduces a result to a
 * number, with 0 for success.
 */
#include "leaderboard/leaderboard_fixture.h"

namespace quillory {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;
using testing::IsEmpty;

using LeaderboardClient = LeaderboardFixture;

TEST_F(LeaderboardClient, EveryRequestIsExactOnTheWire) {
  LeaderboardService& service = BuildClient();
  auto& network = LeaderboardServiceBuilder::LeaderboardNetworkService();
  // Sends two requests, one for the active seasons and one for the score. Season 1 is then
  // remembered, which is why the later calls that name no season send "sid":1 without asking for
  // it again.
  EXPECT_EQ(CodeOf(service.IncreaseScoreAsync(2.5, {})), 0);
  EXPECT_EQ(CodeOf(service.GetNextSeasonInfoAsync(LeaderboardType::Team, {})), 2);
  EXPECT_EQ(CodeOf(service.GetSeasonInfoAsync(3, {})), 0);
  EXPECT_EQ(game.Await(network.GetRewardConfigurationAsync(gameId, 1, {})).rewardItems.size(), 30u);
  EXPECT_EQ(CodeOf(service.GetCurrentGroupUserInfoAsync({})), 0);
  EXPECT_EQ(CodeOf(service.GetUserStatusAsync(std::nullopt, {})), 0);
  // Called on the network service directly, a missing season stays missing: neither the body nor
  // the query names one, unlike the call above, where the client fills in season 1.
  game.Await(network.GetUserStatusAsync(gameId, std::nullopt, {}));
  EXPECT_EQ(CodeOf(service.GetLastPeriodResultAsync(4, {})), 0);
  EXPECT_EQ(CodeOf(service.SetResultDisplayedAsync(4, {})), 3);

  struct Row {
    std::string path, seasonTag, body;
  };
  // Left without its closing brace, so that each row can add its own fields.
  const std::string gid = R"({"gid":")" + gameId + '"';
  const Row rows[] = {{"/Config/GetActiveSeasons", "", gid + R"(,"lt":1})"},
                      {"/Leaderboard/AddScore", "&tag_season_id=1", gid + R"(,"sid":1,"s":2.5})"},
                      {"/Config/GetNextSeasons", "", gid + R"(,"lt":2})"},
                      {"/Config/GetSeason", "&tag_season_id=3", R"({"sid":3})"},
                      {"/Config/GetReward", "", R"({"rcid":1})"},
                      {"/Leaderboard/GetCurrentGroup", "&tag_season_id=1", gid + R"(,"sid":1})"},
                      {"/Leaderboard/GetUserStatus", "&tag_season_id=1", gid + R"(,"sid":1})"},
                      {"/Leaderboard/GetUserStatus", "", gid + "}"},
                      {"/Leaderboard/GetLastPeriodResult", "&tag_season_id=4", gid + R"(,"sid":4})"},
                      {"/Leaderboard/SetResultDisplayed", "&tag_season_id=4", gid + R"(,"sid":4})"}};
  const auto requests = game.Web().Requests();
  // An assertion that stops the test, because the loop below would otherwise index past the end of
  // a shorter list.
  ASSERT_EQ(requests.size(), std::size(rows) + 1) << "one login, then one request a row";
  const std::string userToken = UserServiceBuilder::AuthenticationNetworkService().GetUserToken();
  // Starts at 1 to pass over the login, which is request 0.
  for (std::size_t index = 1; const auto& [path, seasonTag, body] : rows) {
    const ServedRequest& request = requests[index++];
    EXPECT_EQ(request.path, path);
    EXPECT_EQ(request.query, "tag_game_id=" + gameId + seasonTag) << path;
    EXPECT_EQ(request.body, body);
    EXPECT_EQ(request.Header("gameservices-leaderboard-version"), "3.0.0-preview1") << path;
    // Requests under /Config/ are sent without the user token; those under /Leaderboard/ must
    // carry it.
    EXPECT_EQ(request.Header("Vantor-UserToken"), path.starts_with("/Config/") ? "" : userToken) << path;
  }
}

TEST_F(LeaderboardClient, TheSeasonIsRememberedAndCountsDownUntilOneOfItsTimesRunsOut) {
  LeaderboardService& service = BuildClient();
  const auto read = [&] { return game.Await(service.GetCurrentSeasonInfoAsync(Individual, {})).Value(); };
  // The running period has 100 s left. Of the next periods, 1 and 2 tie at 200 s, and the one
  // listed first is taken, although 3 stands before both.
  ReplySeasons(Season(7, 100, R"({"id":3,"tts":300,"d":1},{"id":1,"tts":200,"d":1,"rid":4},{"id":2,"tts":200,"d":1})"));
  // Begun before the first read is awaited, so both calls overlap. They must share one request,
  // since only one reply with season 7 is queued.
  auto alongside = service.GetCurrentSeasonInfoAsync(Individual, {});
  EXPECT_EQ(read().nextPeriod->id, 1);
  EXPECT_EQ(game.Await(std::move(alongside)).Value().season.id, 7);

  Pass(30s);
  const GetCurrentSeasonInfoResult later = read();
  // Remaining times are counted down from the reply without a new request: 100 - 30 = 70 and 200 -
  // 30 = 170. A reward id of 0 in the reply is read as no reward.
  EXPECT_EQ(later.currentPeriod->remainingTime, 70s);
  EXPECT_EQ(later.currentPeriod->rewardId, std::nullopt);
  EXPECT_EQ(later.nextPeriod->timeToStart, 170s);
  EXPECT_EQ(Count(ActiveSeasonsPath), 1u);

  // 30 + 70 s use up the period's 100 s, so the season is asked for again and the local service's
  // own season 1 arrives.
  Pass(70s);
  EXPECT_EQ(read().season.id, 1);
  // At 599 s season 1 is still remembered, and at 600 s it is requested again.
  Pass(599s);
  read();
  EXPECT_EQ(Count(ActiveSeasonsPath), 2u);
  Pass(1s);
  read();
  EXPECT_EQ(Count(ActiveSeasonsPath), 3u);
}

TEST_F(LeaderboardClient, AScoreFollowsAChangeOfLanguageAtOnce) {
  LeaderboardService& service = BuildClient();
  game.Await(service.IncreaseScoreAsync(3, {}));
  // The filters are read at each call, so the remembered season no longer fits and another is
  // fetched, although no time has passed.
  language = "de";
  game.Await(service.IncreaseScoreAsync(4, {}));
  language = "xx";
  EXPECT_THAT(game.Await(service.IncreaseScoreAsync(5, {})).Error().ToString(),
              HasSubstr("Could not get all seasons, Error: NoActiveSeason (3)"));
  // The third score is not sent, because no season was found for it.
  EXPECT_THAT(ScoresSent(), ElementsAre("1:3", "3:4"));
}

TEST_F(LeaderboardClient, AScoreGoesToEverySeasonOnceAndOnlyTheFirstDecides) {
  LeaderboardService& service = BuildClient();
  // Season 1 is listed twice but gets the score once. A score of 0 is valid and is sent.
  ReplySeasons(Season(1) + "," + Season(77) + "," + Season(1));
  EXPECT_EQ(game.Await(service.IncreaseScoreAsync(0, {})).Value().scoreStatus, SetScoreStatus::NewGroup);
  EXPECT_THAT(ScoresSent(), ElementsAre("1:0", "77:0"));

  // A negative score is refused before anything is sent, so the count stays at 2.
  EXPECT_EQ(CodeOf(service.IncreaseScoreAsync(-1, {})), 999);
  EXPECT_EQ(Count(AddScorePath), 2u);
  // The reply serves one request, the one for the first season, and its refusal fails the whole
  // call.
  Reply(AddScorePath, R"({"ss":5,"ns":0})");
  EXPECT_THAT(game.Await(service.IncreaseScoreAsync(1, {})).Error().ToString(),
              HasSubstr("Score was not updated for individual season 1"));
}

TEST_F(LeaderboardClient, RankingsAreOrderedAndATieGoesToTheLaterPlay) {
  LeaderboardService& service = BuildClient();
  const std::string me = game.Await(UserWrapper::UserService().GetUserIdAsync({})).Value();
  // Ordered by score and then by the later play, "best" is first, "same" and the player tie on
  // both, and "early" is last. A full tie keeps the order of the reply, so the player is third.
  Reply("/Leaderboard/GetCurrentGroup",
        R"({"s":1,"gs":[{"uid":"early","s":100,"lp":5},{"uid":"same","s":100,"lp":9},{"uid":")" + me +
            R"(","s":100,"lp":9},{"uid":"best","s":120,"lp":1}]})");
  EXPECT_EQ(game.Await(service.GetCurrentGroupUserInfoAsync({})).Value().ToString(), "Rank: 3, Score: 100");

  // The scores arrive out of order and are sorted by their rank. A null reward is accepted.
  Reply("/Leaderboard/GetLastPeriodResult",
        R"({"st":1,"pid":1,"sc":[{"uid":"b","rk":2,"s":1},{"uid":"a","rk":1,"s":2,"rw":null}]})");
  EXPECT_THAT(game.Await(service.GetLastPeriodResultAsync(1, {})).Value().scores,
              ElementsAre(Field(&RankedScore::userId, "a"), Field(&RankedScore::userId, "b")));
}

TEST_F(LeaderboardClient, RefusalsKeepTheirCodesAndHostileRepliesEndAsErrors) {
  LeaderboardService& service = BuildClient();
  const std::string group = "/Leaderboard/GetCurrentGroup";
  const auto seasons = [](int status, const std::string& list) {
    return fmt::format(R"({{"s":{},"cs":[{}]}})", status, list);
  };
  struct Row {
    std::string path, record;
    int code;
  };
  // Codes 1, 2, 4 and 8 are refusals that the client knows; whatever it cannot read or does not
  // know becomes 999. 4294967297 is 2^32 + 1 and would turn into 1 if cut to 32 bits, the huge
  // `tts` does not fit a time span, and 1e999 does not fit a double. Even a status 998 from the
  // service gives 999, so it cannot pass for the client's own 998.
  const Row rows[] = {{ActiveSeasonsPath, seasons(2, Season(1)), 1},
                      {ActiveSeasonsPath, seasons(1, ""), 2},
                      {ActiveSeasonsPath, seasons(1, Season(1, 0)), 8},
                      {ActiveSeasonsPath, seasons(7, Season(1)), 999},
                      {ActiveSeasonsPath, seasons(1, Season(1, 5, R"({"id":1,"d":1,"tts":9223372036854775807})")), 999},
                      {ActiveSeasonsPath, seasons(1, R"({"sid":4294967297})"), 999},
                      {ActiveSeasonsPath, R"({"s":1})", 999},
                      {ActiveSeasonsPath, "null", 999},
                      {group, R"({"s":4})", 4},
                      {group, R"({"s":0})", 999},
                      {group, R"({"s":998})", 999},
                      {group, R"({"s":"1","gs":[]})", 999},
                      {group, R"({"s":1,"gs":[]})", 999},
                      {group, R"({"s":1,"gs":[{"uid":"x","s":1e999,"lp":1}]})", 999},
                      {group, R"({"s":1,"gs":[{"uid":)", 999}};
  for (const auto& [path, record, code] : rows) {
    // Eleven minutes outlast the ten for which a season is remembered, so each row asks for the
    // seasons again. Without this, the rows for that path would never be read.
    Pass(11min);
    Reply(path, record);
    EXPECT_EQ(CodeOf(service.GetCurrentGroupUserInfoAsync({})), code) << record;
  }
  // An ordinary answer again: no score was sent in this test, so the call gives 7 where it gives 0
  // after a score.
  EXPECT_EQ(CodeOf(service.GetCurrentGroupUserInfoAsync({})), 7) << "the client is none the worse";
}

TEST_F(LeaderboardClient, TroubleOnTheWayBecomesOneOfTheSharedCodes) {
  bool eligible = false;
  LeaderboardDelegateManager::Instance().getLeaderboardUserEligibilityFunc = [&](CancellationToken) {
    // The answer is passed as a parameter because a coroutine keeps its parameters but not the
    // captures of its lambda, which is gone by the time the task runs. `eligible` is read at each
    // call, so changing it later takes effect.
    return [](bool answer) -> Task<bool> { co_return answer; }(eligible);
  };
  LeaderboardService& service = BuildClient();
  // The unknown type throws from the call itself, before there is a task to await.
  EXPECT_THROW(std::ignore = service.GetCurrentSeasonInfoAsync(LeaderboardType{3}, {}), std::out_of_range);
  // Eligibility is checked before anything else, so not even a login is sent.
  EXPECT_EQ(CodeOf(service.GetUserStatusAsync(1, {})), 997);
  EXPECT_THAT(Paths(), IsEmpty());

  eligible = true;
  // A 503 gives 998 both at the login and at the seasons, while a cut connection and a request
  // that is never answered give 999.
  game.Web().Fail("/User/Login", 503, 1);
  EXPECT_EQ(CodeOf(service.GetUserStatusAsync(1, {})), 998);
  game.Web().Fail(ActiveSeasonsPath, 503, 1);
  EXPECT_EQ(CodeOf(service.GetUserStatusAsync(std::nullopt, {})), 998);
  game.Web().CutConnection("/Leaderboard/", 1);
  EXPECT_EQ(CodeOf(service.GetUserStatusAsync(1, {})), 999);
  game.Web().Stall("/Leaderboard/", 1);
  EXPECT_EQ(CodeOf(service.GetUserStatusAsync(1, {})), 999);
  EXPECT_EQ(CodeOf(service.GetUserStatusAsync(1, {})), 0);
}

TEST_F(LeaderboardClient, AStatusRequestThatGivesUpWaitingLeavesTheTurnWithItsHolder) {
  LeaderboardService& service = BuildClient();
  // Logs in beforehand, so that only the status requests are in play below.
  game.Await(UserWrapper::UserService().GetUserIdAsync({}));
  game.Web().Stall("/Leaderboard/", 1);
  const CancellationSource impatience;
  // The first call holds the turn while its request stalls; the other two wait behind it.
  auto first = service.GetUserStatusAsync(1, {});
  auto second = service.GetUserStatusAsync(2, impatience.Token());
  auto third = service.GetUserStatusAsync(3, {});
  impatience.Cancel();
  EXPECT_EQ(CodeOf(std::move(second)), 999);
  game.Step(5);
  // Still one request after five frames: the second call gave up its place in the queue, not the
  // turn, so the third must not start while the first is running.
  EXPECT_EQ(Count("/Leaderboard/"), 1u);

  game.Web().Restore();
  EXPECT_EQ(CodeOf(std::move(first)), 0);
  EXPECT_EQ(CodeOf(std::move(third)), 0);
}

}  // namespace
}  // namespace quillory
