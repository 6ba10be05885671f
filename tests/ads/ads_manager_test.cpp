/*
 * Runs the advertising service and manager against a simulated SDK on a clock that the tests move
 * by hand, from start-up and loading to shows, removal, pauses and back-off. A typical test builds
 * an AdsDriver, calls LoadAds, starts a show and ends it with WatchAd for a reward or CloseAd for
 * a skip. What reached the SDK is read back from Mediation(), and what analytics sent is read from
 * the recorded web traffic.
 */
#include "ads/ads_manager.h"

#include "ads/ads_service.h"
#include "analytics/analytics_manager.h"
#include "common/user_info_service.h"
#include "economy/entitlements/stop_ads_service.h"
#include "platform/text/localization.h"
#include "platform/widgets/button.h"
#include "play/model/progress/level_progression.h"
#include "standins/analytics_stand_ins.h"
#include "support/advertising.h"
#include "support/collector.h"

namespace quillory {
namespace {

using testing::ElementsAre;

// Advertising on an empty scene, at a level that has interstitials.
struct AdsDriver : Driver {
  // Index 3 is the fourth level, where the gameplay tests get their first interstitial; at index 2
  // they get none. Analytics is initialised here because reports made before that are dropped.
  AdsDriver() {
    OpenEmptyWindow();
    AnalyticsManager::Instance().Initialize();
    LevelProgressionService::SetCurrentLevelIndex(3);
  }
};

bool OfferInterstitial() {
  return AdsService::Instance().ShowInterstitialIfCan(AdsService::InterstitialDisplayedScreen::EndGame);
}

Task<bool> ShowRewarded(CancellationToken token = {}) {
  return AdsService::Instance().ShowRewarded(RewardedAdReason::Shop, token);
}

qreal BannerSpace() { return Stage::Instance().Overlay().height() - Scene::Current().Root().height(); }

std::vector<std::string> Reported(const Driver& game, const std::string& list, const std::string& field) {
  std::vector<std::string> values;
  for (const Collected::Json& event : Collected::List(game, list)) values.push_back(event.value(field, ""));
  return values;
}

TEST(Ads, ARestartDuringTheFirstSecondDoesNotStartTheSdkTwice) {
  Driver game;
  game.Launch();
  game.Advance(0.5s);
  Stage::Instance().ReloadScene();
  game.Advance(3s);
  EXPECT_EQ(Mediation().initializationCount, 1);
  EXPECT_TRUE(AdsService::Instance().IsRewardedAdReady());
}

TEST(Ads, AnAttributionIdThatComesLateStillReachesTheSdk) {
  Driver game;
  auto& attribution = Process::Current().Get<AttributionSdkStandIn>();
  attribution.answersAtOnce = false;
  game.Launch();
  game.Advance(3s);
  // MatchesRegex has to match the whole text, so this also proves that nothing follows the
  // separator while the attribution id is unknown.
  EXPECT_THAT(Mediation().userId, testing::MatchesRegex("[0-9a-f]{64}_-_"));
  attribution.unanswered("device");
  game.Advance(1s);
  EXPECT_THAT(Mediation().userId, testing::MatchesRegex("[0-9a-f]{64}_-_[0-9a-f]{64}"));
}

TEST(Ads, DisplaysRevenueAndMissedInterstitialsAreReported) {
  AdsDriver game;
  game.Web().Record();
  EXPECT_FALSE(OfferInterstitial()) << "none is loaded yet";
  LoadAds(game);
  EXPECT_TRUE(OfferInterstitial());
  CloseAd(game);
  EXPECT_FALSE(OfferInterstitial()) << "too soon, which is no missed opportunity";
  // The pause that has just refused the interstitial does not hold back a rewarded show. That
  // refusal is not reported, so "EndGame" stands once in the missed list, for the offer made
  // before loading.
  const Task<bool> show = ShowRewarded();
  CloseAd(game);
  Collected::AwaitDelivery(game);

  EXPECT_THAT(Reported(game, "advertisement_opportunity_missed", "location"), ElementsAre("EndGame"));
  EXPECT_THAT(Reported(game, "advertisement_displays", "location"), ElementsAre("", "EndGame", "Shop"));
  EXPECT_THAT(Reported(game, "advertisement_revenues", "adunit_format"),
              ElementsAre("banner", "interstitial", "rewarded"));
}

TEST(Ads, TheBannersSpaceIsKeptFromTheStartUnlessAdvertisementsAreRemoved) {
  for (const bool removed : {false, true}) {
    AdsDriver game;
    game.Preferences().SetInt("StopAds_Purchased", removed);
    AdsManager::Instance().InitAsync();
    // Read right after InitAsync with no time advanced, so the 50 are set aside before a banner
    // appears. The 4 s wait below proves that the layout does not jump when it comes.
    const qreal space = BannerSpace();
    EXPECT_EQ(space, removed ? 0 : 50);
    EXPECT_FALSE(game.RunUntil([&] { return BannerSpace() != space; }, 4s));
    EXPECT_EQ(game.Shows("Advertisement placeholder"), !removed);
    EXPECT_EQ(OfferInterstitial(), !removed);
  }
}

TEST(Ads, TheBannerLeavesWithARemovalAndComesBackWhenItEnds) {
  AdsDriver game;
  LoadAds(game);
  TimeLimitedStopAdsService::Instance().AddDays(1);
  AdsManager::Instance().ShowBanner(true);
  game.Advance(1s);
  EXPECT_FALSE(game.Shows("Advertisement placeholder"));
  EXPECT_EQ(BannerSpace(), 0);
  EXPECT_FALSE(OfferInterstitial());

  Localization::Instance().SelectLocale("de");
  game.Clock().Advance(12h);
  game.Advance(1.5s);
  EXPECT_TRUE(game.Shows("Platzhalter für Werbung"));
  EXPECT_EQ(BannerSpace(), 50);
}

TEST(Ads, TheBannerStepsAsideForTheDebugPanel) {
  AdsDriver game;
  LoadAds(game);
  for (const bool panelVisible : {true, false}) {
    AdsManager::Instance().OnDebugPanelVisibilityChanged(panelVisible);
    game.Advance(1s);
    EXPECT_EQ(game.Shows("Advertisement placeholder"), !panelVisible);
  }
}

TEST(Ads, InterstitialsKeepTheirDistance) {
  struct Row {
    std::optional<TimeSpan> rewardedAfter;
    // From the interstitial's display.
    TimeSpan nextAllowed;
  };
  // A rewarded show that is skipped as soon as it takes a tap ends a second later.
  for (const auto& [rewardedAfter, nextAllowed] : {Row{{}, 105s}, Row{50s, 111s + 100ms}, Row{100s, 105s}}) {
    AdsDriver game;
    LoadAds(game);
    // The rows count from this moment. Without a rewarded show the next interstitial is allowed at
    // 105 s; one started at 50 s moves that to 111.1 s, and one started at 100 s leaves it at 105
    // s.
    const DateTime displayed = Calendar::Now();
    ASSERT_TRUE(OfferInterstitial());
    WatchAd(game);
    game.Advance(2s);
    if (rewardedAfter) {
      game.Clock().SetNow(displayed + *rewardedAfter);
      const Task<bool> show = ShowRewarded();
      CloseAd(game);
    }
    // Probes both sides of the limit, and shows that a refused offer does not restart the pause.
    // Without a rewarded show the probes are at 104.9 s and 105 s; with one started at 50 s they
    // are at 111.0 s and 111.2 s.
    game.Clock().SetNow(displayed + nextAllowed - 100ms);
    EXPECT_FALSE(OfferInterstitial());
    game.Clock().SetNow(displayed + nextAllowed + (rewardedAfter ? 100ms : 0ms));
    EXPECT_TRUE(OfferInterstitial());
  }
}

TEST(Ads, FailedLoadsBackOffUntilOneSucceeds) {
  AdsDriver game;
  Mediation().script = {.loadTime = 0s, .noFill = {AdFormat::Interstitial}};
  const auto& loads = Mediation().units["quillory-interstitial"].loads;
  // Waits for one more load than there is at the call and returns the gap between the last two in
  // whole seconds. It needs an earlier load to measure from, hence the wait for the first one
  // below. The limit of 70 s is just over the longest pause, 64 s.
  const auto nextPause = [&] {
    EXPECT_TRUE(game.RunUntil([&, count = loads.size()] { return loads.size() > count; }, 70s));
    return std::lround((loads.back() - loads[loads.size() - 2]).count());
  };
  AdsManager::Instance().InitAsync();
  ASSERT_TRUE(game.RunUntil([&] { return !loads.empty(); }));
  for (const int seconds : {1, 2, 4, 8, 16, 32, 64, 64}) EXPECT_EQ(nextPause(), seconds);

  // The load that ended the last pause is not answered yet, so allowing fills now makes it
  // succeed. The next attempt would be 64 s away, far beyond the 1 s waited here.
  Mediation().script.noFill = {};
  game.Advance(1s);
  Mediation().script.noFill = {AdFormat::Interstitial};
  ASSERT_TRUE(OfferInterstitial());
  CloseAd(game);
  // This gap reaches from the successful load across the show to the reload, so it is dropped. The
  // next one is the first pause after a failure, 1 s again and not 64.
  nextPause();
  EXPECT_EQ(nextPause(), 1);
}

TEST(Ads, ARewardCountsWheneverAndWhereverTheSdkReportsIt) {
  for (const bool awkward : {false, true}) {
    AdsDriver game;
    // The awkward run makes the SDK call back on another thread and report the reward after the
    // advertisement is hidden, so hiding alone must not settle the result as false.
    Mediation().callsBackOffMainThread = Mediation().script.rewardsAfterHidden = awkward;
    LoadAds(game);
    Task<bool> show = ShowRewarded();
    WatchAd(game);
    EXPECT_TRUE(show.TakeResult());
    EXPECT_EQ(AdsManager::Instance().LastRewardReceivedNetwork(), "Placeholder");
    EXPECT_EQ(Mediation().units["quillory-rewarded"].shows.at(0).placement, "Shop");
    EXPECT_FALSE(OfferInterstitial()) << "so soon after a rewarded one";

    game.Await(AdsService::Instance().WaitForAdsAvailable(1s, {}));
    show = ShowRewarded();
    CloseAd(game);
    EXPECT_FALSE(show.TakeResult());
    EXPECT_EQ(UserInfoService::GetRewardedSeenCount(), 2);
  }
}

TEST(Ads, ARewardedShowEndsWhenNoneIsReadyOrItsCallerLeaves) {
  AdsDriver game;
  EXPECT_FALSE(ShowRewarded().TakeResult());
  LoadAds(game);
  const CancellationSource caller;
  Task<bool> show = ShowRewarded(caller.Token());
  caller.Cancel();
  EXPECT_THROW(show.TakeResult(), OperationCanceledException);
  // Cancelling ends the caller's wait, not the advertisement, which still has to be watched off
  // the screen. The abandoned show is not counted as seen.
  WatchAd(game);
  EXPECT_TRUE(game.RunUntil([] { return AdsService::Instance().IsRewardedAdReady(); }));
  EXPECT_EQ(UserInfoService::GetRewardedSeenCount(), 0);
}

TEST(Ads, AFullScreenAdvertisementTakesAllInputAndHoldsGameTime) {
  AdsDriver game;
  int reachedGame = 0;
  auto& button = game.Create<Button>("Button { anchors.fill: parent }");
  const Subscription taps = button.onClick.Subscribe([&] { ++reachedGame; });
  const Subscription keys = Stage::Instance().onKeyDown.Subscribe([&](int) { ++reachedGame; });
  LoadAds(game);
  const Seconds before = FrameLoop::Instance().Time();
  const Task<bool> show = ShowRewarded();
  game.Advance(2s);
  game.TapAt({5, 400});
  game.Pinch(&button, 340, 360);
  game.PressKey(Qt::Key_A);
  EXPECT_EQ(FrameLoop::Instance().Time(), before);

  // The advertisement uses up this back key to close, so the count stays 0. A second later the tap
  // and the back key get through once each, which makes 2.
  game.PressBack();
  EXPECT_EQ(reachedGame, 0);
  EXPECT_FALSE(IsAdOnScreen(game));
  game.Advance(1s);
  game.TapAt({5, 400});
  game.PressBack();
  EXPECT_EQ(reachedGame, 2);
  EXPECT_TRUE(show.IsCompleted());
}

}  // namespace
}  // namespace quillory
