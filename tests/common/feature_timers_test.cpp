/*
 * Checks the timers that limit features by day or by level against a clock set to Paris time.
 * Cooldowns and durations count calendar days and end at local midnight, so the hour of a claim
 * and the change to summer time both affect the remaining time. The timers keep their dates in the
 * preferences under the key given to the constructor; two timers with the same key share their
 * state within a test. Several tests set the clock back or damage the stored text to see how such
 * dates are repaired.
 */
#include "common/feature_timers.h"

#include "play/model/progress/level_progression.h"
#include "support/driver.h"

namespace quillory {
namespace {

class FeatureTimers : public testing::Test {
 protected:
  // The zone is fixed because the expected dates contain its offset and one row depends on its
  // change to summer time.
  FeatureTimers() { game.Clock().SetZone("Europe/Paris"); }
  void At(std::string_view localTime) { game.Clock().SetNow(Calendar::Parse(localTime)); }

  Driver game;
};

TEST_F(FeatureTimers, ADayCooldownEndsAtLocalMidnight) {
  struct Row {
    const char* claimed;
    int days;
    TimeSpan remaining;
  };
  // Noon on the 3rd plus 4 days ends at midnight on the 7th, which is 3.5 days or 84 h. On 30
  // March 23 hours remain on the wall clock, less the one skipped, so 22 h.
  for (const auto& [claimed, days, remaining] :
       {Row{"2025-05-03T23:59:00", 1, 1min}, Row{"2025-05-03T12:00:00", 4, 84h},
        Row{"2025-03-30T01:00:00", 1, 22h}}) {  // The clocks go forward that night.
    FeatureWithDayCooldown feature("Claimed", days, 0);
    // The rows share one key, and the claim of the row before would otherwise still count.
    feature.ResetLastConsumedDate();
    At(claimed);
    feature.Claim();
    EXPECT_EQ(feature.RemainingTimeToNextClaim(), remaining) << claimed;
    EXPECT_FALSE(feature.IsAvailable());
    // Goes exactly to the end: the feature is open at that instant, not just after it.
    game.Clock().SetNow(Calendar::Now() + remaining);
    EXPECT_TRUE(feature.IsAvailable());
  }
}

TEST_F(FeatureTimers, AClaimDuringTheCooldownChangesNothing) {
  // With 2 as the third argument the feature starts out closed although nothing was claimed; the
  // tests that pass 0 find it open.
  FeatureWithDayCooldown feature("Claimed", 4, 2);
  EXPECT_FALSE(feature.IsAvailable());
  At("2025-05-03T12:00:00");
  feature.Claim();
  At("2025-05-04T12:00:00");
  feature.Claim();

  EXPECT_EQ(game.log.Take("Try to claim Claimed when already claimed"), 1);
  // The stored day is still that of the first claim, as midnight with the summer offset, so the
  // refused claim did not prolong the wait.
  EXPECT_EQ(game.Preferences().GetString("Claimed"), "2025-05-03T00:00:00.0000000+02:00");
}

TEST_F(FeatureTimers, DaysAreAddedToARunningEndAndOtherwiseToToday) {
  FeatureWithDayDuration feature("End", 30);
  // On 2 May the end of 11 May is still running and moves to 21 May. By July it has passed, so the
  // 10 days count from 1 July.
  for (const auto& [now, end] : {std::pair{"2025-05-01T15:00:00", "2025-05-11T00:00:00"},
                                 {"2025-05-02T15:00:00", "2025-05-21T00:00:00"},
                                 {"2025-07-01T15:00:00", "2025-07-11T00:00:00"}}) {
    At(now);
    feature.AddDays(10);
    EXPECT_EQ(feature.GetEndDate(), Calendar::Parse(end)) << now;
  }
  // Its very end is over whichever way it is asked.
  At("2025-07-11T00:00:00");
  EXPECT_FALSE(feature.IsActive());
  EXPECT_FALSE(feature.GetEndDate());
}

// The gift rests a day and the special offer four.
TEST_F(FeatureTimers, AClaimLaterThanTodayCountsAsTodayAndStaysTheDayOfTheClaim) {
  for (const auto& [days, reopens] : {std::pair{1, "2025-05-03T00:00:00"}, {4, "2025-05-06T00:00:00"}}) {
    FeatureWithDayCooldown feature("Claimed", days, 0);
    feature.ResetLastConsumedDate();
    At("2025-05-02T12:00:00");
    feature.Claim();
    At("2025-05-01T12:00:00");
    // With the clock a day behind the claim, the wait counts from the present day: 12 h for one
    // day, 84 h for four. The stored day stays 2 May, so once the clock has caught up the feature
    // reopens on the 3rd or the 6th.
    EXPECT_EQ(feature.RemainingTimeToNextClaim(), days * 24h - 12h) << days;
    EXPECT_EQ(game.Preferences().GetString("Claimed"), "2025-05-02T00:00:00.0000000+02:00") << days;

    game.Clock().SetNow(Calendar::Parse(reopens) - 1min);
    EXPECT_FALSE(feature.IsAvailable()) << days;
    At(reopens);
    EXPECT_TRUE(feature.IsAvailable()) << days;
  }
  EXPECT_EQ(game.log.Take("is later than now"), 2);
}

TEST_F(FeatureTimers, AnEndFurtherAheadThanTheSpanIsCutToIt) {
  FeatureWithDayDuration feature("End", 30);
  At("2026-05-01T15:00:00");
  feature.AddDays(30);
  At("2025-05-01T15:00:00");
  EXPECT_EQ(feature.GetEndDate(), Calendar::Parse("2025-05-31T00:00:00"));
  EXPECT_EQ(game.log.Take("lies more than 30 days ahead"), 1);
  // The cut end is stored. If it were cut anew at each reading, it would now lie 30 days ahead
  // again and the feature would still be active.
  At("2025-05-31T00:00:00");
  EXPECT_FALSE(feature.IsActive());
}

TEST_F(FeatureTimers, ADamagedDateCountsAsNone) {
  game.Preferences().SetString("Date", "soon");
  // Without a readable date a cooldown is open and a duration is over, and each logs its own
  // message.
  EXPECT_TRUE(FeatureWithDayCooldown("Date", 1, 0).IsAvailable());
  EXPECT_FALSE(FeatureWithDayDuration("Date", 1).IsActive());
  EXPECT_EQ(game.log.Take("Fail to load Last Claim date"), 1);
  EXPECT_EQ(game.log.Take("Fail to load EndTime date"), 1);
}

TEST_F(FeatureTimers, ALevelCooldownCountsFromTheLevelOfTheClaim) {
  // Opens first at level 9 and stays open until claimed. The claim at 12 closes it up to 12 + 10 =
  // 22.
  FeatureWithCirclingLevelCooldown feature("Next", 10, 9);
  for (const auto& [level, available] : {std::pair{8, false}, {9, true}, {12, true}, {21, false}, {22, true}}) {
    LevelProgressionService::SetCurrentLevelIndex(level);
    EXPECT_EQ(feature.IsAvailable(), available) << level;
    if (level == 12) feature.Claim();
  }
}

}  // namespace
}  // namespace quillory
