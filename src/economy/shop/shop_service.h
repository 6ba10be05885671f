#pragma once

#include "common/config_value_service.h"
#include "common/result.h"
#include "economy/shop/price_table.h"
#include "economy/shop/shop_product_config.h"

namespace quillory {

// Holds the catalogue and carries out purchases. Until `Init` has succeeded it knows no product.
class ShopService {
 public:
  struct SeasonalRewards {
    ShopProduct::TimeLimitedReward stopAds;
    ShopProduct::TimeLimitedReward starBooster;
  };

  static ShopService& Instance();

  // The two rewards of a well-formed seasonal pack; what is wrong with any other product is logged.
  static std::optional<SeasonalRewards> ValidateShopProductAsSeasonal(const ShopProduct& product);
  // The hints that one advertisement watched in the shop earns.
  static constexpr int GetAdsTokenAmount() { return ConfigValueService::ShopAdsHintTokenAmount; }

  // Throws when the catalogue or the price table is malformed.
  void Init();
  bool IsInitialized() const { return initialized; }
  // As `IsInitialized`, with an error in the log for a screen that was asked for too early.
  bool CheckInitialized() const;

  // Grants the product at once. Every refusal and failure is an error result.
  Result<ShopProduct> BuyProduct(const std::string& productId) const;

  std::vector<ShopProduct> GetProductsOfType(ShopItemType type, const ProductFilter& filter = {}) const {
    return catalogue.GetProductsOfType(type, filter);
  }
  std::vector<ShopProduct> GetVisibleProducts(ShopItemType type) const {
    return GetProductsOfType(type, &ShopProduct::VisibleInShop);
  }
  std::vector<ShopProduct> GetSeasonalPackProducts() const { return GetVisibleProducts(ShopItemType::SeasonalPack); }
  // The one seasonal pack on sale. Any other number of them is logged and gives nothing.
  std::optional<ShopProduct> TryGetSeasonalPack() const;
  std::optional<ShopProduct> TryGetProductFromId(std::string_view id) const {
    return catalogue.TryGetProductFromId(id);
  }
  std::optional<std::string> GetPriceText(std::string_view productId) const { return prices.PriceText(productId); }

 private:
  void TagPurchase(const ShopProduct& product) const;

  ShopProductConfig catalogue;
  PriceTable prices;
  bool initialized = false;
};

}  // namespace quillory
