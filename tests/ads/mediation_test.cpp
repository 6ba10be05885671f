/*
 * Tests the wrapper around the mediation SDK: which units load, the state texts they go through,
 * the ids and consent passed on, and the bids fetched from a partner before a load. Start
 * initialises the wrapper and lets a second pass, and tests then issue loads and shows and compare
 * the wrapper's view with what the simulated SDK recorded. Scripts and partner settings are put in
 * place before the step they are to affect.
 */
#include "ads/mediation/ad_mediation_config.h"
#include "platform/storage/assets.h"
#include "standins/ads/bid_partner_stand_in.h"
#include "support/advertising.h"

namespace quillory {
namespace {

using DeviceCapability::Category;
using testing::ElementsAre;
using testing::Pair;

BidPartnerStandIn& BidPartner() { return Process::Current().Get<BidPartnerStandIn>(); }

AdMediationConfig& Start(Driver& game, Category category = Category::Other) {
  auto& wrapper = Process::Current().Get<AdMediationConfig>();
  wrapper.InitializeAds(category);
  game.Advance(1s);
  return wrapper;
}

TEST(AdMediation, TheDeviceCategoryDecidesWhichUnitsLoad) {
  // The same three loads are requested for each category. NoBanner drops one of them, and Excluded
  // drops all three and reports that as a state of its own, not as a failed load.
  for (const auto& [category, loaded, state] : {std::tuple{Category::Other, 3, "Ready Placeholder"},
                                                {Category::NoBanner, 2, "Ready Placeholder"},
                                                {Category::Excluded, 0, "Excluded  -1 "}}) {
    Driver game;
    AdMediationConfig& wrapper = Start(game, category);
    wrapper.ShowBanner();
    wrapper.LoadBanner(BannerPosition::BottomCenter, BannerFormat::None);
    wrapper.LoadInterstitial();
    wrapper.LoadRewarded();
    game.Advance(1s);
    EXPECT_EQ(std::ssize(Mediation().units), loaded);
    for (const auto& [id, unit] : Mediation().units) EXPECT_TRUE(unit.ready) << id;
    EXPECT_EQ(wrapper.GetRewardedState().ToString(), state);
  }
}

TEST(AdMediation, AUnitsStateFollowsItsEvents) {
  Driver game;
  game.OpenEmptyWindow();
  AdMediationConfig& wrapper = Start(game);
  const auto stateAfter = [&](Seconds time) {
    game.Advance(time);
    return wrapper.GetInterstitialState().ToString();
  };
  Mediation().script.noFill = {AdFormat::Interstitial};
  wrapper.LoadInterstitial();
  EXPECT_EQ(stateAfter(0s), "Loading");
  EXPECT_EQ(stateAfter(1s), "LoadError NoFill ");
  // Showing without a loaded advertisement still reaches the SDK and is recorded there, which is
  // why the successful show further down is number 1 and not 0.
  wrapper.ShowInterstitial("here");
  EXPECT_EQ(stateAfter(1s), "DisplayError Placeholder NotReady ");
  Mediation().script.noFill = {};
  wrapper.LoadInterstitial();
  game.Advance(1s);
  // The returned hash is the custom data handed to the SDK for this one show, so it can tell two
  // shows of a unit apart.
  const std::string hash = wrapper.ShowInterstitial("here");
  EXPECT_EQ(stateAfter(1s), "Shown Placeholder");
  EXPECT_EQ(stateAfter(3s), "Hidden Placeholder");
  const auto& shows = Mediation().units[wrapper.InterstitialAdUnit()].shows;
  EXPECT_EQ(shows.at(1).customData, hash);
  EXPECT_NE(shows.at(0).customData, hash);
}

TEST(AdMediation, TheSdkSeesOnlyDigestsOfTheIds) {
  const std::string abc = "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad";
  Driver game;
  for (const auto& [user, attribution, expected] : {std::tuple{"abc", "abc", abc + "_-_" + abc},
                                                    {"abc", "", abc + "_-_"},
                                                    {"", "abc", "_-_" + abc},
                                                    {"", "", ""}}) {
    // An empty id is left empty and not digested, so its side of the separator stays blank. With
    // both empty the user id is empty too, without a lone separator.
    Process::Current().Get<AdMediationConfig>().SetIds(user, attribution);
    EXPECT_EQ(Mediation().userId, expected);
  }
}

TEST(AdMediation, ADamagedConfigurationGivesAGameWithoutAdvertisements) {
  Driver game;
  // This is well-formed JSON with a number where the unit's id, a text, belongs. The wrapper must
  // still accept calls afterwards and simply load nothing.
  Assets::Instance().Override(Assets::ConfigPath(AdSettings::AssetKey), R"({"AdUnits": {"RewardedAdUnit": 7}})");
  Start(game).LoadRewarded();
  EXPECT_TRUE(Mediation().units.empty());
  EXPECT_EQ(game.log.Take("AdMediationConfig cannot be read"), 1);
}

TEST(AdConsent, TheFormComesOnlyOnRequestAndKeepsItsAnswer) {
  Driver game;
  game.OpenEmptyWindow();
  Process::Current().Get<AdMediationConfig>().UpdateConsent();
  EXPECT_EQ(game.log.Take("you must initialize the sdk first"), 1);
  AdMediationConfig& wrapper = Start(game);
  EXPECT_FALSE(game.Shows("Personalized ads"));

  wrapper.UpdateConsent();
  wrapper.UpdateConsent();
  game.Advance(1s);
  game.TapText("Allow");
  game.Step();
  wrapper.UpdateConsent();
  game.Advance(1s);
  EXPECT_TRUE(game.Shows("You currently allow this."));
  // Leaving the form with the back key keeps the earlier answer, which is then read again in a new
  // process.
  game.PressBack();
  game.RestartProcess();
  EXPECT_EQ(Mediation().AdditionalConsentStatus(89), true);
}

TEST(AdConsent, ProblemsAreLoggedWhereConsentApplies) {
  for (const auto& [geography, expected] : {std::pair{ConsentGeography::Gdpr, 1}, {ConsentGeography::Other, 0}}) {
    Driver game;
    game.OpenEmptyWindow();
    // Both problems are scripted in both runs. Under GDPR each is logged once; elsewhere they stay
    // silent and the log says once that the country is not covered, hence 1 - expected.
    Mediation().script = {.geography = geography, .consentError = "offline", .coversVendors = false};
    Start(game).UpdateConsent();
    game.Step();
    EXPECT_EQ(game.log.Take(" is missing from AC String. GDPR applies."), expected);
    EXPECT_EQ(game.log.Take("Cmp Error offline"), expected);
    EXPECT_EQ(game.log.Take("not in a GDPR country"), 1 - expected);
  }
}

TEST(AdBidding, OnlyTheFirstLoadThatFindsThePartnerReadyCarriesABid) {
  for (const auto& [bids, key] : {std::pair{true, IBidPartner::ResponseKey}, {false, IBidPartner::ErrorKey}}) {
    Driver game;
    BidPartner().bids = bids;
    BidPartner().initializationTime = 1.5s;
    BidPartner().callsBackOffMainThread = true;
    AdMediationConfig& wrapper = Start(game);
    // The numbers are running totals. The first load finds the partner still initialising and goes
    // without a bid, the second asks for one, and the third does not ask again. All three loads
    // still reach the SDK, and when the partner has no bid its error is passed along under the
    // other key.
    for (const int requests : {0, 1, 1}) {
      wrapper.LoadRewarded();
      game.Advance(1s);
      EXPECT_EQ(std::ssize(BidPartner().requests), requests);
    }
    const auto& unit = Mediation().units[wrapper.RewardedAdUnit()];
    EXPECT_EQ(unit.loads.size(), 3);
    EXPECT_THAT(unit.localExtraParameters, ElementsAre(Pair(key, testing::HasSubstr("slot-rewarded"))));
  }
}

TEST(AdBidding, TheBannerWaitsUpToFiveSecondsForThePartner) {
  for (const auto& [partnerTime, waited, requests] : {std::tuple{3.5s, 3s, 1}, {60s, 5s, 0}}) {
    Driver game;
    // The partner's 3.5 s begin during Start, so about 3 s of them are left when the banner is
    // requested. With 60 s the wait is given up after 5 s and the banner loads without a bid. The
    // probes lie 0.1 s before and 0.3 s after the expected moment.
    BidPartner().initializationTime = partnerTime;
    Mediation().script.tablet = true;
    AdMediationConfig& wrapper = Start(game);
    wrapper.ShowBanner();
    wrapper.LoadBanner(BannerPosition::BottomCenter, BannerFormat::None);
    const auto& loads = Mediation().units[wrapper.BannerAdUnit()].loads;
    game.Advance(waited - 0.1s);
    EXPECT_TRUE(loads.empty());
    game.Advance(0.4s);
    EXPECT_EQ(loads.size(), 1);
    EXPECT_EQ(std::ssize(BidPartner().requests), requests);
    for (const BidRequest& request : BidPartner().requests) EXPECT_EQ(request.size, QSize(320, 50)) << "no wide slot";
  }
}

}  // namespace
}  // namespace quillory
