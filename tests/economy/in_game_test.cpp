/*
 * Plays the economy inside the running game: the tutorial that leads to the gift, the shop reached
 * from a grid, and the offers that follow a solved grid. Preferences and the advertising script
 * are set before the launch or the loading they should affect. The tests then go through the real
 * screens by button name and compare what is shown with what is stored.
 */
#include "common/preference_service.h"
#include "common/user_info_service.h"
#include "economy/economy_game.h"
#include "economy/shop/screen/shop_popup_exposer.h"
#include "navigation/navigation_manager.h"
#include "platform/core/enum_name.h"
#include "support/advertising.h"
#include "support/player.h"

namespace quillory {
namespace {

using InGame = EconomyGame;

TEST_F(InGame, TheTutorialLeadsToTheGiftWhoseDotReturnsAtMidnight) {
  PreferenceService::SetNotificationActive(false);
  Player::StartAtLevel(game, 2);
  // Without this mark the game takes the tutorial as not yet seen. It is removed before the
  // launch, as is the balance set, so that the game starts from both.
  game.Preferences().DeleteKey("DailyRewardTutorial_AlreadyShown");
  game.Preferences().SetInt("HintTokenAmount", 6);
  game.Launch();
  game.Advance(3s);
  EXPECT_TRUE(game.Find("okButton") && game.Find("giftDot"));
  game.Tap("dailyRewardButton");
  game.Advance(3s);
  game.Screenshot("gift-in-game");
  game.PressBack();
  Player::WaitForGrid(game);
  // The 6 set above and 1 for the first day's gift.
  EXPECT_EQ(Balance(), 7);
  EXPECT_FALSE(game.Find("giftDot"));

  SetNow("2025-06-12T00:00:00");
  // Two frames are enough: the dot must come back while the grid stays open, without a new launch.
  game.Step(2);
  EXPECT_TRUE(game.Find("giftDot"));
}

TEST_F(InGame, HintsBoughtInTheShopReachTheKeyboard) {
  Player::LaunchAtLevel(game, 2);
  game.Tap("shopButton");
  game.WaitFor<ShopPopupExposer>();
  game.Advance(2s);
  game.Screenshot("shop-in-game");
  game.TapText("150 hints");
  game.Advance(2s);
  game.PressBack();
  Player::WaitForGrid(game);
  game.Advance(2s);
  EXPECT_FALSE(game.Find<ShopPopupExposer>());
  // The 150 bought on top of the 6 hints the player already had.
  EXPECT_TRUE(game.FindText("156"));
}

// One situation after a grid and the offer expected in it: the level reached, whether an
// interstitial is there to be shown, and whether the player has bought before.
struct ChainCase {
  int level;
  bool interstitial;
  bool buyer;
  PopupEntityId offer;
};

struct PostGameChain : EconomyGame, testing::WithParamInterface<ChainCase> {};

TEST_P(PostGameChain, OnlyTheFirstAvailableOfferFollowsAGrid) {
  const auto [level, interstitial, buyer, offer] = GetParam();
  UserInfoService::SetPlayerPurchasedConsumable(buyer);
  // Set before the ads are loaded, or an interstitial would already be waiting.
  if (!interstitial) Mediation().script.noFill = {AdFormat::Interstitial};
  Player::LaunchAtLevel(game, level);
  LoadAds(game);
  std::vector<PopupEntityId> seen;
  // Keeps the identity of every popup as it closes, in order. The subscription is held in a
  // variable so that it lasts through the test.
  const Subscription listening = NavigationManager::Instance().Popups().onClosed.Subscribe(
      [&](const PopupClosedData& closed) { seen.push_back(closed.entity->Id()); });

  Player::SolveGrid(game);
  // Drops whatever closed during the solving, leaving what comes after the grid.
  seen.clear();
  if (interstitial) WatchAd(game);
  TapOnceOpen("closeButton");
  game.Advance(1s);
  EXPECT_THAT(seen, testing::ElementsAre(offer));
  // An offer that opened second but was not closed would be missing from the list above; the
  // absent buy button rules it out.
  EXPECT_FALSE(game.Find("buyButton"));
}

// Until the offer after a grid is done, the finished grid is seen under it: its squares, lines and letters at the top
// of the grid, clear of the card, and not an empty page.
TEST_F(InGame, TheOfferAfterAGridStandsOverTheFinishedGrid) {
  Mediation().script.noFill = {AdFormat::Interstitial};
  const GameplayMenu& screen = Player::LaunchAtLevel(game, 14);
  LoadAds(game);
  Player::SolveGrid(game);
  ASSERT_TRUE(game.RunUntil([&] { return game.Find("buyButton") != nullptr; }));
  game.Advance(1s);
  const QQuickItem& board = screen.GridView();
  ASSERT_TRUE(board.isVisible());
  // An item is drawn with the opacity of all its parents multiplied in, so a single faded ancestor
  // would dim the grid while the grid itself still reported 1.
  for (const QQuickItem* item = &board; item; item = item->parentItem())
    EXPECT_EQ(item->opacity(), 1) << item->metaObject()->className();
  const QRect box = board.mapRectToScene(board.boundingRect()).toAlignedRect();
  // Keeps the top tenth: a grid 500 pixels high loses 450 from below and leaves a strip of 50.
  const QImage top = game.Grab().copy(box.adjusted(0, 0, 0, -box.height() * 9 / 10));
  QSet<QRgb> colours;
  for (int y = 0; y < top.height(); ++y)
    for (int x = 0; x < top.width(); ++x) colours.insert(top.pixel(x, y));
  // A blank page would give a single colour.
  EXPECT_GE(colours.size(), 3);
  game.Screenshot("offer-over-grid");

  game.Tap("closeButton");
  EXPECT_TRUE(game.RunUntil([&] { return !screen.isVisible(); }));
}

// Level 14 appears three times with three different offers, so the ad and the earlier purchase
// decide between them. The summer pack fits the June date at which the clock starts. Names come
// from the offer, which must therefore differ in each row, as test names may not repeat.
INSTANTIATE_TEST_SUITE_P(Offers, PostGameChain,
                         testing::Values(ChainCase{14, true, false, PopupEntityId::StopAdsPresentation},
                                         ChainCase{14, false, false, PopupEntityId::FirstBuyOffer},
                                         ChainCase{21, false, true, PopupEntityId::SpecialOffer},
                                         ChainCase{14, false, true, PopupEntityId::SeasonalPackSummer}),
                         [](const auto& row) { return EnumName(row.param.offer); });

}  // namespace
}  // namespace quillory
