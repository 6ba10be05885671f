/*
 * Checks that a product matches the offer that presents it, and logs the first mismatch. Stop-ads
 * offers and hint offers have opposite rules, so FindFault picks the check by offer type.
 */
#include "economy/offers/popup_product_presentation_data.h"

#include "platform/core/enum_name.h"
#include "platform/core/log.h"

namespace quillory {
namespace {

using Fault = std::optional<std::string_view>;

Fault FaultAsStopAds(const ShopProduct& product) {
  if (!product.ContainsStopAds()) return "is missing stop ads ";
  if (!product.currencies.empty()) return " is containing currency";
  return std::nullopt;
}

Fault FaultAsHintOffer(const ShopProduct& product, bool hasCrossPrice) {
  // Passing needs exactly one currency, no stop ads and a price to strike through.
  if (product.ContainsStopAds()) return " is containing stop ads";
  if (product.currencies.size() > 1) return "is containing more than one currency";
  if (product.currencies.empty()) return " is missing currency";
  if (!hasCrossPrice) return "is missing cross product price";
  return std::nullopt;
}

Fault FindFault(const PopupProductPresentationData& data) {
  // Tested first because both kinds of offer display it.
  if (!data.productPrice) return "is missing price";
  if (data.productOfferType == ProductOfferType::StopAds) return FaultAsStopAds(data.shopProduct);
  return FaultAsHintOffer(data.shopProduct, data.crossProductPrice.has_value());
}

}  // namespace

bool PopupProductPresentationData::IsDataValid() const {
  const Fault fault = FindFault(*this);
  if (fault) Log::Exception("Product {} {}", EnumName(productOfferType), *fault);
  return !fault;
}

}  // namespace quillory
