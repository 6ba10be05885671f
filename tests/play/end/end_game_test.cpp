/*
 * Plays grids to their end and follows what the end screen does with the result: stars, rungs,
 * rewards, videos, league scores and the way to the next grid. The fixture prepares levels and
 * preferences, StartAt launches the game with a chosen level and score, and FinishGrid solves the
 * grid and waits for the screen. From there the tests move time forward and compare what is shown
 * with what is stored. Several also look at the individual writes to the preferences, because the
 * game can be killed between any two of them.
 */
#include <nlohmann/json.hpp>

#include "ads/ads_service.h"
#include "economy/entitlements/stop_ads_service.h"
#include "economy/entitlements/time_double_star_service.h"
#include "economy/entitlements/time_limited_star_booster_service.h"
#include "economy/wallet/currency_service.h"
#include "leagues/rank/point_rank_popup.h"
#include "leagues/rank/ranking_point_service.h"
#include "leagues/records/player_records.h"
#include "platform/storage/files.h"
#include "play/end/end_game_menu.h"
#include "play/model/grid_provider.h"
#include "play/model/progress/in_game_save.h"
#include "play/model/progress/level_progression.h"
#include "support/advertising.h"
#include "support/kill_points.h"
#include "support/levels.h"
#include "support/player.h"
#include "ui/dark_mode_manager.h"

namespace quillory {
namespace {

using LevelProgressionService::GetCurrentLevelIndex;
using RankingPointService::RankingPoint;

constexpr const char* AddScorePath = "/Leaderboard/AddScore";

// Every grid is worth two stars, and the second rung lies at ten points.
class EndGame : public testing::Test {
 protected:
  EndGame() {
    TestLevels::UseEverywhere();
    // Nothing may come between a grid and this screen.
    InfiniteStopAdsService::SetStopAdsPurchased(true);
    // Puts both offers far beyond the levels played here.
    for (const char* offer : {"FirstBuyOfferNextAvailableLevel", "SeasonPackNextPresentationLevel"})
      game.Preferences().SetInt(offer, 1000);
    game.Web().Record();
  }

  // The index counts from zero, so 1 is the second level. The points are stored before the launch,
  // so the game starts with them.
  void StartAt(int levelIndex, int points = 0) {
    game.Preferences().SetInt("RankingPoint", points);
    Player::LaunchAtLevel(game, levelIndex);
    LoadAds(game);
  }

  // Returns one second after the screen is found, while its opening may still be running; tests
  // that need the final state advance further.
  void FinishGrid() {
    Player::SolveGrid(game);
    game.WaitFor<EndGameMenu>();
    game.Advance(1s);
  }

  void PlayNextGrid() {
    game.Tap("nextLevelButton");
    Player::WaitForGrid(game);
    FinishGrid();
  }

  void Collect() {
    game.WaitFor<PointRankPopup>();
    game.Tap("collectButton");
    game.Advance(3s);
  }

  // Find looks only once, so this keeps running frames until the object turns up or the driver
  // gives up.
  bool Eventually(const QString& objectName) {
    return game.RunUntil([&] { return game.Find(objectName) != nullptr; });
  }

