/*
 * Plays whole grids with advertising switched on, to check where interstitials appear, that the
 * banner leaves the layout alone and what a rewarded video buys. Advertising keeps its state
 * across scene reloads, so the order of the levels played within a test decides the results.
 */
#include "ads/ads_service.h"
#include "economy/wallet/hint_currency_service.h"
#include "support/advertising.h"
#include "support/player.h"

namespace quillory {
namespace {

// Restarts the scene, which advertising outlives, on a grid of that level and solves it.
bool EndsInAnInterstitial(Driver& game, int levelIndex) {
  Player::StartAtLevel(game, levelIndex);
  Stage::Instance().ReloadScene();
  game.Step(2);
  Player::WaitForGrid(game);
  Player::SolveGrid(game);
  const bool shown = game.RunUntil([&] { return IsAdOnScreen(game); }, 5s);
  // Ends the advertisement, so that the next call does not find it still on the screen and take it
  // for its own.
  if (shown) WatchAd(game);
  return shown;
}

TEST(GameplayAds, InterstitialsStartAtTheFourthGridAndKeepTheirDistance) {
  Driver game;
  Player::LaunchAtLevel(game, 1);
  LoadAds(game);
  EXPECT_FALSE(EndsInAnInterstitial(game, 2));
  EXPECT_TRUE(EndsInAnInterstitial(game, 3));
  EXPECT_FALSE(EndsInAnInterstitial(game, 4));
  // The refusal at index 4 comes from the pause after the last interstitial; these 105 s let it
  // run out.
  game.Clock().Advance(105s);
  EXPECT_TRUE(EndsInAnInterstitial(game, 5));
}

TEST(GameplayAds, TheGridDoesNotMoveWhenTheBannerComes) {
  Driver game;
  Player::StartAtLevel(game, 4);
  game.Launch(Stage::MinimumSize);
  ASSERT_TRUE(game.RunUntil([&] { return game.Find<GameplayMenu>(); }));
  // Taken as soon as the menu exists, before the banner arrives, so that the 4 s watch below
  // covers its coming.
  const qreal height = game.Find<GameplayMenu>()->height();
  EXPECT_FALSE(game.RunUntil([&] { return game.Find<GameplayMenu>()->height() != height; }, 4s));
  EXPECT_TRUE(game.Shows("Advertisement placeholder"));
  game.Screenshot("ads-banner");
}

TEST(GameplayAds, WithoutTokensOnlyAVideoWatchedToItsEndBuysAHint) {
  Driver game;
  const GameplayMenu& screen = Player::LaunchAtLevel(game, 4);
  HintCurrencyService::Instance().SetTokenAmount(0, CurrencyUpdateReason::GameplayUsed);
  const auto buysHint = [&](const std::function<void(Driver&)>& goThrough) {
    // Remembered before the tap, because the current square may be another one afterwards. A hint
    // that was bought fixes the letter, which makes this square no longer modifiable.
    const GridPosition square = screen.CurrentLetterPosition();
    game.Tap("hintButton");
    goThrough(game);
    game.Advance(2s);
    EXPECT_TRUE(screen.IsWaitingForAction());
    EXPECT_EQ(HintCurrencyService::Instance().TokenAmount(), 0);
    return !Player::Grid().IsModifiable(square);
  };
  const auto nothingComes = [](Driver& game) { EXPECT_FALSE(game.RunUntil([&] { return IsAdOnScreen(game); }, 1s)); };
  LoadAds(game);

  EXPECT_FALSE(buysHint(CloseAd)) << "skipped";
  // The video already loaded fails to display, and no new one can be filled after it. The next
  // call therefore meets the other case, that none is loaded.
  Mediation().script = {.noFill = {AdFormat::Rewarded}, .failingShows = {AdFormat::Rewarded}};
  EXPECT_FALSE(buysHint(nothingComes)) << "failed to display";
  EXPECT_FALSE(buysHint(nothingComes)) << "none loaded";
  Mediation().script = {};
  game.Await(AdsService::Instance().WaitForAdsAvailable(1s, {}));
  EXPECT_TRUE(buysHint(WatchAd)) << "watched";
  EXPECT_EQ(Mediation().units["quillory-rewarded"].shows.back().placement, "InGame");
}

}  // namespace
}  // namespace quillory
