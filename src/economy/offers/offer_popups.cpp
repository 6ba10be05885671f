/*
 * Runs the offer popups: Loaded fetches the data stored under the popup's token and fills in the
 * texts, then Lifetime waits for one tap and buys or ends. The variant with an amount also plays
 * the gain into the balance after a successful purchase.
 */
#include "economy/offers/offer_popups.h"

#include "economy/popups/popup_input.h"
#include "economy/shop/shop_service.h"
#include "platform/tasks/frame_loop.h"

namespace quillory {

void OfferPresentationPopupExposer::Loaded(PopupEntityId id, PopupToken token) {
  offer = PopupDataManager<PopupProductPresentationData>::Instance().GetData(token);
  // value() throws without a price, so the data must have passed IsDataValid.
  productPiceText->SetText(offer.productPrice.value());
  PopupWithAnimationExposer::Loaded(id, token);
}

Task<> OfferPresentationPopupExposer::Lifetime(PopupToken, CancellationToken cancellationToken) {
  const bool buy = co_await PopupInput::WaitForBuy(this, buyButton, closeButton, cancellationToken);
  PopupInput::ClickFeedBack();
  if (buy) co_await HandleBuy(cancellationToken);
}

Task<> OfferPresentationPopupExposer::HandleBuy(CancellationToken) {
  ShopService::Instance().BuyProduct(offer.shopProduct.productId);
  co_return;
}

void OfferWithAmountPresentationPopupExposer::Loaded(PopupEntityId id, PopupToken token) {
  // Must come first, because it fills the offer that the lines below read.
  OfferPresentationPopupExposer::Loaded(id, token);
  crossedProductText->SetText(offer.crossProductPrice.value());
  amountText->SetValue(offer.GetAmount());
  balance->ShowCurrentAmount();
}

Task<> OfferWithAmountPresentationPopupExposer::HandleBuy(CancellationToken cancellationToken) {
  // Taken before the purchase; afterwards the old balance, from which the count starts, would be
  // lost.
  const int previous = BalanceExposer::GetCurrentAmount();
  if (LogIfException(ShopService::Instance().BuyProduct(offer.shopProduct.productId)).IsErr()) co_return;
  co_await DelayFrames(3, cancellationToken);
  co_await balance->Collect(previous, icon, cancellationToken);
}

}  // namespace quillory