  Driver game;
};

TEST_F(EndGame, ShowsTheResultAndLeadsToTheNextGridByButtonOrByItself) {
  StartAt(1);
  // A wrong word, which becomes the single "Mistake" on the end screen. The next grid is solved
  // without one and shows the plural, as English does for zero.
  Player::Type(game, "CAR");
  // Stopped first so that the running timer cannot add to the 65 seconds, which must appear as
  // 1:05.
  Player::Grid().Timer().StopTimer();
  game.Step();
  Player::Grid().Timer().SetTimerSecond(65);
  FinishGrid();
  game.Screenshot("end");

  for (const char* text : {"2 stars", "Easy", "1:05", "1", "Mistake", "2 / 10", "Bronze 1", "Bronze 2", "Level 3"})
    EXPECT_TRUE(game.FindText(text)) << text;
  EXPECT_EQ(GetCurrentLevelIndex(), 2);

  PlayNextGrid();
  EXPECT_EQ(game.log.Take("timer is running"), 0);
  EXPECT_TRUE(game.FindText("4 / 10"));
  EXPECT_TRUE(game.FindText("Mistakes"));
  // With the second spent in FinishGrid this makes nine, at which the screen must still be there;
  // it then has to leave by itself within three more.
  game.Advance(8s);
  EXPECT_TRUE(game.Find<EndGameMenu>());
  game.WaitFor<GameplayMenu>(3s);
  EXPECT_FALSE(game.Find<EndGameMenu>());
  EXPECT_EQ(Player::Grid().GridId(), "T3_0");
}

TEST_F(EndGame, AGridSavedFinishedShowsTheSavedTimeToTheSecond) {
  Player::StartAtLevel(game, 1);
  GridProvider provider;
  provider.LoadGridFromLevelDesign(1);
  // Validating both words makes the saved grid a finished one, so the launch below goes to the end
  // screen instead of play.
  for (int word = 0; word < 2; ++word) provider.Grid().SetWordAsValidated(word);
  provider.Grid().Timer().SetTimerSecond(75);
  InGameSaveService::Save(provider.Grid());

  game.Launch();
  game.WaitFor<EndGameMenu>();
  EXPECT_TRUE(game.FindText("1:15"));
  EXPECT_EQ(game.log.Take("Grid completed at Start"), 1);
}

TEST_F(EndGame, ARankUpWaitsForItsRewardAndTheRestOfTheGainGoesToTheNewRung) {
  // One star of the two fills the rung from 9 to 10, and the other waits for the reward to be
  // collected: the bar shows 0 / 12 first and 1 / 12 afterwards.
  StartAt(1, 9);
  const int hints = HintCurrencyService::Instance().TokenAmount();
  FinishGrid();
  // Longer than the screen otherwise stays, so the open reward must be what holds it back.
  game.Advance(15s);
  EXPECT_TRUE(game.Shows("You have reached Bronze 2."));
  EXPECT_TRUE(game.FindText("0 / 12"));

  Collect();
  EXPECT_TRUE(game.FindText("1 / 12"));
  EXPECT_EQ(HintCurrencyService::Instance().TokenAmount(), hints + 2);
  game.WaitFor<GameplayMenu>(11s);
}

TEST_F(EndGame, AWatchedVideoGrantsTheStarsAgainOncePerGrid) {
  StartAt(1);
  FinishGrid();
  game.Advance(7s);
  game.Tap("adsButton");
  CloseAd(game);
  game.Advance(7s);
  // A video closed early grants nothing and leaves the button usable, so the points are still the
  // grid's own two.
  EXPECT_EQ(RankingPoint(), 2);

  game.Tap("adsButton");
  WatchAd(game);
  game.Advance(2s);
  game.Screenshot("end_rewarded");
  EXPECT_TRUE(game.FindText("4 / 10"));
  // This grid's video has been used up, so the tap must not open another.
  game.Tap("adsButton");
  game.Advance(1s);
  EXPECT_FALSE(IsAdOnScreen(game));

  PlayNextGrid();
  game.Tap("adsButton");
  WatchAd(game);
  game.Advance(2s);
  // Four points from the first grid and its video, two from this grid and two from its own video.
  EXPECT_EQ(RankingPoint(), 8);
}

TEST_F(EndGame, AKillAtAnyWriteOfAVideosStarsLeavesThemWholeOrUnwatched) {
  StartAt(1);
  FinishGrid();
  game.Advance(7s);
  // Created after the grid's stars are stored, so that the writes it looks at are those of the
  // video.
  KillPoints kills(game);
  game.Tap("adsButton");
  WatchAd(game);
  game.Advance(2s);
  EXPECT_EQ(RankingPoint(), 4);
  // The mark that the video was seen and its stars have to change in the same write. Apart, a kill
  // between them would either lose the stars or let them be earned twice.
  kills.ExpectEachWholeOrNotBegun({"RewardedSeen", "RankingPoint"});
}

// The video's button comes where the top row of keys was, so a quick tap after the last letter would land on it.
// Taps every tenth of a second, from the moment the screen shows to a little after it takes taps.
TEST_F(EndGame, ATapWhileItArrivesAndInItsFirstHalfSecondStartsNoVideo) {
  StartAt(1);
  Player::SolveGrid(game);
  ASSERT_TRUE(game.RunUntil([&] { return game.Find("adsButton"); }));
  // The next button's property stands in for the whole screen here, telling when it begins to take
  // taps.
  const auto takesTaps = [&] { return game.Find("nextLevelButton")->property("interactable").toBool(); };
  const auto tapUntil = [&](const std::function<bool()>& done) {
    // Gives up after 100 taps, about ten seconds, and stops as soon as an ad opens so that the
    // expectation below can report it.
    for (int tap = 0; tap < 100 && !done() && !IsAdOnScreen(game); ++tap) {
      game.Tap("adsButton");
      game.Advance(0.1s);
    }
  };
  tapUntil(takesTaps);
  const Seconds takingTaps = FrameLoop::Instance().RealTime();
  // The moment is noticed up to a tenth of a second late, so tapping stops at 0.4 to stay within
  // the half second.
  tapUntil([&] { return FrameLoop::Instance().RealTime() > takingTaps + 0.4s; });
  EXPECT_FALSE(IsAdOnScreen(game));
  game.Advance(0.5s);
  // Proves that the button does work once the pause is over; otherwise a dead button would pass
  // this test too.
  game.Tap("adsButton");
  CloseAd(game);
}

// A player at the keyboard goes on with Enter rather than waiting for the bar or taking the mouse.
TEST_F(EndGame, EnterLeadsToTheNextGridAtOnce) {
  StartAt(1);
  FinishGrid();
  game.PressKey(Qt::Key_Return);
  Player::WaitForGrid(game, 2s);
  EXPECT_EQ(GetCurrentLevelIndex(), 2);
}

TEST_F(EndGame, TheVideoIsOfferedAsSoonAsOneHasLoaded) {
  // Has to be set before StartAt, which loads the ads.
  Mediation().script.loadTime = 12s;
  StartAt(1);
  FinishGrid();
  game.Screenshot("end_no_video");
  EXPECT_TRUE(game.Shows("No video right now"));
  EXPECT_TRUE(game.RunUntil([] { return AdsService::Instance().IsRewardedAdReady(); }));
  EXPECT_TRUE(game.RunUntil([&] { return game.Shows("Watch a video"); }, 1.1s));
}

TEST_F(EndGame, TheDoubleStarHoldsForTheWholeOpeningAndTheBoosterRepeatsItsGain) {
  // Four points, two for the grid and two more from the booster make 8. With the double star, the
  // next grid gives four and the booster repeats four, which makes 16.
  StartAt(1, 4);
  TimeLimitedStarBoosterService::Instance().AddDays(2);
  Player::SolveGrid(game);
  ASSERT_TRUE(game.RunUntil([&] { return game.Find<GameplayMenu>() == nullptr; }));
  EXPECT_FALSE(game.Find("doubleStar"));
  game.Advance(4s);
  EXPECT_EQ(RankingPoint(), 8);
  EXPECT_TRUE(game.Shows("Bonus collected"));

  TimeDoubleStarService::AddTimeToTimedDoubleStar(1h);
  PlayNextGrid();
  EXPECT_TRUE(game.Shows("59m"));
  EXPECT_EQ(RankingPoint(), 16);
  // Ends the double star while the screen is still opening; the gain already counted must not
  // shrink.
  TimeDoubleStarService::ResetTimedDoubleStar();
  Collect();
  EXPECT_EQ(RankingPoint(), 16);
  EXPECT_TRUE(game.FindText("0s"));
}

TEST_F(EndGame, TheLevelAndAllItsStarsAreWrittenTogetherBeforeTheBarMoves) {
  StartAt(1, 4);
  TimeLimitedStarBoosterService::Instance().AddDays(2);
  // As a kill would leave it.
  const auto stored = [&] { return nlohmann::json::parse(Files::Read(game.DataFolder() / "preferences.json")); };
  Player::SolveGrid(game);
  // Waits for the first stored state that has the new level. The same file must already hold all
  // the stars, 4 + 2 + 2, although the bar has not moved yet.
  ASSERT_TRUE(game.RunUntil([&] { return stored().value("LevelIndex_0", 0) == 2; }));
  EXPECT_EQ(stored().value("RankingPoint", 0), 8);

  game.Advance(4s);
  EXPECT_TRUE(game.Shows("Bonus collected"));
  EXPECT_TRUE(game.FindText("8 / 10"));
  EXPECT_EQ(RankingPoint(), 8);
}

// Sent afterwards, the score of a grid whose stars a kill had saved was lost.
TEST_F(EndGame, TheLeaguesScoreIsWrittenWithTheStarsAndSentOnce) {
  StartAt(20, 4);
  std::vector<nlohmann::json> writes;
  game.Preferences().writing = [&](const std::string& text) { writes.push_back(nlohmann::json::parse(text)); };
  FinishGrid();
  game.Advance(3s);
  // The hook refers to the local vector, which is destroyed before the fixture's game, so it must
  // not stay in place.
  game.Preferences().writing = nullptr;

  // Finds the first write that contains the new stars. The score still to be sent must be in that
  // very write; its key disappears once the score has gone out.
  const auto stars = std::ranges::find_if(writes, [](const auto& write) { return write.value("RankingPoint", 0) > 4; });
  ASSERT_NE(stars, writes.end());
  EXPECT_EQ(stars->value("RankingPoint", 0), 6);
  EXPECT_EQ(stars->value("LeagueScoreToSend", 0), 2);
  EXPECT_EQ(game.Web().Requests(AddScorePath).size(), 1u);
  EXPECT_FALSE(game.Preferences().HasKey("LeagueScoreToSend"));
}

TEST_F(EndGame, ScoresGoToTheLeagueFromTheTwentiethGridOn) {
  // Index 18 is level 19, one short of the league. The next grid is level 20 and sends the first
  // score.
  StartAt(18);
  FinishGrid();
  EXPECT_TRUE(game.Shows("Opens when you finish level 20"));
  EXPECT_THAT(game.Web().Requests(AddScorePath), testing::IsEmpty());

  PlayNextGrid();
  EXPECT_TRUE(Eventually("rankIncrease"));
  PlayerRankInfo seen = PlayerLastSeenRankInfoService::GetLastSeenRankInfo();
  EXPECT_EQ(seen.score, 2);
  EXPECT_NE(seen.periodId, 0);
  EXPECT_TRUE(game.FindText(QString("#%1").arg(seen.rank)));

  // No real rank is better than 0, so the next result must read as a fall.
  seen.rank = 0;
  PlayerLastSeenRankInfoService::SaveLastSeenRankInfo(seen);
  PlayNextGrid();
  EXPECT_TRUE(Eventually("rankDecrease"));
  EXPECT_EQ(PlayerLastSeenRankInfoService::GetLastSeenRankInfo().score, 4);
}

TEST_F(EndGame, AFailedScoreKeepsTheSpinnerUntilALaterOneArrives) {
  game.log.Allow("500");
  StartAt(20);
  // Only the first request fails. The video's stars below cause a second one, which gets through
  // and clears the spinner.
  game.Web().Fail(AddScorePath, 500, 1);
  FinishGrid();
  EXPECT_EQ(game.log.Take("Failed to add score to leaderboard"), 1);
  EXPECT_TRUE(game.Find("leagueSpinner"));

  game.Tap("adsButton");
  WatchAd(game);
  EXPECT_TRUE(Eventually("rankIncrease"));
  EXPECT_FALSE(game.Find("leagueSpinner"));
}

TEST_F(EndGame, TheNextGridDoesNotWaitForASlowLeague) {
  StartAt(20);
  game.Web().Stall(AddScorePath);
  FinishGrid();
  game.Tap("nextLevelButton");
  game.WaitFor<GameplayMenu>(2s);

  game.Web().Restore();
  game.Advance(2s);
  // The stalled score must not be sent again after the connection returns. Its rank is not
  // recorded as seen either, since the player had already left the screen.
  EXPECT_EQ(game.Web().Requests(AddScorePath).size(), 1u);
  EXPECT_FALSE(PlayerLastSeenRankInfoService::GetLastSeenRankInfo().hasValue);
}

TEST_F(EndGame, TheFullestScreenFitsTheSmallestWindow) {
  // The replacement has the same length as "Easy" and changes only the difficulty shown.
  std::string hardGrid(TestLevels::CatAndCow);
  TestLevels::UseEverywhere(hardGrid.replace(hardGrid.find("Easy"), 4, "Hard"), "de");
  game.Preferences().SetString("selected-locale", "de");
  TimeDoubleStarService::AddTimeToTimedDoubleStar(90min);
  StartAt(20, 1600);
  DarkModeManager::Instance().ToggleDarkMode(true);
  game.Resize({360, 640});
  Stage::Instance().SetBottomInset(50);
  FinishGrid();
  game.Screenshot("end_small");

  const QQuickItem& screen = *game.Find<EndGameMenu>();
  // Each item's bounds are converted to the screen's coordinates first. An item that was not found
  // fails the check instead of being dereferenced.
  for (const QQuickItem* item : {game.FindText("Gut gemacht!"), game.Find("doubleStar"), game.Find("nextLevelButton")})
    EXPECT_TRUE(item && screen.boundingRect().contains(item->mapRectToItem(&screen, item->boundingRect())));
}

}  // namespace
}  // namespace quillory
