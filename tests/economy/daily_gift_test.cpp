/*
 * Plays the daily gift against a clock that the tests set by hand. A visit opens the popup, closes
 * it and reports the hints gained, while the service's saved date and streak carry over from one
 * visit to the next. Most tests switch notifications off first, which leaves the reminders out of
 * the visit; one test goes through them on purpose.
 */
#include "common/preference_service.h"
#include "economy/economy_game.h"
#include "economy/entitlements/time_double_star_service.h"
#include "economy/gift/daily_reward_five_days_popup.h"
#include "economy/gift/daily_reward_popup.h"
#include "platform/desktop/notification_center.h"
#include "support/fake_desktop.h"
#include "support/kill_points.h"

namespace quillory {
namespace {

struct DailyGift : EconomyGame {
  DailyGift() {
    game.OpenEmptyWindow();
    SetLevel(2);
    Gifts().LoadDailyRewardConfig();
  }

  static DailyRewardService& Gifts() { return DailyRewardService::Instance(); }

  // Hands back the task still running, so that the caller can act on the popup. The three seconds
  // also let a popup that closes itself finish, which the last test relies on.
  Task<> Open() {
    Task<> shown = DailyRewardPopup::ShowDailyRewardPopup({});
    game.Advance(3s);
    return shown;
  }

  // Opens the popup and closes it again; the result is the hints gained.
  int Visit() {
    // Read before the popup opens, so that the difference holds the gift whether it is credited on
    // opening or on closing.
    const int before = Balance();
    Task<> shown = Open();
    // The celebration has to be left through its own button before the gift's close button can be
    // used.
    if (game.Find<DailyRewardFiveDaysPopup>()) {
      ++celebrations;
      game.Tap("continueButton");
    }
    TapOnceOpen("closeButton");
    game.Await(std::move(shown));
    return Balance() - before;
  }

  // A running total for the whole test, not for one visit.
  int celebrations = 0;
};

// Days are counted by calendar date, not by hours passed. One minute is enough from 23:59 to
// 00:00, while the last row comes 48 hours and 58 minutes after the gift of 26 October and still
// continues the streak. The gift grows to five hints and stays there on the sixth day; skipping 3
// April brings it back to one. The celebrations column is the total so far.
TEST_F(DailyGift, TheStreakGrowsAcrossMidnightsAndClockChangesAndRestartsAfterAMissedDay) {
  PreferenceService::SetNotificationActive(false);
  struct Row {
    const char* time;
    int hints, streak, celebrations;
    bool doubleStar;
  };
  // 30 March has 23 hours and 26 October 25.
  for (const Row row : {Row{"03-28T23:59", 1, 1, 0, false},
                        {"03-29T00:00", 2, 2, 0, false},
                        {"03-29T23:58", 0, 2, 0, false},
                        {"03-30T00:10", 3, 3, 0, false},
                        {"03-31T00:00", 4, 4, 0, false},
                        {"04-01T23:00", 5, 5, 1, true},
                        {"04-02T12:00", 5, 6, 1, true},
                        {"04-04T00:00", 1, 1, 1, false},
                        {"10-26T00:00", 1, 1, 1, false},
                        {"10-26T23:30", 0, 1, 1, false},
                        {"10-27T23:58", 2, 2, 1, false}}) {
    SCOPED_TRACE(row.time);
    SetNow(fmt::format("2025-{}:00", row.time));
    EXPECT_EQ(Visit(), row.hints);
    EXPECT_EQ(Gifts().GetSavedSuccessiveDays(), row.streak);
    EXPECT_EQ(celebrations, row.celebrations);
    EXPECT_EQ(TimeDoubleStarService::DoubleStarActive(), row.doubleStar);
  }
}

// The visit on the earlier date neither pays nor disturbs what is saved: 3 May still counts as the
// second day and gives 2.
TEST_F(DailyGift, AClockSetBackAndForwardAgainGivesNoSecondGift) {
  PreferenceService::SetNotificationActive(false);
  for (const auto [time, hints] :
       {std::pair{"05-02T10:00", 1}, {"05-01T10:00", 0}, {"05-02T10:00", 0}, {"05-02T23:59", 0}, {"05-03T00:00", 2}}) {
    SetNow(fmt::format("2025-{}:00", time));
    EXPECT_EQ(Visit(), hints) << time;
  }
}

TEST_F(DailyGift, AKillAtAnyWriteOfAClaimLeavesTheGiftWholeOrUnclaimed) {
  PreferenceService::SetNotificationActive(false);
  // Four days done, the last of them yesterday, make this claim the fifth, which also grants
  // double star time. All four keys below are therefore part of it.
  Gifts().SetLastConsumedDate(Calendar::Now() - 24h);
  Gifts().SetSuccessiveDays(4);
  KillPoints kills(game);
  EXPECT_EQ(Visit(), 5);
  kills.ExpectEachWholeOrNotBegun({"LastClaimed", "SuccessiveDays", "HintTokenAmount", "TimedDoubleStar"});
}

// Simply adding a day to -3 would give -2; the claim must start at 1 instead.
TEST_F(DailyGift, ANegativeStreakCountsAsNone) {
  PreferenceService::SetNotificationActive(false);
  Gifts().SetLastConsumedDate(Calendar::Now() - 24h);
  Gifts().SetSuccessiveDays(-3);
  EXPECT_EQ(Visit(), 1);
  EXPECT_EQ(Gifts().GetSavedSuccessiveDays(), 1);
}

TEST_F(DailyGift, RemindersAreOfferedOnceAndComeAtEightTheNextMorning) {
  Task<> shown = Open();
  game.Tap("faqButton");
  EXPECT_EQ(FakeDesktop::Instance().openedLinks.size(), 1U);
  game.PressBack();
  TapOnceOpen("acceptButton");
  game.Await(std::move(shown));
  // The test's clock starts on 11 June 2025, so the next morning is the 12th.
  EXPECT_EQ(NotificationCenter::Instance().Scheduled().at(1).fireTime, Calendar::Parse("2025-06-12T08:00:00"));

  // Switching notifications off must also withdraw what is already scheduled. The visit after it
  // falls on the same day and gains nothing.
  PreferenceService::SetNotificationActive(false);
  EXPECT_EQ(Visit(), 0);
  EXPECT_TRUE(NotificationCenter::Instance().Scheduled().empty());
}

TEST_F(DailyGift, WithoutItsDaysNoGiftIsAvailableAndThePopupClosesItself) {
  // The fixture has already loaded a good configuration; the restart comes first so that the
  // broken one is read afresh.
  game.RestartProcess();
  Assets::Instance().Override(Assets::ConfigPath("DailyRewardDaysConfig"), "{");
  game.OpenEmptyWindow();
  EXPECT_ANY_THROW(Gifts().LoadDailyRewardConfig());
  EXPECT_FALSE(Gifts().IsAvailable());
  // Nobody taps anything here, so the task can be complete only if the popup ended by itself.
  EXPECT_TRUE(Open().IsCompleted());
}

}  // namespace
}  // namespace quillory
