/*
 * Checks how long bought or granted benefits last: days without ads, double star time, the star
 * booster and season packs. The tests grant something, move the clock and ask the services again.
 * Spans given in days end at a local midnight, while double star time runs to the minute. One test
 * sets the clock back to see that a far-off end is shortened.
 */
#include "economy/entitlements/stop_ads_service.h"
#include "economy/entitlements/time_double_star_service.h"
#include "economy/entitlements/time_limited_star_booster_service.h"
#include "economy/seasons/season_pack_service.h"
#include "support/driver.h"

namespace quillory {
namespace {

using StopAdsService::IsStopAdsActive;
using enum StopAdsService::StopAdsType;

struct Entitlements : testing::Test {
  Entitlements() { game.OpenEmptyWindow(); }
  void SetNow(std::string_view localTime) { game.Clock().SetNow(Calendar::Parse(localTime)); }

  Driver game;
};

// The hour of the grant does not matter. Thirty days from 1 March end at midnight on 31 March, and
// the second thirty are added to that end, not to 10 March, which gives midnight on 30 April.
TEST_F(Entitlements, DaysWithoutAdsAddUpAndEndAtMidnight) {
  SetNow("2025-03-01T15:00:00");
  TimeLimitedStopAdsService::Instance().AddDays(30);
  SetNow("2025-03-10T09:00:00");
  TimeLimitedStopAdsService::Instance().AddDays(30);

  SetNow("2025-04-29T23:59:00");
  EXPECT_TRUE(IsStopAdsActive(Any));
  // Any covers the timed removal as well, whereas Infinite must stay false for it.
  EXPECT_FALSE(IsStopAdsActive(Infinite));
  SetNow("2025-04-30T00:00:00");
  EXPECT_FALSE(IsStopAdsActive(Any));
}

TEST_F(Entitlements, DoubleStarTimeExtendsWhatIsLeftAndRestartsOnceEnded) {
  TimeDoubleStarService::AddTimeToTimedDoubleStar(5min);
  TimeDoubleStarService::AddTimeToTimedDoubleStar(10min);
  EXPECT_EQ(TimeDoubleStarService::GetRemainingTime(), 15min);

  // Exactly at the end the time is already over.
  game.Clock().Advance(15min);
  EXPECT_FALSE(TimeDoubleStarService::DoubleStarActive());
  game.Clock().Advance(1h);
  EXPECT_EQ(TimeDoubleStarService::GetRemainingTime(), 0min);

  // An hour has passed since the end. Ten new minutes must count from now; added to the old end
  // they would already have run out.
  TimeDoubleStarService::AddTimeToTimedDoubleStar(10min);
  EXPECT_EQ(TimeDoubleStarService::GetRemainingTime(), 10min);
}

// The grants are made in 2026 and the clock then returns to 2025, which would leave them running
// for a year or more. The three counted in days are cut to thirty days from the new date, so to
// midnight on 1 July. Double star time is cut to 24 hours, although 30 minutes were granted.
TEST_F(Entitlements, WhatAClockAYearAheadGrantedLastsNoLongerThanItsSpan) {
  SetNow("2026-06-01T12:00:00");
  TimeDoubleStarService::AddTimeToTimedDoubleStar(30min);
  TimeLimitedStopAdsService::Instance().AddDays(30);
  TimeLimitedStarBoosterService::Instance().AddDays(30);
  ASSERT_TRUE(SeasonPackService::Instance().TryClaimSeasonPack(SeasonsType::Summer));

  SetNow("2025-06-01T12:00:00");
  EXPECT_EQ(TimeDoubleStarService::GetRemainingTime(), 24h);
  const auto end = Calendar::Parse("2025-07-01T00:00:00");
  EXPECT_EQ(TimeLimitedStopAdsService::Instance().GetEndDate(), end);
  EXPECT_EQ(TimeLimitedStarBoosterService::Instance().GetEndDate(), end);
  EXPECT_EQ(SeasonPackService::Instance().TryGetCurrentPackInfo().value().endDate, end);
  // One line for each of the four benefits granted above.
  EXPECT_EQ(game.log.Take("is cut to"), 4);

  SetNow("2025-07-01T00:00:00");
  EXPECT_FALSE(TimeDoubleStarService::DoubleStarActive());
  EXPECT_FALSE(IsStopAdsActive(Any));
  EXPECT_FALSE(TimeLimitedStarBoosterService::Instance().IsActive());
  EXPECT_FALSE(SeasonPackService::Instance().IsPackAlreadyActive());
}

TEST_F(Entitlements, SeasonsTurnAtLocalMidnight) {
  using enum SeasonsType;
  // The pairs sit on both sides of a turn: the last minute of February is winter and the next one
  // is spring. December belongs to the same winter as the following February.
  for (const auto [time, season] : {std::pair{"2025-02-28T23:59:00", Winter},
                                    {"2025-03-01T00:00:00", Spring},
                                    {"2025-06-01T00:00:00", Summer},
                                    {"2025-11-30T23:59:00", Autumn},
                                    {"2025-12-31T12:00:00", Winter}})
    EXPECT_EQ(SeasonService::GetDateSeasonType(Calendar::Parse(time)), season) << time;
}

TEST_F(Entitlements, ASeasonPackLocksOthersAndIsForgottenOnceEnded) {
  SeasonPackService& packs = SeasonPackService::Instance();
  EXPECT_FALSE(packs.TryClaimSeasonPack(SeasonsType::None));
  EXPECT_TRUE(packs.TryClaimSeasonPack(SeasonsType::Summer));
  EXPECT_FALSE(packs.TryClaimSeasonPack(SeasonsType::Autumn));
  // Two refusals, None and Autumn, leave two lines; the successful claim leaves none.
  EXPECT_EQ(game.log.Take("Trying to claim a season pack"), 2);
  // Claimed on 11 June, the pack ends thirty days later at local midnight, written with the summer
  // offset.
  EXPECT_EQ(packs.TryGetCurrentPackInfo().value().ToString(), "Summer - 2025-07-11T00:00:00.0000000+02:00");

  SetNow("2025-07-11T00:01:00");
  // The ended pack is asked for before the keys are checked, and afterwards nothing of it may
  // remain in the preferences.
  EXPECT_FALSE(packs.TryGetCurrentPackInfo());
  EXPECT_FALSE(game.Preferences().HasKey("CurrentSeasonType"));
  EXPECT_FALSE(game.Preferences().HasKey("CurrentSeasonEndTime"));
}

}  // namespace
}  // namespace quillory
