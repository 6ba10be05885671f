/*
 * Pins how ranking points turn into a rung, the next rung and the list of unlocked rungs. Most
 * tests swap in a three-rung ladder whose last rung repeats every cycle of points, while the last
 * one reads the shipped configuration. Points are set through RankingPointService, and the
 * ladder's calls without an argument work from that stored value.
 */
#include <climits>

#include "leagues/rank/point_base_ranking_service.h"
#include "platform/storage/assets.h"
#include "support/driver.h"

namespace quillory {
namespace {

using enum Rank;

class RankLadder : public testing::Test {
 protected:
  RankLadder() { game.OpenEmptyWindow(); }

  void LoadShortLadder(int cycle = 50) {
    Assets::Instance().Override(Assets::ConfigPath("PointRankingConfig"), R"({"orderdRankConfigsList": {
      "OrderdRankConfigs": [{"rank": 0, "RankIndex": 1, "point": 0, "hintReward": 0},
                            {"rank": 2, "RankIndex": 2, "point": 10, "hintReward": 2},
                            {"rank": 9, "RankIndex": 1, "point": 100, "hintReward": 9}],
      "ClycleHintReward": 5, "RankCyclePoint": )" + std::to_string(cycle) + "}}");
    ladder.LoadRankingConfig();
  }

  // Declared before the ladder, so the Driver is built first and destroyed last.
  Driver game;
  PointBaseRankingService ladder;
};

TEST_F(RankLadder, PointsGiveTheRungReachedAndTheNextOne) {
  LoadShortLadder();
  struct Row {
    int points;
    PointRankConfig reached;
    PointRankConfig next;
    std::size_t unlocked;
  };
  // Below the first threshold the first rung is both reached and next. Past 100 the rungs repeat
  // every 50 points: 250 is (250 - 100) / 50 = 3 cycles on, so Legend 4, with 3 + 3 = 6 rungs
  // unlocked. At exactly 100 the reward is the listed 9; from 101 it is the cycle's 5.
  for (const auto& [points, reached, next, unlocked] : {
           Row{-1, {Bronze, 1, 0, 0}, {Bronze, 1, 0, 0}, 1},
           Row{9, {Bronze, 1, 0, 0}, {Gold, 2, 10, 2}, 1},
           Row{10, {Gold, 2, 10, 2}, {Legend, 1, 100, 9}, 2},
           Row{100, {Legend, 1, 100, 9}, {Legend, 2, 150, 5}, 3},
           Row{101, {Legend, 1, 100, 5}, {Legend, 2, 150, 5}, 3},
           Row{250, {Legend, 4, 250, 5}, {Legend, 5, 300, 5}, 6},
       }) {
    RankingPointService::SetRankingPoint(points);
    EXPECT_EQ(ladder.GetCurrentRank(), reached) << points;
    EXPECT_EQ(ladder.GetNextRank(), next) << points;
    EXPECT_EQ(ladder.GetAllUnlockedRanks().size(), unlocked) << points;
    EXPECT_EQ(ladder.GetAllUnlockedRanks().back().RankIndex, reached.RankIndex) << points;
  }
}

TEST_F(RankLadder, PointsAndThresholdsSaturate) {
  LoadShortLadder();
  RankingPointService::SetRankingPoint(INT_MAX - 1);
  RankingPointService::AddRankingPoint(10);
  EXPECT_EQ(game.Preferences().GetInt("RankingPoint"), INT_MAX);
  // The next threshold would be 100 + 42,949,671 * 50 = 2,147,483,650, three more than an int can
  // hold.
  EXPECT_EQ(ladder.GetNextRank().point, INT_MAX);
  const std::vector<PointRankConfig> unlocked = ladder.GetAllUnlockedRanks();
  // The three listed rungs plus 10,000 repeated ones: the list is capped, as it would otherwise
  // run to some 42.9 million entries, yet it must still end at the current rank.
  EXPECT_EQ(unlocked.size(), 10'003u);
  EXPECT_EQ(unlocked.back(), ladder.GetCurrentRank());
}

TEST_F(RankLadder, ALadderWithoutAPositiveCycleIsRefused) {
  EXPECT_THROW(LoadShortLadder(0), std::runtime_error);
  EXPECT_FALSE(ladder.Loaded());
  EXPECT_EQ(ladder.GetRank(500), PointRankConfig{});
  EXPECT_EQ(ladder.GetNextRank(500), PointRankConfig{});
}

TEST_F(RankLadder, NoGainCanSkipARungOfTheShippedLadder) {
  constexpr int LargestGain = 10;
  ladder.LoadRankingConfig();
  RankingPointService::SetRankingPoint(5000);
  const std::vector<PointRankConfig> rungs = ladder.GetAllUnlockedRanks();

  EXPECT_EQ(rungs.front().point, 0);
  std::set<std::string> names{RankHelper::GetRankName(rungs[0].rank, rungs[0].RankIndex)};
  for (std::size_t i = 1; i < rungs.size(); ++i) {
    // With gaps of at least 10, a gain of up to 10 crosses one threshold at most, so no rung's
    // reward is passed over.
    EXPECT_GE(rungs[i].point - rungs[i - 1].point, LargestGain) << rungs[i].ToString();
    EXPECT_TRUE(names.insert(RankHelper::GetRankName(rungs[i].rank, rungs[i].RankIndex)).second);
  }
  EXPECT_THAT(names, testing::IsSupersetOf({"Bronze_1", "Legend_1", "Legend_2"}));
}

}  // namespace
}  // namespace quillory
