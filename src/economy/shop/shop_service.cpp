/*
 * Loads the catalogue and the prices, and carries out purchases. BuyProduct finds the product,
 * checks that the game state allows it, grants its contents and reports it; a throw at any of
 * these steps comes back as a failed Result. What is granted depends on the product type, while
 * the seasonal role also claims the pack in SeasonPackService. Init has to succeed first, which
 * CheckInitialized tells.
 */
#include "economy/shop/shop_service.h"

#include "analytics/analytics_manager.h"
#include "common/user_info_service.h"
#include "economy/entitlements/stop_ads_service.h"
#include "economy/seasons/season_pack_service.h"
#include "platform/core/enum_name.h"
#include "platform/crypto/random.h"
#include "platform/storage/assets.h"
#include "platform/storage/preference_store.h"

namespace quillory {
namespace {

// Refuses a seasonal pack while another runs, and the endless removal of advertisements when it is
// already active. Other consumables can be bought repeatedly. Any remaining combination is logged
// and let through, and Distribute then throws for it, so nothing is granted.
bool EnsureCanBuyProduct(const ShopProduct& product) {
  if (product.productType == ProductType::Consumable)
    return product.shopItemType != ShopItemType::SeasonalPack || !SeasonPackService::Instance().TryGetCurrentPackInfo();
  if (product.productType == ProductType::NonConsumable && product.shopItemType == ShopItemType::StopAds)
    return !StopAdsService::IsStopAdsActive(StopAdsService::StopAdsType::Infinite);
  Log::Exception("EnsureCanBuyProduct: Product type not implemented for product: {} type: {}", product.productId,
                 EnumName(product.productType));
  return true;
}

void ClaimSeasonPack() {
  // The refusal becomes an exception so that it ends the whole purchase and reaches the caller as
  // a failed Result.
  if (!SeasonPackService::Instance().TryClaimSeasonPack(SeasonService::GetCurrentSeasonType()))
    throw std::runtime_error("Fail to claim season pack");
}

void DistributeConsumable(const ShopProduct& product) {
  // The claim comes first because it can refuse; placed after the loops, a refused pack would
  // already have paid out its hints and rewards.
  if (product.shopItemType == ShopItemType::SeasonalPack) ClaimSeasonPack();
  for (const auto& [currency, amount] : product.currencies)
    CurrencyService::Instance().CurrencyTransaction(currency, amount, CurrencyUpdateReason::Purchase);
  for (const auto& [reward, days] : product.dayTimeLimitedRewards)
    DayTimeLimitedRewardDistributor::DistributeDayTimeLimitedReward(reward, days);
}

void DistributeNonConsumable(const ShopProduct& product) {
  if (product.shopItemType != ShopItemType::StopAds)
    throw std::out_of_range("Only the removal of advertisements can be owned for good: " + product.ToString());
  // The role alone is not enough: without this flag the entry does not promise a lasting removal,
  // so it is rejected before ownership is set.
  if (!product.isInfinityStopAds) throw std::runtime_error("Is StopAds but not infinit stop ads");
  InfiniteStopAdsService::SetStopAdsPurchased(true);
}

void Distribute(const ShopProduct& product) {
  switch (product.productType) {
    case ProductType::Consumable:
      return DistributeConsumable(product);
    case ProductType::NonConsumable:
      return DistributeNonConsumable(product);
    case ProductType::Subscription:
      throw std::logic_error("Subscriptions are not implemented: " + product.ToString());
  }
}

}  // namespace

std::optional<ShopService::SeasonalRewards> ShopService::ValidateShopProductAsSeasonal(const ShopProduct& product) {
  const auto refuse = [](std::string_view fault) {
    Log::Exception("Try to init SeasonalPackExposer with shopProduct {}", fault);
    return std::nullopt;
  };
  const auto stopAds = product.TryGetFirstLimitedRewardOfType(DayTimeLimitedRewardType::StopAds);
  const auto starBooster = product.TryGetFirstLimitedRewardOfType(DayTimeLimitedRewardType::StarBooster);
  if (product.currencies.size() != 1) return refuse("currency count miss match");
  if (!stopAds || !starBooster) return refuse("without dayTimeLimitedReward");
  // Both types have been found by now, so a count of two means one of each. StopAds for 7 days
  // with StarBooster for 3 passes; a third reward of either type is refused, since the tile has no
  // place for it.
  if (product.dayTimeLimitedRewards.size() != 2) return refuse("dayTimeLimitedRewards count miss match");
  return SeasonalRewards{*stopAds, *starBooster};
}

void ShopService::Init() {
  const auto text = Attempt([] { return Assets::Instance().LoadConfig("ShopProductConfig"); });
  if (text.IsErr()) return Log::Error("ShopProductConfig not found");
  // Only the loading of the catalogue is wrapped in Attempt; an exception from the price table
  // leaves Init. The flag is set last, so it stays false if either parse throws.
  prices = PriceTable::Parse(Assets::Instance().LoadConfig("ShopPrices"));
  catalogue = ShopProductConfig::Parse(text.Value());
  initialized = true;
}

bool ShopService::CheckInitialized() const {
  if (!initialized) Log::Error("Try to show shop without shop service initialized");
  return initialized;
}

Result<ShopProduct> ShopService::BuyProduct(const std::string& productId) const {
  return Attempt([&] {
    const auto product = TryGetProductFromId(productId);
    if (!product) throw std::runtime_error("Product with id " + productId + " not found");
    if (productId.empty()) throw std::runtime_error("Product id null, can't buy");
    if (!EnsureCanBuyProduct(*product))
      throw std::runtime_error("Current game state shouldn't allow to buy product " + productId);
    // Whatever the product grants, and the flag of a consumable, go in one write: after a kill it is whole or unbought.
    const PreferenceStore::Batch together(PreferenceStore::Instance());
    Distribute(*product);
    // Reported after the grant, so a purchase that throws in Distribute is never counted.
    TagPurchase(*product);
    if (product->productType == ProductType::Consumable) UserInfoService::SetPlayerPurchasedConsumable(true);
    return *product;
  });
}

// No payment is taken, so every purchase is reported as a test and none counts as revenue.
void ShopService::TagPurchase(const ShopProduct& product) const {
  // A product missing from the price table is still reported, with a price of 0.
  AnalyticsManager::Instance().TagProductPurchased({.price = prices.Price(product.productId).value_or(0),
                                                    .isoCurrencyCode = prices.currencyCode,
                                                    .storeId = product.productId,
                                                    .transactionId = NewGuid(),
                                                    .isTest = true});
}

std::optional<ShopProduct> ShopService::TryGetSeasonalPack() const {
  const auto packs = GetSeasonalPackProducts();
  // Exactly one pack is expected: none or two are logged and give no product, rather than an
  // arbitrary first one, and the shop then hides the tile.
  if (packs.size() == 1) return packs.front();
  Log::Exception("Seasonal pack count is {} instead of 1", packs.size());
  return std::nullopt;
}

}  // namespace quillory
