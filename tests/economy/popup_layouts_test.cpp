/*
 * Opens the gift, the shop, the offers and the season packs in five languages and looks for text
 * that does not fit. Every popup is given time to settle, photographed, searched and closed before
 * the next one opens. Language, colours and window size are chosen before the window is created.
 */
#include "common/preference_service.h"
#include "economy/economy_game.h"
#include "economy/gift/daily_reward_five_days_popup.h"
#include "economy/gift/daily_reward_popup.h"
#include "economy/offers/offer_popup_service.h"
#include "economy/seasons/season_pack_popup.h"
#include "economy/shop/screen/shop_popup_exposer.h"

namespace quillory {
namespace {

// Finds a text whose content is wider than its item, or whose item reaches outside the window. One
// pixel is allowed for rounding: in an item 100 wide, content of 101 passes and 102 does not.
bool SpillsOver(QQuickItem& item) {
  if (!item.inherits("QQuickText")) return false;
  const auto visibleArea = QRectF(QPointF(), item.window()->size()).adjusted(-1, -1, 1, 1);
  return item.property("contentWidth").toReal() > item.width() + 1 ||
         !visibleArea.contains(item.mapRectToScene(item.boundingRect()));
}

struct EconomyLayouts : EconomyGame, testing::WithParamInterface<std::string> {
  template <class T>
  void Inspect(const std::string& name, Task<T> shown) {
    game.Advance(2.5s);
    game.Screenshot(fmt::format("{}-{}", name, GetParam()));
    const QQuickItem* spilt = game.FindItem(SpillsOver);
    // The message is built only when the check fails, so the pointer is not followed when nothing
    // was found.
    EXPECT_FALSE(spilt) << name << ": " << spilt->property("text").toString().toStdString();
    // The streak popup is left through its button and the others with the back key. Without one of
    // the two the wait below would not end.
    game.Find("continueButton") ? game.Tap("continueButton") : game.PressBack();
    game.Await(std::move(shown));
  }
};

TEST_P(EconomyLayouts, NoTextSpillsOverInAnyPopup) {
  Localization::Instance().SelectLocale(GetParam());
  PreferenceService::SetNotificationActive(false);
  PreferenceService::SetDarkModeEnabled(GetParam() == "de");
  // English keeps the reference size; the other languages get a narrow window. German alone runs
  // in dark mode.
  game.OpenEmptyWindow(GetParam() == "en" ? Stage::ReferenceSize : QSize(360, 640));
  ShopService::Instance().Init();
  DailyRewardService& gifts = DailyRewardService::Instance();
  gifts.LoadDailyRewardConfig();
  // A gift taken yesterday with a streak of two makes today the third day, so that the popup has
  // both past and coming days to show.
  gifts.SetLastConsumedDate(Calendar::Now() - 24h);
  gifts.SetSuccessiveDays(2);
  SetLevel(2);

  Inspect("gift", DailyRewardPopup::ShowDailyRewardPopup({}));
  Inspect("streak", DailyRewardFiveDaysPopup::ShowDailyRewardPopup(5, 30, {}));
  Inspect("shop", ShopPopupExposer::ShowShop({}));
  Inspect("offer-stop-ads", OfferPopupService::ShowOffer(ProductOfferType::StopAds, {}));
  Inspect("offer-first-buy", OfferPopupService::ShowOffer(ProductOfferType::FirstBuyOffer, {}));
  Inspect("offer-special", OfferPopupService::ShowOffer(ProductOfferType::SpecialOffer, {}));
  // One month from each season, so that all four packs are seen.
  for (const std::string month : {"01", "04", "07", "10"}) {
    SetNow("2026-" + month + "-15T12:00:00");
    Inspect("season-" + month, SeasonPackPopup::Show({}));
  }
}

// The language code serves as the test's name and also ends the screenshots' names, so the
// pictures of different languages do not overwrite each other.
INSTANTIATE_TEST_SUITE_P(Languages, EconomyLayouts, testing::Values("en", "fr", "de", "it", "nl"),
                         [](const auto& language) { return language.param; });

}  // namespace
}  // namespace quillory
