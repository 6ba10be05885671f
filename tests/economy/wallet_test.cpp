/*
 * Checks the hint wallet: its balance, the one-time welcome pack, the queue of changes behind the
 * on-screen counter and the analytics tags of update reasons. Changes enter through
 * CurrencyTransaction and are read back from the hint service that the currency service owns. The
 * counter keeps a start value of its own, which lags behind the balance until the queued changes
 * are read or flushed.
 */
#include <climits>

#include "economy/wallet/currency_service.h"
#include "support/driver.h"

namespace quillory {
namespace {

using enum CurrencyUpdateReason;

class Wallet : public testing::Test {
 protected:
  void Add(int amount) { currencies.CurrencyTransaction(CurrencyType::Hint, amount, Purchase); }

  // The order of these members matters: the driver is built first and destroyed last, and hints
  // refers into currencies.
  Driver game;
  CurrencyService currencies;
  HintCurrencyService& hints = currencies.Hints();
};

TEST_F(Wallet, TheWelcomePackComesOnceEvenWhenItIsSpent) {
  // A transaction of zero does not use up the claim to the welcome pack.
  Add(0);
  currencies.HandleHintWelcomePack();
  EXPECT_EQ(game.Preferences().GetInt("HintTokenAmount"), 6);

  EXPECT_TRUE(hints.SpendToken(6, GameplayUsed));
  currencies.HandleHintWelcomePack();
  EXPECT_FALSE(hints.SpendToken(1, GameplayUsed));
  EXPECT_EQ(game.log.Take("Trying to spend 1 hint when only 0 available"), 1);
}

TEST_F(Wallet, SumsSaturate) {
  // The balance carries over from row to row: INT_MAX plus 5 stays at INT_MAX, INT_MAX plus
  // INT_MIN is exactly -1, and -1 plus INT_MIN stops at INT_MIN.
  for (const auto& [amount, balance] : {std::pair{INT_MAX, INT_MAX}, {5, INT_MAX}, {INT_MIN, -1}, {INT_MIN, INT_MIN}}) {
    Add(amount);
    EXPECT_EQ(hints.TokenAmount(), balance);
  }
}

TEST_F(Wallet, TheCounterReadsQueuedChangesAsOne) {
  EXPECT_EQ(hints.ValueUpdateStart(), 0);
  for (const int amount : {6, -2, 6}) Add(amount);
  EXPECT_EQ(hints.ValueUpdateStart(), 0);
  // The three changes 6, -2 and 6 arrive as one step from 0 to 10, and only this read moves the
  // start value.
  EXPECT_EQ(game.Await(hints.ReadTotalValueUpdate({})), (BalanceChange{0, 10}));
  EXPECT_EQ(hints.ValueUpdateStart(), 10);

  Add(1);
  // Flushing drops the queued 1 and leaves the start at 11. The read then has nothing to take, and
  // cancelling it yields a change from 11 to 11 instead of an exception.
  hints.FlushAmountChangedChanel();
  CancellationSource screen;
  Task<BalanceChange> read = hints.ReadTotalValueUpdate(screen.Token());
  screen.Cancel();
  EXPECT_EQ(read.TakeResult(), (BalanceChange{11, 11}));
}

TEST_F(Wallet, AnUnknownCurrencyChangesNothing) {
  currencies.CurrencyTransaction(CurrencyType{3}, 5, Purchase);
  EXPECT_EQ(game.log.Take("currency type 3"), 2);
  // The hint wallet still counts as new, so the failed transaction has not touched it.
  EXPECT_TRUE(hints.ShouldGiveWelcomePack());
}

TEST_F(Wallet, ReasonsHaveTheirAnalyticsTags) {
  for (const auto& [reason, tag, byUser] : {std::tuple{WelcomePack, "WelcomePack", false},
                                            {InGameRewardedAds, "InGameRewardedVideo", true},
                                            {ShopRewardedAds, "ShopRewardedVideo", true},
                                            {RankReward, "RankReward", false},
                                            {LeagueReward, "LeagueReward", true},
                                            {DebugPanel, "DebugPanel", false},
                                            {CurrencyUpdateReason{10}, "", false}}) {
    EXPECT_EQ(HintUpdateReasonTagHelper::GetTagSting(reason), tag);
    EXPECT_EQ(HintUpdateReasonTagHelper::IsDueToUserAction(reason), byUser) << tag;
  }
  EXPECT_EQ(game.log.Take("should not be tagged"), 2);
  EXPECT_EQ(game.log.Take("Unknown update reason:10Fallback to"), 2);
}

}  // namespace
}  // namespace quillory
