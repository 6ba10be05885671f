#pragma once

#include <optional>
#include <string>
#include <vector>

#include "economy/entitlements/day_time_limited_reward.h"
#include "economy/wallet/currency_service.h"

namespace quillory {

// The role of a product: where it is shown.
enum class ShopItemType { Simple, SeasonalPack, SpecialOffer, FirstBuyOffer, StopAds };

// The kind of a product: how it is granted.
enum class ProductType { Consumable, NonConsumable, Subscription };

// One entry of the catalogue.
struct ShopProduct {
  struct CurrencyData {
    CurrencyType currencyType = CurrencyType::Hint;
    int amount = 0;
  };

  struct TimeLimitedReward {
    DayTimeLimitedRewardType rewardType = DayTimeLimitedRewardType::StopAds;
    int daysDuration = 0;
  };

  bool VisibleInShop() const { return isEnabled && visibleInShop; }
  bool ContainsStopAds() const;
  bool IsStopAdsExclusively() const { return ContainsStopAds() && currencies.empty() && dayTimeLimitedRewards.empty(); }
  // The amount of the first currency, or 0.
  int Amount() const { return currencies.empty() ? 0 : currencies.front().amount; }
  std::optional<TimeLimitedReward> TryGetFirstLimitedRewardOfType(DayTimeLimitedRewardType type) const;
  std::string ToString() const;

  std::string productId;
  ShopItemType shopItemType = ShopItemType::Simple;
  ProductType productType = ProductType::Consumable;
  bool isEnabled = true;
  bool visibleInShop = true;
  // A key of the string table.
  std::string localizedName;
  // The shop shows the most appealing hint packs first.
  int visibleAppealLevel = 0;
  std::vector<CurrencyData> currencies;
  std::vector<TimeLimitedReward> dayTimeLimitedRewards;
  bool isInfinityStopAds = false;
  // The product whose price an offer shows struck through.
  std::string crossProductId;
};

}  // namespace quillory
