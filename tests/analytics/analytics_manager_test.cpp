/*
 * Checks what analytics sends to its three receivers: the collector reached over the web, the
 * analytics SDK and the attribution SDK. The fixture records web traffic from the start but leaves
 * Initialize to each test, because reports made earlier are dropped. Collector events are read
 * after AwaitDelivery, while the two SDKs keep lists that can be compared directly. The last test
 * covers the stored experiment settings on their own.
 */
#include "analytics/analytics_manager.h"

#include <thread>

#include "analytics/experiment_helper.h"
#include "economy/wallet/hint_currency_service.h"
#include "platform/text/localization.h"
#include "standins/analytics_stand_ins.h"
#include "support/collector.h"

namespace quillory {
namespace {

using namespace testing;

class Analytics : public Test {
 protected:
  Analytics() {
    game.Web().Record();
    game.OpenEmptyWindow();
  }

  void ReportAdsAndPurchases() {
    const MediationAdInfo ad{"own id", "INTER", "Network", "slot", "EndGame", "creative", 0.25, "exact"};
    analytics.BannerAdDisplayed(ad);
    analytics.InterstitialAdDisplayed(ad);
    analytics.RewardedAdDisplayed(ad);
    analytics.InterstitialOpportunityMissed("EndGame");
    analytics.RewardedOpportunityMissed("Hint");
    analytics.AdRevenue("unit", ad, "interstitial");
    analytics.TagProductPurchased({0.99, "EUR", "pack", "t1", false});
    // Differs from the purchase above in its id and last field. The collector is to list "t1"
    // alone, while the attribution SDK gets a token for both.
    analytics.TagProductPurchased({0.99, "EUR", "pack", "t2", true});
  }

  // Declared before the references because members are initialised in this order, so the instances
  // below are fetched when the driver already exists.
  Driver game;
  AnalyticsManager& analytics = AnalyticsManager::Instance();
  AnalyticsSdkStandIn& sdk = Process::Current().Get<AnalyticsSdkStandIn>();
  AttributionSdkStandIn& attribution = Process::Current().Get<AttributionSdkStandIn>();
};

TEST_F(Analytics, AdsAndPurchasesReachEachBackEndInItsOwnTerms) {
  analytics.Initialize();
  ReportAdsAndPurchases();
  Collected::AwaitDelivery(game);

  // The three reports carry the same data, yet the results differ: the banner loses its location,
  // the interstitial has no ad_type and the rewarded one has both.
  EXPECT_EQ(Collected::List(game, "advertisement_displays"), R"([
      {"ad_type": "banner", "parameters": [{"name": "ad_network", "value_string": "Network"}]},
      {"location": "EndGame", "parameters": [{"name": "ad_network", "value_string": "Network"}]},
      {"ad_type": "rewardedvideo", "location": "EndGame",
       "parameters": [{"name": "ad_network", "value_string": "Network"}]}])"_json);
  EXPECT_EQ(Collected::List(game, "advertisement_opportunity_missed"),
            R"([{"location": "EndGame"}, {"ad_type": "rewardedvideo", "location": "Hint"}])"_json);
  EXPECT_EQ(Collected::List(game, "advertisement_revenues"), R"([{"adunit_id": "unit", "adunit_format": "interstitial",
      "creative_id": "creative", "network_name": "Network", "network_placement": "slot", "placement": "EndGame",
      "publisher_revenue": 0.25, "precision": "exact"}])"_json);
  EXPECT_EQ(Collected::List(game, "in_apps"), R"([{"localized_price_amount_micros": 990000, "iso_currency_code": "EUR",
      "transaction_id": "t1", "quantity": 1, "product_id": "pack", "validated": true}])"_json);
  // One revenue report feeds all three receivers. The format here is the advertisement's own
  // "INTER", while the collector gets the "interstitial" passed as an argument.
  const IAnalyticsSdk::Parameters impression{{"ad_platform", "LocalMediation"},
                                             {"ad_source", "Network"},
                                             {"ad_unit_name", "unit"},
                                             {"ad_format", "INTER"},
                                             {"value", 0.25},
                                             {"currency", "USD"}};
  EXPECT_THAT(sdk.events, ElementsAre(Pair("ad_impression", impression)));
  EXPECT_THAT(attribution.revenues,
              ElementsAre(FieldsAre("local_mediation", 0.25, "USD", "Network", "unit", "EndGame")));
  EXPECT_THAT(attribution.eventTokens, ElementsAre("buy000", "buy000"));
}

