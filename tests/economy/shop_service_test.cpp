/*
 * Buys products through the shop and checks what a purchase grants, refuses or leaves untouched.
 * The fixture opens an empty window before each test, and Buy turns the shop's result into text,
 * so that a success and the wording of a refusal can be compared alike. Grants are read back
 * through the hint balance, the ad and booster services and the record of consumable purchases.
 * Until its products are loaded, the shop lists nothing and sells nothing.
 */
#include "common/user_info_service.h"
#include "economy/economy_game.h"
#include "economy/entitlements/stop_ads_service.h"
#include "economy/entitlements/time_limited_star_booster_service.h"
#include "platform/text/localization.h"
#include "support/kill_points.h"

namespace quillory {
namespace {

using StopAdsService::IsStopAdsActive;
using testing::HasSubstr;
using enum StopAdsService::StopAdsType;

struct Catalogue : EconomyGame {
  Catalogue() { game.OpenEmptyWindow(); }

  static ShopService& Shop() { return ShopService::Instance(); }
  static std::string Buy(const std::string& id) {
    const auto result = Shop().BuyProduct(id);
    return result.IsOk() ? "bought" : Log::Describe(result.Error());
  }
};

TEST_F(Catalogue, KnowsNoProductUntilItHasLoaded) {
  // An unknown item type makes Init throw. The shop must then behave as if it had never been
  // loaded: an empty list, and an ordinary error for a purchase.
  Assets::Instance().Override(Assets::ConfigPath("ShopProductConfig"), R"({"Products": [{"shopItemType": "Odd"}]})");
  EXPECT_THROW(Shop().Init(), std::runtime_error);

  EXPECT_FALSE(Shop().IsInitialized());
  EXPECT_TRUE(Shop().GetProductsOfType(ShopItemType::StopAds).empty());
  EXPECT_EQ(Buy("hints_10"), "Product with id hints_10 not found");
}

TEST_F(Catalogue, PricesAreWrittenAsTheLanguageWritesThem) {
  Shop().Init();
  EXPECT_EQ(Shop().GetPriceText("hints_400"), "€17.99");
  // The language changes after Init, so the price has to be formatted when it is asked for. The
  // no-break space of the German form keeps number and currency sign on one line.
  Localization::Instance().SelectLocale("de");
  EXPECT_EQ(Shop().GetPriceText("hints_400"), "17,99\u00a0€");
}

TEST_F(Catalogue, ADisabledProductIsNotListedButCanBeBought) {
  EditProduct("hints_25", R"({"isEnabled": false})");
  EXPECT_EQ(Shop().GetProductsOfType(ShopItemType::Simple).size(), 4U);
  EXPECT_EQ(Buy("hints_25"), "bought");
  EXPECT_EQ(Balance(), 25);
  EXPECT_TRUE(UserInfoService::PlayerPurchasedConsumable());
}

TEST_F(Catalogue, AKillAtAnyWriteOfAPurchaseLeavesItWholeOrUnbought) {
  for (const char* id : {"hints_10", "stop_ads", "seasonal_pack", "first_buy_offer", "special_offer"}) {
    SCOPED_TRACE(id);
    Shop().Init();
    // Has to stand between Init and Buy, while the writes of the purchase still lie ahead.
    KillPoints kills(game);
    ASSERT_EQ(Buy(id), "bought");
    kills.ExpectEachWholeOrNotBegun({"HintTokenAmount", "StopAds_Purchased", "CurrentSeasonType",
                                     "CurrentSeasonEndTime", "TLStopAdsLastActivationDate",
                                     "TLStarBoosterLastActivationDate", "PlayerPurchasedConsumable"});
    game.OpenEmptyWindow();
  }
}

TEST_F(Catalogue, AdsAreRemovedOnceAndForGood) {
  Shop().Init();
  EXPECT_EQ(Buy("stop_ads"), "bought");
  SetNow("2040-01-01T12:00:00");
  EXPECT_TRUE(IsStopAdsActive(Infinite));
  // Removing the ads is not a consumable purchase, so this record stays unset.
  EXPECT_FALSE(UserInfoService::PlayerPurchasedConsumable());
  EXPECT_EQ(Buy("stop_ads"), "Current game state shouldn't allow to buy product stop_ads");
}

TEST_F(Catalogue, TheSeasonalPackIsSoldAgainOnlyOnceItsThirtyDaysAreOver) {
  Shop().Init();
  EXPECT_EQ(Buy("seasonal_pack"), "bought");

  // The last minute still counts and midnight does not. At 23:59 both benefits run and a second
  // purchase is refused, which leaves the 50 hints of the first; at 00:00 both are over and the
  // next pack brings the balance to 100.
  SetNow("2025-07-10T23:59:00");
  EXPECT_TRUE(IsStopAdsActive(TimeLimited));
  EXPECT_TRUE(TimeLimitedStarBoosterService::Instance().IsActive());
  EXPECT_THAT(Buy("seasonal_pack"), HasSubstr("shouldn't allow"));
  EXPECT_EQ(Balance(), 50);

  SetNow("2025-07-11T00:00:00");
  EXPECT_FALSE(IsStopAdsActive(Any));
  EXPECT_FALSE(TimeLimitedStarBoosterService::Instance().IsActive());
  EXPECT_EQ(Buy("seasonal_pack"), "bought");
  EXPECT_EQ(Balance(), 100);
}

TEST_F(Catalogue, AProductThatCannotBeGrantedGrantsNothing) {
  struct Row {
    const char *id, *fields, *error;
  };
  for (const auto [id, fields, error] :
       {Row{"stop_ads", R"({"IsInfinityStopAds": false})", "Is StopAds but not infinit stop ads"},
        Row{"hints_10", R"({"ProductType": "Subscription"})", "not implemented"},
        Row{"hints_25", R"({"ProductType": "NonConsumable"})", "owned for good"}}) {
    EditProduct(id, fields);
    EXPECT_THAT(Buy(id), HasSubstr(error));
  }
  EXPECT_EQ(game.log.Take("EnsureCanBuyProduct: Product type not implemented"), 2);
  // Checked after the three refusals, so that a grant left behind by any of them would show.
  EXPECT_EQ(Balance(), 0);
  EXPECT_FALSE(IsStopAdsActive(Any) || UserInfoService::PlayerPurchasedConsumable());
}

}  // namespace
}  // namespace quillory
