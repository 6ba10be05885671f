#pragma once

#include <functional>
#include <string_view>

#include "economy/shop/shop_product.h"

namespace quillory {

using ProductFilter = std::function<bool(const ShopProduct&)>;

// The catalogue of everything the game sells. Its order is the order of every answer.
struct ShopProductConfig {
  // Throws when the text is not a catalogue.
  static ShopProductConfig Parse(const std::string& text);

  // Enabled or not.
  std::optional<ShopProduct> TryGetProductFromId(std::string_view id) const;
  // The enabled products of a role.
  std::vector<ShopProduct> GetProductsOfType(ShopItemType type, const ProductFilter& filter = {}) const;

  std::vector<ShopProduct> products;
  int shopRewardedGain = 30;
};

}  // namespace quillory
