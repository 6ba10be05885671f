/*
 * Turns a kind of offer into a popup filled with a product from the shop, and waits until it is
 * closed. ShowOffer looks up the role and popup, then the product and its prices, then validates
 * them, and gives up with false at the first step that fails. Callers use that answer to decide
 * whether the offer starts to rest.
 */
#include "economy/offers/offer_popup_service.h"

#include "economy/shop/shop_service.h"
#include "navigation/navigation_manager.h"
#include "platform/core/enum_name.h"

namespace quillory::OfferPopupService {
namespace {

struct Offer {
  ShopItemType role;
  PopupEntityId popup;
};

std::optional<Offer> FindOffer(ProductOfferType type) {
  switch (type) {
    case ProductOfferType::StopAds:
      return Offer{ShopItemType::StopAds, PopupEntityId::StopAdsPresentation};
    case ProductOfferType::FirstBuyOffer:
      return Offer{ShopItemType::FirstBuyOffer, PopupEntityId::FirstBuyOffer};
    case ProductOfferType::SpecialOffer:
      return Offer{ShopItemType::SpecialOffer, PopupEntityId::SpecialOffer};
  }
  // Reached only by a value outside the cases above, since each of them returns.
  Log::Exception("UnmanagedItemTypeForOffer shop item type: {}", EnumName(type));
  return std::nullopt;
}

std::optional<PopupProductPresentationData> FindData(ProductOfferType type, ShopItemType role) {
  const ShopService& shop = ShopService::Instance();
  const auto products = shop.GetProductsOfType(role);
  if (products.empty()) {
    Log::Exception("No products for the offer: {}", EnumName(type));
    return std::nullopt;
  }
  // Several products are logged but not fatal: the first one is offered.
  if (products.size() > 1) Log::Exception("Multiple products for the same offer: {}", EnumName(type));

  const ShopProduct& product = products.front();
  const auto priceOf = [&](const ShopProduct& priced) { return shop.GetPriceText(priced.productId); };
  return PopupProductPresentationData{
      .shopProduct = product,
      .productOfferType = type,
      .crossProductPrice = shop.TryGetProductFromId(product.crossProductId).and_then(priceOf),
      .productPrice = priceOf(product)};
}

}  // namespace

Task<bool> ShowOffer(ProductOfferType type, CancellationToken token) {
  if (!ShopService::Instance().CheckInitialized()) co_return false;
  const auto offer = FindOffer(type);
  if (!offer) co_return false;
  const auto data = FindData(type, offer->role);
  // Checked before navigating, so that unfit data answers false instead of counting as a popup
  // that was seen.
  if (!data || !data->IsDataValid()) co_return false;
  co_await NavigationManager::Instance().ShowAndWaitForPopupClosedAsync(offer->popup, *data, token);
  co_return true;
}

}  // namespace quillory::OfferPopupService
