/*
 * Checks what the league code keeps in preferences and which notification it leaves pending while
 * the player is away. Every test builds its own Driver, acts through the league services, then
 * compares stored text, a service's answer or the list of scheduled notifications. Preference keys
 * and the JSON text are spelled out, so a renamed key or reordered field fails here.
 */
#include "common/preference_service.h"
#include "feedback/notifications/notification_service.h"
#include "leagues/league_manager.h"
#include "leagues/league_notification_scheduler.h"
#include "leagues/records/league_medals_service.h"
#include "leagues/records/player_records.h"
#include "platform/desktop/notification_center.h"
#include "play/model/progress/level_progression.h"
#include "support/driver.h"

namespace quillory {
namespace {

TEST(LeagueRecords, OnlyThePodiumCountsAndMedalsOutlastTheProcess) {
  Driver game;
  // Positions count from zero: the two 0s give two first places and the 2 gives one third place.
  // The 3 and the -1 must add to none of the three counts.
  for (const int position : {0, 2, 0, 3, -1}) LeagueMedalsService::GiveMedalsForRank(position);
  game.RestartProcess();
  EXPECT_EQ(game.Preferences().GetInt("UserLeaderboardMedalsKey_0"), 2);
  EXPECT_EQ(LeagueMedalsService::GetUserLeaderboardMedals(LeagueMedalsType::SecondPlace), 0);
  EXPECT_EQ(LeagueMedalsService::GetUserLeaderboardMedals(LeagueMedalsType::ThirdPlace), 1);
}

TEST(LeagueRecords, TheLastSeenRankComesBackAndADamagedOneReadsAsNone) {
  using namespace PlayerLastSeenRankInfoService;
  Driver game;
  EXPECT_FALSE(GetLastSeenRankInfo().hasValue);
  // The period id is 2^53 + 1, which a double would round to 9007199254740992, so it has to stay
  // an integer on its way through the JSON.
  const auto seen = PlayerRankInfo::Of(9'007'199'254'740'993, 3, 250.5);
  SaveLastSeenRankInfo(seen);
  EXPECT_EQ(game.Preferences().GetString("PlayerLastSeenRankKey"),
            R"({"hasValue":true,"score":250.5,"rank":3,"periodId":9007199254740993})");
  EXPECT_EQ(GetLastSeenRankInfo(), seen);

  game.Preferences().SetString("PlayerLastSeenRankKey", R"({"hasValue":true,"rank":)");
  EXPECT_EQ(GetLastSeenRankInfo(), PlayerRankInfo());
  EXPECT_EQ(game.log.Take("Malformed JSON"), 1);
}

TEST(LeagueNotifications, OneIsPendingWhileThePlayerIsAwayEvenAcrossAChangeOfTheClocks) {
  Driver game;
  PreferenceService::SetNotificationActive(true);
  game.OpenEmptyWindow();
  LeagueNotificationScheduler::Instance();
  const auto& scheduled = NotificationCenter::Instance().Scheduled();

  // The clocks go back in the night between.
  game.Clock().SetNow(Calendar::Parse("2025-10-25T12:00:00"));
  const DateTime end = Calendar::Now() + 24h;
  const DateTime nextStart = end + 3h;
  struct Row {
    int level;
    LeaderboardInfo info;
    int id = 0;
    DateTime due{};
  };
  // An id left at 0 means that nothing may be pending. InGroup schedules the reward at level 20
  // but nothing at level 19.
  const Row rows[] = {{20, {Status::InGroup, {end, 1}, {nextStart}}, NotificationIds::LeagueReward, end},
                      {20, {Status::NotInGroup, {end, 1}, {nextStart}}, NotificationIds::LeagueStart, nextStart},
                      {20, {Status::None}},
                      {20, {Status::Loading}},
                      {19, {Status::InGroup, {end, 1}}}};
  for (const auto& [level, info, id, due] : rows) {
    SCOPED_TRACE(info.ToString());
    LevelProgressionService::SetCurrentLevelIndex(level);
    LeagueManager::Instance().SetInfo(info);
    Process::Current().SetFocus(false);
    ASSERT_EQ(scheduled.size(), id ? 1u : 0u);
    // An hour lost or gained at the clock change would put the difference far outside these five
    // to nine minutes.
    if (id) EXPECT_THAT(scheduled.at(id).fireTime - due, testing::AllOf(testing::Ge(5min), testing::Le(9min)));
    Process::Current().SetFocus(true);
    EXPECT_TRUE(scheduled.empty());
  }
}

}  // namespace
}  // namespace quillory
