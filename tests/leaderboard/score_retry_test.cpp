#include "leaderboard/leaderboard_fixture.h"
#include "platform/storage/files.h"

namespace quillory {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class ScoreRetry : public LeaderboardFixture {
 protected:
  ScoreRetry() { LogIn(); }

  void LogIn() {
    BuildClient();
    userId = game.Await(UserWrapper::UserService().GetUserIdAsync({})).Value();
    game.Step(10);
  }
  void Restart() {
    game.RestartProcess();
    LogIn();
  }

  static LeaderboardNetworkService& Network() { return LeaderboardServiceBuilder::LeaderboardNetworkService(); }

  // Leaves the score waiting for each of the seasons.
  void LoseScore(double score, std::vector<int> seasons) {
    // The first season's failure ends the call, so for seasons 1, 2 and 3 and a score of 4 just
    // "1:4" is sent.
    game.Web().Fail(AddScorePath, 503, 1);
    EXPECT_THROW(game.Await(Network().AddScoreAsync(gameId, std::move(seasons), score, {})), std::exception);
  }

  std::string userId;
};

TEST_F(ScoreRetry, ScoresOfAnOutageArriveOnceAndSummedAfterARestart) {
  auto& service = LeaderboardWrapper::IndividualLeaderboardService();
  EXPECT_EQ(CodeOf(service.IncreaseScoreAsync(1, {})), 0);
  game.Web().Fail("/", 503);
  EXPECT_EQ(CodeOf(service.IncreaseScoreAsync(10, {})), 998);
  game.Web().CutConnection("/");
  EXPECT_EQ(CodeOf(service.IncreaseScoreAsync(15, {})), 999);
  EXPECT_THAT(Files::Read(game.DataFolder() / "vantor-cache/prod/add-score-retry-info.json"), Not(HasSubstr(userId)));
  // The game is closed while a retry hangs.
  game.Web().Stall("/");
  Pass(30s);
  EXPECT_EQ(game.Web().StalledCount(), 1);

  Restart();
  Pass(30s);
  // The lost 10 and 15 travel as one 25; with the 1 that arrived at first the total is 26.
  EXPECT_THAT(ScoresSent(), ElementsAre("1:25"));
  Restart();
  EXPECT_THAT(ScoresSent(), IsEmpty());
  EXPECT_EQ(game.Await(Network().GetUserStatusAsync(gameId, 1, {})).score, 26);
}

// The game stops at the write of the score, at the write that hands it to the backlog, or not at all.
TEST_F(ScoreRetry, ARecordedScoreArrivesOnceWhicheverWriteAKillStopsAt) {
  const auto scoreThere = [this] { return game.Await(Network().GetUserStatusAsync(gameId, 1, {})).score; };
  // With 1 the write of RecordScore itself throws, so nothing is kept and nothing is gained. With
  // 2 that write succeeds and the next one throws, so the score is still on record and arrives
  // after the restart.
  for (const auto [kill, gained] : {std::pair{1, 0}, {2, 2}, {0, 2}}) {
    SCOPED_TRACE(kill);
    const double before = scoreThere();
    int writes = 0;
    game.Preferences().writing = [&writes, kill](const std::string&) {
      if (kill > 0 && ++writes >= kill) throw std::runtime_error("killed");
    };
    auto& service = LeaderboardWrapper::IndividualLeaderboardService();
    service.RecordScore(2);
    if (kill != 1) std::ignore = game.Await(service.SendRecordedScoreAsync({}));
    Restart();
    Pass(30s);
    Pass(30s);
    EXPECT_EQ(scoreThere() - before, gained);
    game.log.Take("killed");
  }
}

TEST_F(ScoreRetry, ARefusedScoreIsDroppedAndAnUndeliveredOneComesBackEveryHalfMinute) {
  LoseScore(4, {1, 2, 3});
  game.Web().Answer(AddScorePath, {200, R"({"s":3,"r":null})"}, 1);
  game.Web().Fail(AddScorePath, 503, 1);
  Pass(29s);
  EXPECT_THAT(ScoresSent(), ElementsAre("1:4"));
  for (const TimeSpan span : {1s, 30s, 30s}) Pass(span);
  // The 503 leaves season 1 waiting, so it comes back. The score answered with status 3 does not:
  // seasons 2 and 3 appear once each.
  EXPECT_THAT(ScoresSent(), ElementsAre("1:4", "1:4", "2:4", "3:4", "1:4"));
}

TEST_F(ScoreRetry, ACancellationKeepsWhatWasNeverSent) {
  const auto cancelUnderWay = [this](auto start) {
    const CancellationSource source;
    game.Web().Stall(AddScorePath, 1);
    auto task = SuppressCancellation(Discard(start(source.Token())));
    // The request has to be under way before the cancel, or nothing would have been sent.
    game.Step();
    source.Cancel();
    game.Await(std::move(task));
  };
  cancelUnderWay([this](CancellationToken token) { return Network().AddScoreAsync(gameId, {1, 2, 3, 4}, 5, token); });
  cancelUnderWay([](CancellationToken token) { return Network().RetryFailedAddScores(token); });
  // The call stops at season 1 and the retry at season 2. Both were under way when cancelled and
  // may have counted, so neither is sent again; 3 and 4 wait for the restart.
  EXPECT_THAT(ScoresSent(), ElementsAre("1:5", "2:5"));

  Restart();
  EXPECT_THAT(ScoresSent(), ElementsAre("3:5", "4:5"));
}

TEST_F(ScoreRetry, ScoresWaitForTheirOwnerAndForThreeDays) {
  LoseScore(4, {1});
  game.RestartProcess();
  Reply("/User/Login", R"({"uid":"someone else","ut":"their token"})");
  LogIn();
  ASSERT_EQ(userId, "someone else");
  EXPECT_THAT(ScoresSent(), IsEmpty());
  Restart();
  EXPECT_THAT(ScoresSent(), ElementsAre("1:4"));

  LoseScore(5, {1});
  // An hour past the three days for which a score is kept.
  game.Clock().Advance(73h);
  Restart();
  EXPECT_THAT(ScoresSent(), IsEmpty());
}

TEST_F(ScoreRetry, TeamScoresLeftOnDiskAreSentAtTheLogin) {
  game.RestartProcess();
  // Put on disk before the login, which is what sends them. Scores are summed per team: red gets 1
  // + 1.5 = 2.5 in one request and blue's 8 goes out in another, which makes two.
  Cache<AddTeamScoreInfo>(AddTeamScoreRetryCacheConfig(ServiceEnvironment::Production), IoServiceProvider::ForCaches())
      .SetRange({{"a", gameId, "red", 2, userId, 1},
                 {"b", gameId, "blue", 2, userId, 8},
                 {"c", gameId, "red", 2, userId, 1.5}});
  LogIn();
  const auto requests = game.Web().Requests("/TeamLeaderboard/AddTeamScore");
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[0].body, R"({"gid":")" + gameId + R"(","sid":2,"tid":"red","s":2.5})");
}

}  // namespace
}  // namespace quillory
