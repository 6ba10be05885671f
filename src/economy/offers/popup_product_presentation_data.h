#pragma once

#include "economy/shop/shop_product.h"

namespace quillory {

enum class ProductOfferType { StopAds, FirstBuyOffer, SpecialOffer };

// What an offer popup shows.
struct PopupProductPresentationData {
  // Whether the product is what the popup of its offer promises. The first fault is logged.
  bool IsDataValid() const;
  int GetAmount() const { return shopProduct.Amount(); }

  ShopProduct shopProduct;
  ProductOfferType productOfferType = ProductOfferType::StopAds;
  std::optional<std::string> crossProductPrice;
  std::optional<std::string> productPrice;
};

}  // namespace quillory
