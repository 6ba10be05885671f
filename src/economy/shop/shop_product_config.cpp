/*
 * Builds the catalogue from JSON and answers lookups with copies of its products. Parsing is
 * strict about enum names and the amounts of rewards, and lenient about most other fields, which
 * fall back to defaults when absent. One bad entry makes the whole parse throw.
 */
#include "economy/shop/shop_product_config.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "common/optional.h"
#include "platform/core/enum_name.h"

namespace quillory {
namespace {

using Json = nlohmann::ordered_json;

template <class Enum>
Enum ReadEnum(const Json& object, const char* key) {
  // The name must match an enumerator exactly, including case; a missing key throws as well.
  const auto name = object.at(key).get<std::string>();
  for (const Enum value : EnumValues<Enum>())
    if (EnumName(value) == name) return value;
  throw std::runtime_error(fmt::format("The catalogue has an unknown {}: {}", key, name));
}

ShopProduct ReadProduct(const Json& entry) {
  // Designated initializers must follow the order in which ShopProduct declares its fields. The
  // two lists are skipped here and filled below. An entry without an id gets an empty one, which
  // BuyProduct refuses.
  ShopProduct product{.productId = entry.value("ProductId", ""),
                      .shopItemType = ReadEnum<ShopItemType>(entry, "shopItemType"),
                      .productType = ReadEnum<ProductType>(entry, "ProductType"),
                      .isEnabled = entry.value("isEnabled", true),
                      .visibleInShop = entry.value("visibleInShop", true),
                      .localizedName = entry.value("LocalizedName", ""),
                      .visibleAppealLevel = entry.value("VisibleAppealLevel", 0),
                      .isInfinityStopAds = entry.value("IsInfinityStopAds", false),
                      .crossProductId = entry.value("crossProductID", "")};
  for (const Json& currency : entry.value("Currencies", Json::array()))
    product.currencies.push_back({ReadEnum<CurrencyType>(currency, "CurrencyType"), currency.at("Amount").get<int>()});
  for (const Json& reward : entry.value("dayTimeLimitedRewards", Json::array()))
    product.dayTimeLimitedRewards.push_back(
        {ReadEnum<DayTimeLimitedRewardType>(reward, "RewardType"), reward.at("DaysDuration").get<int>()});
  return product;
}

}  // namespace

ShopProductConfig ShopProductConfig::Parse(const std::string& text) {
  const Json json = Json::parse(text);
  ShopProductConfig config;
  for (const Json& entry : json.at("Products")) config.products.push_back(ReadProduct(entry));
  // The field's own initial value serves as the default, so a catalogue without this key keeps 30.
  config.shopRewardedGain = json.value("ShopRewardedGain", config.shopRewardedGain);
  return config;
}

std::optional<ShopProduct> ShopProductConfig::TryGetProductFromId(std::string_view id) const {
  return FirstOptional(products, [=](const ShopProduct& product) { return product.productId == id; });
}

std::vector<ShopProduct> ShopProductConfig::GetProductsOfType(ShopItemType type, const ProductFilter& filter) const {
  std::vector<ShopProduct> found;
  // An empty filter accepts every product; it is tested first because calling an empty
  // std::function throws. Disabled products never reach the filter.
  for (const ShopProduct& product : products)
    if (product.isEnabled && product.shopItemType == type && (!filter || filter(product))) found.push_back(product);
  return found;
}

}  // namespace quillory
