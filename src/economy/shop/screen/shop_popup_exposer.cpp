/*
 * Runs the open shop as a loop: WaitForAction gathers every input that is possible now, the first
 * to finish becomes a Choice, and Lifetime awaits its handler before asking again. Only one action
 * is thus handled at a time, and the inputs are rebuilt after each, so a pack just bought or just
 * ended changes what is offered next. The handlers buy through ShopService and then animate the
 * tile and the balance.
 */
#include "economy/shop/screen/shop_popup_exposer.h"

#include "ads/ads_service.h"
#include "economy/entitlements/stop_ads_service.h"
#include "economy/offers/offer_services.h"
#include "economy/popups/popup_input.h"
#include "economy/seasons/season_pack_popup.h"
#include "navigation/navigation_manager.h"
#include "platform/tasks/frame_loop.h"
#include "platform/text/localization.h"
#include "ui/popups/message_popups.h"

namespace quillory {

// Returns once the shop has been closed again, or at once, with a logged error, when the shop
// service is not initialized.
Task<> ShopPopupExposer::ShowShop(CancellationToken token) {
  if (ShopService::Instance().CheckInitialized())
    co_await NavigationManager::Instance().ShowAndWaitForPopupClosedAsync(PopupEntityId::Shop, token);
}

Task<> ShopPopupExposer::Lifetime(PopupToken, CancellationToken cancellationToken) {
  for (;;) {
    const Choice choice = co_await WaitForAction(cancellationToken);
    switch (choice.action) {
      case Action::BuyStopAds:
        co_await HandleBuyStopAds(cancellationToken);
        break;
      case Action::BuyPack:
        co_await HandlePackBuy(choice.tile, cancellationToken);
        break;
      case Action::BuySeasonalPack:
        co_await BuySeasonalPack(cancellationToken);
        break;
      case Action::SeasonalPackEnded:
        // Refilling the tile also clears the ended pack, through TryGetCurrentPackInfo, so it
        // returns to the offer in the current season.
        seasonalPackExposer->setVisible(InitSeasonalPack());
        break;
      case Action::ShowAdsForElement:
        co_await HandleAds(cancellationToken);
        break;
      case Action::Quit:
        co_return PopupInput::ClickFeedBack();
    }
  }
}

Task<> ShopPopupExposer::Close(PopupToken token, CancellationToken cancellationToken) {
  // The offer is awaited before the base class closes the popup, so the shop is not closed until
  // the offer has been dealt with.
  co_await FirstBuyOfferService::Instance().HandlePostShopPresentation(cancellationToken);
  co_await PopupWithAnimationExposer::Close(token, cancellationToken);
}

Task<ShopPopupExposer::Choice> ShopPopupExposer::WaitForAction(const CancellationToken& token) {
  std::vector<Task<Choice>> inputs;
  const auto offer = [&](Button* button, Choice choice) { inputs.push_back(On(button->OnClickAsync(token), choice)); };
  // A pack that ends while the shop is open is offered again at once.
  const auto packActive = [] { return SeasonPackService::Instance().IsPackAlreadyActive(); };
  // The seasonal tile gives either a wait for the pack's end or a click, never both. packActive
  // captures nothing, so the wait can still call it after this function has returned.
  if (packActive())
    inputs.push_back(On(WaitWhile(packActive, token), Choice{Action::SeasonalPackEnded}));
  else
    offer(seasonalPackExposer, {Action::BuySeasonalPack});
  // Only tiles that InitPack accepted are in this map, which is why HandlePackBuy can look its
  // tile up with at().
  for (const auto& [tile, productId] : packBuyButtons) offer(tile, {Action::BuyPack, tile});
  offer(stopAdsItemExposer, {Action::BuyStopAds});
  offer(adsItem, {Action::ShowAdsForElement});
  inputs.push_back(On(PopupInput::WaitForDismissal(this, backButton, token), Choice{Action::Quit}));
  return FirstOf(std::move(inputs));
}

Task<> ShopPopupExposer::HandleBuyStopAds(CancellationToken token) {
  PopupInput::BuyButtonFeedBack();
  const auto products = shop.GetVisibleProducts(ShopItemType::StopAds);
  if (products.size() != 1) co_return Log::Exception("StopAds product count is {} instead of 1", products.size());
  // A failed purchase is logged and the tile stays, ready for another try.
  if (LogIfException(shop.BuyProduct(products.front().productId)).IsErr()) co_return;
  co_await DelayFrames(2, token);
  co_await stopAdsItemExposer->PlayCollectAnimation(token);
  stopAdsItemExposer->setVisible(!InfiniteStopAdsService::IsStopAdsPurchased());
}

Task<> ShopPopupExposer::HandlePackBuy(ShopItemExposer* tile, CancellationToken token) {
  PopupInput::BuyButtonFeedBack();
  // The balance must be read before buying, because the collect animation starts from the old
  // amount: with 50 hints and a pack of 30, previous is 50 while the wallet already holds 80.
  const int previous = BalanceExposer::GetCurrentAmount();
  if (shop.BuyProduct(packBuyButtons.at(tile)).IsOk()) co_await ShopProductCollectAnimation(previous, tile, token);
}

Task<> ShopPopupExposer::BuySeasonalPack(CancellationToken token) {
  PopupInput::ClickFeedBack();
  if (!co_await SeasonPackPopup::Show(token)) co_return;
  // Show is also true when the player closed the popup without buying. No pack is active then, so
  // the tile keeps its offer look and only the balance is refreshed.
  if (const auto pack = SeasonPackService::Instance().TryGetCurrentPackInfo())
    co_await seasonalPackExposer->CollectAnimation(*pack, token);
  balance->ShowCurrentAmount();
}

Task<> ShopPopupExposer::HandleAds(CancellationToken token) {
  PopupInput::BuyButtonFeedBack();
  // Without a completed advertisement the player gets a message and no hints.
  if (!co_await AdsService::Instance().ShowRewarded(RewardedAdReason::Shop, token))
    co_return co_await PopupWithOneButton::ShowPopupFromText(Localize("Shop_AdError"), true, nullptr, token);
  const int previous = BalanceExposer::GetCurrentAmount();
  CurrencyService::Instance().CurrencyTransaction(CurrencyType::Hint, ShopService::GetAdsTokenAmount(),
                                                  CurrencyUpdateReason::ShopRewardedAds);
  co_await ShopProductCollectAnimation(previous, adsItem, token);
}

Task<> ShopPopupExposer::ShopProductCollectAnimation(int previous, ShopItemExposer* tile, CancellationToken token) {
  co_await DelayFrames(2, token);
  co_await WhenAll(tile->PlayCollectAnimation(token), balance->Collect(previous, tile->Icon(), token));
}

}  // namespace quillory
