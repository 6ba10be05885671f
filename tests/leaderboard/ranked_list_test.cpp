/*
 * Feeds the ranked list controller scripted replies and checks the rows it hands to its callback.
 * The fixture scores first, so the player has a group before the controller is built, and the
 * callback turns each member into a "rank name reward" string. The calls return a code, after
 * which the tests read rows and own. Nothing clears rows between calls, so it gathers what several
 * calls have shown.
 */
#include "leaderboard/leaderboard_fixture.h"
#include "leaderboard/ranked_list/ranked_list_controller.h"

namespace quillory {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* GroupPath = "/Leaderboard/GetCurrentGroup";

class RankedList : public LeaderboardFixture {
 protected:
  RankedList() {
    UserDelegateManager::Instance().getUserDisplayNameIfEmptyFunc =
        [](UserInfo, CancellationToken) static -> Task<std::string> { co_return "Nameless"; };
    EXPECT_EQ(CodeOf(BuildClient().IncreaseScoreAsync(100'000, {})), 0);
    controller.emplace([this](const std::vector<RankedMember>& members, std::optional<int> ownIndex) {
      for (const RankedMember& member : members)
        rows.push_back(fmt::format("{} {} {}", member.rank, member.displayName, member.reward.value_or("nothing")));
      own = ownIndex;
    });
  }

  int ShowGroup() { return CodeOf(controller->PrepareToShowCurrentGroupRankedList(1, 1, {})); }

  std::optional<IndividualLeaderboardRankedListController> controller;
  Texts rows;
  std::optional<int> own;
};

TEST_F(RankedList, EveryMemberGetsANameAndTheRewardOfTheRank) {
  Reply("/Config/GetReward", R"({"id":1,"i":[{"rk":1,"rw":"gold"}]})");
  Reply(GroupPath, R"({"s":1,"gs":[{"uid":"a","s":1,"lp":0},{"uid":"b","s":3,"lp":0},{"uid":"c","s":2,"lp":0}]})");
  Reply("/UserProfile/GetUsersInfo", R"({"u":[{"uid":"a","n":"Ada"},{"uid":"b","n":"Rude","bb":true}]})");
  EXPECT_EQ(ShowGroup(), 0);
  // Sorted by score, b (3) comes before c (2) and a (1), whatever the order of the reply. The "bb"
  // flag makes b show its id in place of its name, and c, missing from the profiles, gets the
  // fallback name.
  EXPECT_THAT(rows, ElementsAre("1 b gold", "2 Nameless nothing", "3 Ada nothing"));
  EXPECT_FALSE(own);
}

TEST_F(RankedList, AFailureIsItsCodeAndShowsNothing) {
  // 4 and 8 come through as they are, while 9 turns into 999.
  for (const auto [status, code] : {std::pair{4, 4}, {8, 8}, {9, 999}}) {
    Reply(GroupPath, fmt::format(R"({{"s":{}}})", status));
    EXPECT_EQ(ShowGroup(), code) << status;
  }
  Reply("/Config/GetReward", R"({"id":1,"i":[{"rk":1},{"rk":1}]})");
  EXPECT_EQ(ShowGroup(), 999);
  game.Web().Fail("/UserProfile", 503);
  EXPECT_EQ(ShowGroup(), 998);
  EXPECT_THAT(rows, IsEmpty());
}

TEST_F(RankedList, AFinishedPeriodShowsItsFinalRanking) {
  // The call answers 2 while the period still runs; 73 hours later it has ended.
  EXPECT_EQ(CodeOf(controller->PrepareToShowLastPeriodResultRankedList(1, {})), 2);
  Pass(73h);
  EXPECT_EQ(CodeOf(controller->PrepareToShowLastPeriodResultRankedList(1, {})), 0);
  ASSERT_EQ(rows.size(), 30u);
  EXPECT_EQ(rows.front(), R"(1 Nameless {"c":15})");
  // The index counts from 0, although the row shows rank 1.
  EXPECT_EQ(own, 0);
}

}  // namespace
}  // namespace quillory
