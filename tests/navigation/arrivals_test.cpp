#include "platform/widgets/arrivals.h"

#include "economy/economy_game.h"
#include "economy/entitlements/stop_ads_service.h"
#include "economy/gift/daily_reward_popup.h"
#include "economy/offers/offer_popups.h"
#include "economy/shop/screen/shop_popup_exposer.h"
#include "settings/profile/profile_menu.h"
#include "support/advertising.h"
#include "support/player.h"
#include "ui/popups/message_popups.h"

namespace quillory {
namespace {

QPoint CentreInWindow(const QQuickItem* item) { return item->mapToScene(item->boundingRect().center()).toPoint(); }

bool AreAdsRemoved() { return StopAdsService::IsStopAdsActive(StopAdsService::StopAdsType::Any); }

int Balance() { return EconomyGame::Balance(); }

// A tap or a key acts on what the player saw: what came by itself takes no press at first, what the player's tap
// uncovered takes no second tap of a double tap, and what the player opened takes every press at once.
//
// Here: the shop, and over it the message that a skipped video leaves.
struct ShopUnderAMessage {
  ShopUnderAMessage() {
    game.OpenEmptyWindow();
    ShopService::Instance().Init();
    visit = ShopPopupExposer::ShowShop({});
    game.WaitFor<ShopPopupExposer>();
    LoadAds(game);
    game.TapText("Watch");
    CloseAd(game);
    EXPECT_TRUE(game.Shows("The ad couldn’t be shown"));
  }

  Driver game;
  Task<> visit;
};

// The second tap of a double tap on the message's button lands on a pack of the shop beneath.
TEST(Arrivals, ADoubleTapOnAMessageBuysNothingOfWhatItUncovers) {
  for (const Seconds gap : {0.25s, 0.45s}) {
    ShopUnderAMessage shop;
    Driver& game = shop.game;
    game.Advance(1s);
    const int before = Balance();
    const QPoint ok = CentreInWindow(game.Find("okButton"));
    game.TapAt(ok);
    game.Advance(gap);
    game.TapAt(ok);
    game.Advance(2s);
    EXPECT_FALSE(game.Shows("The ad couldn’t be shown"));
    EXPECT_EQ(Balance(), before) << gap.count() << " s apart";
    EXPECT_FALSE(shop.visit.IsCompleted());
    // Later, the same spot is the shop's again.
    EXPECT_TRUE(quillory::Arrivals::TakesPress(QPointF(ok)));
  }
}

// The notice of a failed save comes by itself over the shop, which waits for the player.
TEST(Arrivals, TheBackKeyUnderAMessageNeverReachesTheShop) {
  Driver game;
  game.OpenEmptyWindow();
  ShopService::Instance().Init();
  Task<> visit = ShopPopupExposer::ShowShop({});
  game.WaitFor<ShopPopupExposer>();
  const Task<> notice = PopupWithOneButton::ShowPopupWithKey("Common_CannotSave", std::nullopt, true, nullptr, {});
  game.WaitFor<PopupWithOneButton>();
  game.PressBack();
  game.Advance(1s);
  EXPECT_TRUE(game.Find<ShopPopupExposer>());
  EXPECT_FALSE(visit.IsCompleted());

  game.Tap("okButton");
  game.Advance(1s);
  game.PressBack();
  game.Await(std::move(visit));
}

// Grid 4 is followed by an interstitial, and the pitch to remove ads opens beneath it, its buy button reaching under
// the top edge of the ad's.
struct AfterAnInterstitial : testing::Test {
  AfterAnInterstitial() {
    Player::LaunchAtLevel(game, 3);
    LoadAds(game);
    Player::SolveGrid(game);
    EXPECT_TRUE(game.RunUntil([&] { return IsAdOnScreen(game); }));
    const QQuickItem* next = game.Find("closeAd");
    spot = next->mapToScene(QPointF(next->width() / 2, 2)).toPoint();
  }

  Driver game;
  QPoint spot;
};

TEST_F(AfterAnInterstitial, ATapWhereItsButtonWasJustAfterItEndsBuysNothing) {
  ASSERT_TRUE(game.RunUntil([&] { return !IsAdOnScreen(game); }, 30s));
  game.Advance(0.3s);
  game.TapAt(spot);
  game.Advance(2s);
  EXPECT_TRUE(game.Find<StopAdsPresentationPopupExposer>());
  EXPECT_FALSE(AreAdsRemoved());
}

TEST_F(AfterAnInterstitial, ADoubleTapOnItsButtonBuysNothing) {
  game.Advance(1s);
  game.TapAt(spot);
  game.Advance(0.4s);
  game.TapAt(spot);
  game.Advance(2s);
  EXPECT_FALSE(IsAdOnScreen(game));
  EXPECT_TRUE(game.Find<StopAdsPresentationPopupExposer>());
  EXPECT_FALSE(AreAdsRemoved());
}

// What the player opens takes their keys at once, and what they close gives them back at once.
struct OnTheGrid : testing::Test {
  OnTheGrid() {
    Player::StartAtLevel(game, 2);
    // Nothing follows the gift.
    game.Preferences().SetBool("NotificationPopupAlreadyShown", true);
    game.Launch();
    Player::WaitForGrid(game);
  }

  Driver game;
};

TEST_F(OnTheGrid, TheBackKeyJustAfterThePlayerOpensAScreenOrPopupClosesIt) {
  const std::function<bool()> open[] = {[&] { return game.Find<ShopPopupExposer>(); },
                                        [&] { return game.Find<ProfileMenu>(); },
                                        [&] { return game.Find<DailyRewardPopup>(); }};
  int opener = 0;
  for (const char* button : {"shopButton", "settingsButton", "dailyRewardButton"}) {
    Player::WaitForGrid(game, 5s);
    game.Tap(button);
    game.Advance(0.1s);
    game.PressBack();
    game.Advance(1.5s);
    EXPECT_FALSE(open[opener++]()) << button;
  }
}

TEST_F(OnTheGrid, ALetterTypedJustAfterTheShopClosesLands) {
  game.Tap("shopButton");
  game.Advance(1s);
  const GridPosition square = game.Find<GameplayMenu>()->CurrentLetterPosition();
  game.Tap("shopBackButton");
  game.Advance(0.1s);
  game.PressKey(Qt::Key_E);
  game.Advance(1s);
  EXPECT_TRUE(Player::Grid().IsFiledLetter(square));
}

// The tip comes by itself while the player types: every letter lands, and the first closes the tip.
TEST(IdleHintTip, LetsTheLettersThroughAndClosesAtTheFirst) {
  Driver game;
  Player::StartAtLevel(game, 1);
  game.Preferences().DeleteKey("HintTutorial_AlreadyShown");
  game.Launch();
  const GameplayMenu& screen = Player::WaitForGrid(game);
  ASSERT_TRUE(game.RunUntil([&] { return game.Find<PopupWithOneButton>(); }));
  const GridPosition first = screen.CurrentLetterPosition();
  game.Tap("keyE");
  game.Advance(0.1s);
  const GridPosition second = screen.CurrentLetterPosition();
  game.PressKey(Qt::Key_E);
  game.Advance(1s);
  EXPECT_TRUE(Player::Grid().IsFiledLetter(first));
  EXPECT_TRUE(Player::Grid().IsFiledLetter(second));
  EXPECT_FALSE(game.Find<PopupWithOneButton>());
}

}  // namespace
}  // namespace quillory
