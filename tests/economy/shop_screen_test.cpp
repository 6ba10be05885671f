/*
 * Drives the shop as a player does: tiles are tapped, packs and videos are paid out, and the shop
 * is left and opened again. The fixture keeps the task of the current visit, which ends when the
 * shop closes. Tests compare the balance on the screen with the stored one and move the clock to
 * see season packs begin and end. The last tests cover the offer made on leaving and the layout in
 * a short window.
 */
#include "economy/economy_game.h"
#include "economy/entitlements/stop_ads_service.h"
#include "economy/offers/offer_popups.h"
#include "economy/offers/offer_services.h"
#include "economy/seasons/season_pack_popup.h"
#include "economy/shop/screen/shop_popup_exposer.h"
#include "standins/ads/placeholder_banner.h"
#include "support/advertising.h"
#include "support/kill_points.h"

namespace quillory {
namespace {

struct ShopScreen : EconomyGame {
  ShopScreen() {
    game.OpenEmptyWindow();
    ShopService::Instance().Init();
  }

  // The visit is kept and not awaited, since it ends only when the shop is left. It has to be
  // finished, as Leave does, before the shop is opened again.
  void Open() {
    visit = ShopPopupExposer::ShowShop({});
    game.WaitFor<ShopPopupExposer>();
  }

  void Leave() {
    game.Tap("shopBackButton");
    game.Await(std::move(visit));
  }

  // Two seconds let the counting animation reach its end. Both the number on the screen and the
  // stored balance must agree.
  bool ShowsBalance(int hints) {
    game.Advance(2s);
    return game.FindText(QString::number(hints)) && Balance() == hints;
  }