TEST_F(Analytics, WhatComesBeforeABackEndIsReadyIsDropped) {
  ReportAdsAndPurchases();
  analytics.TagGameStarted(0, false);
  analytics.TagCurrencyChange("hint", 1, 1, CurrencyUpdateReason::Purchase, {});
  analytics.SetInExperiment("winter");
  analytics.SetStopPub(StopPubType::Permanent);
  analytics.SetCustomUserProperty({"early"});
  // Has to be set before Initialize. The analytics SDK then gets nothing even afterwards, while
  // the attribution SDK works and receives the tenth reward as "rw0010". The two purchases
  // reported too early leave no token there.
  sdk.available = false;
  analytics.Initialize();
  analytics.RewardedSeen(10);
  Collected::AwaitDelivery(game);

  EXPECT_THAT(Collected::PropertyChanges(game), ElementsAre("game_language=en", StartsWith("adid")));
  EXPECT_THAT(Collected::List(game, "advertisement_displays"), IsEmpty());
  EXPECT_THAT(sdk.events, IsEmpty());
  EXPECT_THAT(attribution.eventTokens, ElementsAre("rw0010"));
}

TEST_F(Analytics, OnlyMilestonesGoToThePartners) {
  analytics.Initialize();
  for (const int index : {0, 5, 10, 100, 110, 200, 1000, 1100}) {
    game.Preferences().SetInt("LevelIndex_0", index);
    analytics.TagGameStarted(index, true);
    // Each milestone appears once below, so just one of the two calls may report it. Index 0 goes
    // to the analytics SDK but not to attribution, and 5, 110 and 1100 go to neither.
    analytics.TagGameStarted(index, false);
  }
  for (const int count : {0, 60, 75, 101}) analytics.RewardedSeen(count);
  EXPECT_THAT(sdk.events, ElementsAre(Key("ua_games_played_0"), Key("ua_games_played_10"), Key("ua_games_played_100"),
                                      Key("ua_games_played_200"), Key("ua_games_played_1000"), Key("ua_rewarded_75")));
  EXPECT_THAT(attribution.eventTokens, ElementsAre("gp0010", "gp0100", "gp0200", "gp1000", "rw0075"));
}

TEST_F(Analytics, TheWalletReportsItsChangesExceptTheDebugPanels) {
  analytics.Initialize();
  HintCurrencyService& wallet = HintCurrencyService::Instance();
  wallet.AddToken(2, CurrencyUpdateReason::DebugPanel);
  // The 2 tokens from the debug panel send no event but still count in the wallet, so this one
  // reports an amount of 3 and a total of 5. Spending those 5 is reported as -5, with no
  // total_amount field.
  wallet.AddToken(3, CurrencyUpdateReason::RankReward, "Gold_2");
  wallet.SpendToken(5, CurrencyUpdateReason::GameplayUsed);
  Collected::AwaitDelivery(game);
  EXPECT_EQ(Collected::List(game, "virtual_currencies"), R"([
      {"reason": "RankReward", "currency": "hint", "object_id": "Gold_2", "amount": 3, "total_amount": 5,
       "parameters": [{"name": "lattice_force"}]},
      {"reason": "GameplayUsed", "currency": "hint", "amount": -5, "parameters": [{"name": "lattice_force"}],
       "real_activity": true}])"_json);
}

TEST_F(Analytics, TheAttributionIdMayComeLateAndFromAnotherThread) {
  attribution.answersAtOnce = false;
  std::string announced;
  const Subscription listening = analytics.onAdidKnown.Subscribe([&](const std::string& adid) { announced = adid; });
  analytics.Initialize();
  game.Advance(5s);
  EXPECT_EQ(analytics.Adid(), "");

  // The join makes sure that the id has been delivered before the test goes on, though from a
  // thread that is not the main one.
  std::thread(attribution.unanswered, "late").join();
  Localization::Instance().SelectLocale("fr");
  // A second Initialize, now with French selected, must not send the properties again: the list
  // below holds one language, still "en", and one id.
  analytics.Initialize();
  Collected::AwaitDelivery(game);
  EXPECT_EQ(announced, "late");
  EXPECT_THAT(Collected::PropertyChanges(game), ElementsAre("game_language=en", "adid_user_property=late"));
}

TEST(Experiments, APlayerOfAnEndedExperimentIsMovedOutOfIt) {
  using namespace ExperimentHelper;
  const Driver game;
  SetCurrentUserExperiment(true);
  EXPECT_FALSE(game.Preferences().HasKey("experiment_string"));
  SetGroup(ExperimentGroup::Control);
  // Without an experiment the group reads as None although Control was just set; Control turns up
  // in the experiment's name below.
  EXPECT_EQ(GetGroup(), ExperimentGroup::None);

  SetExperiment("winter", false);
  EXPECT_EQ(GetExperimentName(), "winter_OLD_en_Control");
  // A stored text that names no known group must read as None and not fail.
  game.Preferences().SetString("experimentGroup_string", "test_b");
  EXPECT_EQ(GetGroup(), ExperimentGroup::None);

  // This moves the player out: the name is cleared, the group is stored as "None", and the next
  // experiment counts as the first.
  SetCurrentUserExperiment(true);
  EXPECT_EQ(GetExperimentName(), "");
  EXPECT_EQ(game.Preferences().GetString("experimentGroup_string"), "None");
  EXPECT_TRUE(IsUserFirstExperiment());
}

}  // namespace
}  // namespace quillory
