/*
 * Checks when each offer may appear, how long it rests afterwards and what happens when its
 * product is unusable. Most tests set a level, a date or a changed catalogue, and then ask an
 * offer's service to present itself. The answer says whether it did, and the log says why not.
 * Purchases go through the popup's own button or directly through the shop.
 */
#include "common/user_info_service.h"
#include "economy/economy_game.h"
#include "economy/entitlements/stop_ads_service.h"
#include "economy/offers/offer_popup_service.h"
#include "economy/offers/offer_popups.h"
#include "economy/offers/offer_services.h"
#include "economy/seasons/season_pack_popup.h"
#include "navigation/navigation_manager.h"

namespace quillory {
namespace {

struct Offers : EconomyGame {
  Offers() {
    game.OpenEmptyWindow();
    ShopService::Instance().Init();
  }

  // Whether the rule shows its offer now; the player declines.
  template <class Rule>
  bool Pitch() {
    // Awaiting the task straight away would wait for a popup that nobody closes, so the back press
    // comes in between.
    Task<bool> shown = Rule::Instance().HandlePostGameplayPresentation({});
    game.Advance(1s);
    game.PressBack();
    return game.Await(std::move(shown));
  }
};

TEST_F(Offers, TheFirstBuyOfferRestsTenLevelsAndEndsWithThePurchase) {
  // Shown at 12, the offer rests for ten levels: 21 is too early and 22, further down, is the
  // first level that works again.
  for (const auto [level, shown] : {std::pair{8, false}, {12, true}, {21, false}}) {
    SetLevel(level);
    EXPECT_EQ(Pitch<FirstBuyOfferService>(), shown) << level;
  }
  SetLevel(22);
  Task<bool> offer = FirstBuyOfferService::Instance().HandlePostGameplayPresentation({});
  TapOnceOpen("buyButton");
  EXPECT_TRUE(game.Shows("€0.99") && game.Shows("€1.99"));
  EXPECT_TRUE(game.RunUntil([&] { return game.FindText("25") != nullptr; }));
  EXPECT_TRUE(game.Await(std::move(offer)));
  EXPECT_EQ(Balance(), 25);

  // Far beyond any rest of ten levels, so it is the purchase that keeps the offer away.
  SetLevel(99);
  EXPECT_FALSE(Pitch<FirstBuyOfferService>());
}

TEST_F(Offers, TheSpecialOfferIsForBuyersAndRestsUntilTheFourthMidnight) {
  SetLevel(21);
  EXPECT_FALSE(Pitch<SpecialOfferService>());
  UserInfoService::SetPlayerPurchasedConsumable(true);
  // Shown late on the 16th, the offer passes the midnights of the 17th, 18th and 19th and returns
  // with that of the 20th. That is 73 hours and not four full days, so dates count and not hours.
  for (const auto [time, shown] : {std::pair{"16T23:00", true}, {"19T23:59", false}, {"20T00:00", true}}) {
    SetNow(fmt::format("2025-06-{}:00", time));
    EXPECT_EQ(Pitch<SpecialOfferService>(), shown) << time;
  }
}

TEST_F(Offers, TheAdsPitchReportsTrueEvenUnshownButRestsOnlyWhenSeen) {
  auto& pitch = StopAdsPresentationService::Instance();
  SetLevel(3);
  EditProduct("stop_ads", R"({"isEnabled": false})");
  // No button is tapped: with the product disabled there is no popup to wait for, and the answer
  // is true all the same.
  EXPECT_TRUE(game.Await(pitch.HandlePresentation({})));
  EXPECT_EQ(game.log.Take("No products for the offer: StopAds"), 1);
  // Still the current level, so the pitch that was not seen has started no rest; the one seen
  // below moves it to 13.
  EXPECT_EQ(pitch.GetNextAvailableLevelIndex(), 3);

  EditProduct("stop_ads", R"({"isEnabled": true})");
  Task<bool> shown = pitch.HandlePresentation({});
  TapOnceOpen("buyButton");
  EXPECT_TRUE(game.Await(std::move(shown)));
  EXPECT_EQ(pitch.GetNextAvailableLevelIndex(), 13);
  SetLevel(13);
  // Level 13 has been reached and the rest is over, but ads have been removed by the purchase.
  EXPECT_FALSE(pitch.IsAvailable());
}

TEST_F(Offers, AProductThatDoesNotFitItsOfferIsNotShown) {
  using enum ProductOfferType;
  struct Row {
    ProductOfferType type;
    const char *id, *fields, *error;
  };
  // Each row spoils one field of a product and names the complaint expected for it. The texts are
  // compared with the log as they stand, double spaces included.
  for (const Row row :
       {Row{FirstBuyOffer, "first_buy_offer", R"({"crossProductID": "gone"})",
            "FirstBuyOffer is missing cross product"},
        {FirstBuyOffer, "first_buy_offer", R"({"ProductId": "unpriced"})", "FirstBuyOffer is missing price"},
        {SpecialOffer, "special_offer", R"({"Currencies": []})", "SpecialOffer  is missing currency"},
        {SpecialOffer, "special_offer", R"({"dayTimeLimitedRewards": [{"RewardType": "StopAds", "DaysDuration": 3}]})",
         "SpecialOffer  is containing stop ads"},
        {StopAds, "stop_ads", R"({"Currencies": [{"CurrencyType": "Hint", "Amount": 1}]})",
         "StopAds  is containing currency"}}) {
    EditProduct(row.id, row.fields);
    // The wait ends without a tap because no popup opens.
    EXPECT_FALSE(game.Await(OfferPopupService::ShowOffer(row.type, {})));
    EXPECT_EQ(game.log.Take(row.error), 1) << row.error;
  }
}

TEST_F(Offers, AProductPopupOpenedWithoutAProductIsRefused) {
  // Opened directly through navigation with no product attached, the popup must end its own task,
  // as nobody closes it here.
  for (const auto id : {PopupEntityId::SpecialOffer, PopupEntityId::SeasonalPackWinter}) {
    game.Await(NavigationManager::Instance().ShowAndWaitForPopupClosedAsync(id, {}));
    EXPECT_EQ(game.log.Take("Cannot find data for token"), 1);
  }
}

TEST_F(Offers, ASeasonalPackThatCannotBeShownDoesNotUseUpItsTurn) {
  SetLevel(14);
  EditProduct("seasonal_pack", R"({"dayTimeLimitedRewards": []})");
  EXPECT_FALSE(Pitch<SeasonPackPresentationService>());
  EXPECT_EQ(game.log.Take("without dayTimeLimitedReward"), 1);
  // A refused pack stays available, so a later grid can still bring it.
  EXPECT_TRUE(SeasonPackPresentationService::Instance().IsAvailable());
}

TEST_F(Offers, TheSeasonalPopupOutlastsAFailedPurchaseAndIsNotPitchedToAnOwner) {
  ASSERT_TRUE(ShopService::Instance().BuyProduct("seasonal_pack").IsOk());
  SetLevel(14);
  EXPECT_FALSE(Pitch<SeasonPackPresentationService>());

  // Opened directly, since the service no longer pitches the pack to its owner.
  Task<bool> shown = SeasonPackPopup::Show({});
  TapOnceOpen("buyButton");
  // The refused purchase leaves the popup open, so it still has to be closed by hand.
  TapOnceOpen("closeButton");
  EXPECT_TRUE(game.Await(std::move(shown)));
  EXPECT_EQ(game.log.Take("shouldn't allow to buy product seasonal_pack"), 1);
  // The hints of the first purchase alone; the refused one adds nothing.
  EXPECT_EQ(Balance(), 50);
}

}  // namespace
}  // namespace quillory