  Task<> visit;
};

TEST_F(ShopScreen, EachTileBuysItsOwnPackAndTheBalanceCountsUp) {
  Open();
  game.TapText("10 hints");
  // A tap during the animation buys nothing.
  game.Advance(0.3s);
  game.TapText("10 hints");
  // Ten and not twenty: the second tap fell 0.3 seconds into the animation.
  EXPECT_TRUE(ShowsBalance(10));
  game.TapText("400 hints");
  EXPECT_TRUE(ShowsBalance(410));
  game.PressBack();
  game.Await(std::move(visit));
}

// Three products are changed before the shop opens. The pack of 400 is raised to the front, the
// pack of 25 loses its contents, and the pack of 60 poses as a second seasonal pack. With two
// seasonal packs no seasonal tile is shown, yet the remaining packs can still be bought.
TEST_F(ShopScreen, TheMostAppealingPackComesFirstAndAFaultyProductCostsOnlyItsTile) {
  EditProduct("hints_400", R"({"VisibleAppealLevel": 9})");
  EditProduct("hints_25", R"({"Currencies": []})");
  EditProduct("hints_60", R"({"shopItemType": "SeasonalPack"})");
  Open();
  EXPECT_EQ(game.log.Take("Shop: hints_25, is considered single"), 1);
  EXPECT_EQ(game.log.Take("Seasonal pack count is 2 instead of 1"), 1);
  EXPECT_FALSE(game.Find("seasonalTile") || game.Shows("€1.99"));
  // Measured in the scene, because the texts lie in different tiles and their own x positions
  // cannot be compared.
  const auto left = [&](const char* text) { return game.FindText(text)->mapToScene({}).x(); };
  EXPECT_LT(left("400 hints"), left("10 hints"));
  game.TapText("150 hints");
  EXPECT_TRUE(ShowsBalance(150));
}

TEST_F(ShopScreen, TheAdsRemovalLeavesTheShopOnceBought) {
  Open();
  game.Tap("stopAdsTile");
  game.Advance(2s);
  EXPECT_TRUE(InfiniteStopAdsService::IsStopAdsPurchased());
  EXPECT_FALSE(game.Find("stopAdsTile"));
  Leave();
  Open();
  // Gone at once after the purchase, and also when the shop is built anew.
  EXPECT_FALSE(game.Find("stopAdsTile"));
}

TEST_F(ShopScreen, ASeasonalPackKeepsItsSeasonUntilItEnds) {
  SetNow("2025-08-20T12:00:00");
  Open();
  game.Tap("seasonalTile");
  TapOnceOpen("buyButton");
  game.Advance(1s);
  EXPECT_TRUE(ShowsBalance(50));
  EXPECT_TRUE(game.Shows("Active until Sep 19"));
  game.Screenshot("shop-owned");
  Leave();

  // The calendar has moved on to autumn, but the summer pack bought on 20 August runs for thirty
  // days, until midnight on 19 September.
  SetNow("2025-09-18T23:00:00");
  Open();
  EXPECT_TRUE(game.Shows("Summer pack"));
  game.Tap("seasonalTile");
  game.Advance(1s);
  // A pack that is owned does not lead to its purchase popup.
  EXPECT_FALSE(game.Find<SeasonPackPopup>());
  Leave();

  SetNow("2025-09-19T00:01:00");
  Open();
  // One minute after the end the tile offers the pack of the current season.
  EXPECT_TRUE(game.Shows("Fall pack") && game.Shows("More info"));
}

TEST_F(ShopScreen, ASeasonalPackEndsOnADayWrittenAsEachLanguageWritesIt) {
  // Finds its buttons by name and not by text, so it works in whichever language was selected
  // last.
  const auto buyOn = [&](std::string_view day) {
    SetNow(fmt::format("{}T12:00:00", day));
    Open();
    game.Tap("seasonalTile");
    TapOnceOpen("buyButton");
    game.Advance(3s);
    Leave();
  };
  const auto expectShown = [&](const char* code, const char* text) {
    Localization::Instance().SelectLocale(code);
    // Opened anew for each language, so that the date is written with the language just chosen.
    Open();
    EXPECT_TRUE(game.Shows(text)) << code << ": " << text;
    Leave();
  };
  // Thirty days from 2 July end on 1 August. The first of a month is the special case, written 1er
  // in French and 1º in Italian.
  buyOn("2025-07-02");
  for (const auto [code, text] : {std::pair{"en", "Active until Aug 1"},
                                  {"fr", "Jusqu’au 1er août"},
                                  {"de", "Aktiv bis 1. Aug."},
                                  {"it", "Scadenza: 1º ago"},
                                  {"nl", "Actief tot 1 aug."}})
    expectShown(code, text);
  // The July pack is over by now, so another can be bought. It ends on 2 October, where French and
  // Italian use the plain number.
  buyOn("2025-09-02");
  for (const auto [code, text] : {std::pair{"fr", "Jusqu’au 2 oct."}, {"it", "Scadenza: 2 ott"}})
    expectShown(code, text);
}

TEST_F(ShopScreen, ASeasonalPackThatEndsWhileTheShopIsOpenIsOfferedAgain) {
  SetNow("2025-08-20T12:00:00");
  Open();
  game.Tap("seasonalTile");
  TapOnceOpen("buyButton");
  EXPECT_TRUE(ShowsBalance(50));
  EXPECT_TRUE(game.Shows("Active until Sep 19"));

  SetNow("2025-09-19T00:01:00");
  // The shop has stayed open since the purchase: its tile must notice the end without being built
  // again.
  game.Advance(2s);
  EXPECT_TRUE(game.Shows("Fall pack") && game.Shows("More info"));
  EXPECT_FALSE(game.Shows("Active until"));
  game.Tap("seasonalTile");
  game.WaitFor<SeasonPackPopup>();
}

TEST_F(ShopScreen, OnlyAVideoWatchedToItsEndEarnsAHint) {
  Open();
  // Nothing has been loaded yet, so the tile has no video to offer.
  EXPECT_TRUE(game.Shows("No video"));
  LoadAds(game);
  game.TapText("Watch");
  WatchAd(game);
  EXPECT_TRUE(ShowsBalance(1));

  game.TapText("Watch");
  CloseAd(game);
  // Still the one hint from the first video; closing the second early adds nothing.
  EXPECT_TRUE(ShowsBalance(1));
  EXPECT_TRUE(game.Shows("The ad couldn’t be shown"));
}

TEST_F(ShopScreen, AKillAtAnyWriteOfAVideosRewardLeavesItWholeOrUnwatched) {
  Open();
  LoadAds(game);
  KillPoints kills(game);
  game.TapText("Watch");
  WatchAd(game);
  EXPECT_TRUE(ShowsBalance(1));
  // The mark that the video was seen and the hint it earned must be stored together: neither may
  // survive a kill without the other.
  kills.ExpectEachWholeOrNotBegun({"RewardedSeen", "HintTokenAmount"});
}

TEST_F(ShopScreen, LeavingEmptyHandedPitchesTheFirstBuyOfferEvenWhileItRests) {
  SetLevel(13);
  // At level 13 the offer would rest until 22, but leaving the shop without buying shows it
  // anyway.
  FirstBuyOfferService::Instance().SetNextAvailableLevel(22);
  Open();
  game.PressBack();
  game.WaitFor<OfferWithAmountPresentationPopupExposer>();
  // The offer stands over the shop, which is still open; the visit ends after the second back
  // press.
  EXPECT_TRUE(game.Find<ShopPopupExposer>());
  game.PressBack();
  game.Await(std::move(visit));
  // This pitch leaves the rest as it was. A new rest of ten levels from 13 would have given 23.
  EXPECT_EQ(FirstBuyOfferService::Instance().GetNextAvailableLevelIndex(), 22);
}

// In a short window the packs' drawings give way no more than the window does: they stay pictures, not specks.
TEST_F(ShopScreen, APacksDrawingShrinksNoMoreThanTheWindowInAShortOne) {
  Open();
  // Gives the height of one pack's drawing as it appears in the scene, with all scaling included,
  // above a strip kept free for the banner. A drawing that is not found counts as 0, which fails
  // the comparison in the short window.
  const auto drawnHeight = [&](QSize window) {
    game.Resize(window);
    Stage::Instance().SetBottomInset(PlaceholderBannerExposer::StripHeight);
    game.Advance(1s);
    const QQuickItem* drawing =
        game.FindItem([](QQuickItem& item) { return item.property("name").toString() == "shop/pack_3"; });
    return drawing ? drawing->mapRectToScene(drawing->boundingRect()).height() : 0;
  };
  const double tall = drawnHeight(Stage::ReferenceSize);
  const double low = drawnHeight(Stage::MinimumSize);
  game.Screenshot("shop-short");
  // Compares shares, not pixels: if the short window had 60 percent of the reference height, the
  // drawing would have to keep at least 60 percent of its own.
  EXPECT_GE(low / tall, double(Stage::MinimumSize.height()) / Stage::ReferenceSize.height())
      << low << " against " << tall;
  Leave();
}

}  // namespace
}  // namespace quillory
