// How the shop fills its tiles from the catalogue. A product that does not fit its tile costs only that tile.

#include "ads/ads_service.h"
#include "economy/entitlements/stop_ads_service.h"
#include "economy/shop/screen/shop_popup_exposer.h"

namespace quillory {
namespace {

std::string PackName(int hints) { return Localize("Common_Hints", hints); }

}  // namespace

// Everything the player sees is filled before the base class goes on with loading. Only the
// advertisement tile is spawned as a task, because it may wait long for an advertisement; the
// lifetime token ties that wait to the popup.
void ShopPopupExposer::Loaded(PopupEntityId id, PopupToken token) {
  balance->ShowCurrentAmount();
  seasonalPackExposer->setVisible(InitSeasonalPack());
  stopAdsItemExposer->setVisible(InitStopAds());
  InitPackProducts();
  tasks.Spawn(InitAdsProduct(LifeTimeToken()));
  PopupWithAnimationExposer::Loaded(id, token);
}

bool ShopPopupExposer::InitSeasonalPack() {
  const auto pack = shop.TryGetSeasonalPack();
  // The order matters: the season is chosen only for a product that exists and has passed Init,
  // and the first failure hides the tile.
  return pack && seasonalPackExposer->Init(*pack) &&
         seasonalPackExposer->InitSeasonalPack(SeasonService::GetCurrentSeasonType(),
                                               SeasonPackService::Instance().TryGetCurrentPackInfo());
}

bool ShopPopupExposer::InitStopAds() {
  // Owning the endless removal is a normal reason to hide the tile, so unlike an empty catalogue
  // it is not logged.
  if (StopAdsService::IsStopAdsActive(StopAdsService::StopAdsType::Infinite)) return false;
  const auto products = shop.GetVisibleProducts(ShopItemType::StopAds);
  if (products.empty()) {
    Log::Error("No stop ads product found in shop config");
    return false;
  }
  const ShopProduct& product = products.front();
  stopAdsItemExposer->Init(Localize(product.localizedName), shop.GetPriceText(product.productId).value_or(""));
  return true;
}

void ShopPopupExposer::InitPackProducts() {
  auto packs = shop.GetVisibleProducts(ShopItemType::Simple);
  if (std::ssize(packs) > packShopItems.size())
    Log::Error("The shop has {} tiles for {} hint packs", packShopItems.size(), packs.size());
  // The highest appeal level comes first, so when packs outnumber tiles the least appealing are
  // the ones left out.
  std::ranges::sort(packs, std::greater(), &ShopProduct::visibleAppealLevel);
  for (std::size_t index = 0; ShopItemExposer * tile : std::as_const(packShopItems)) {
    // The index test guards packs[index]: with four tiles and three packs, the last tile is hidden
    // without reading packs[3].
    tile->setVisible(index < packs.size() && InitPack(tile, packs[index]));
    ++index;
  }
}

bool ShopPopupExposer::InitPack(ShopItemExposer* tile, const ShopProduct& product) {
  if (product.currencies.size() != 1) {
    Log::Exception("Shop: {}, is considered single so should have only one currency has {} instead", product.productId,
                   product.currencies.size());
    return false;
  }
  tile->Init(PackName(product.Amount()), shop.GetPriceText(product.productId).value_or(""));
  // Registered only after the currency check, so a refused tile never becomes a buy button.
  packBuyButtons[tile] = product.productId;
  return true;
}

Task<> ShopPopupExposer::InitAdsProduct(CancellationToken token) {
  adsItem->Init(PackName(ShopService::GetAdsTokenAmount()), "");
  // The tile shows its reward at once but cannot be pressed until the wait below ends.
  adsItem->SetInteractable(false);
  co_await AdsService::Instance().WaitForAdsAvailable(1s, token);
  adsItem->SetInteractable(true);
}

}  // namespace quillory
