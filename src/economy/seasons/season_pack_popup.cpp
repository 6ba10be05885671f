/*
 * Sells the pack of the current season, from finding it in the shop to animating the bought hints.
 * Show validates the pack, picks the season's popup and passes the pack along by token; Loaded
 * fetches it back and Lifetime handles the taps. Unlike the one-attempt offers, this popup stays
 * open after a failed purchase.
 */
#include "economy/seasons/season_pack_popup.h"

#include "economy/entitlements/stop_ads_service.h"
#include "economy/entitlements/time_limited_star_booster_service.h"
#include "economy/popups/popup_input.h"
#include "economy/seasons/season_service.h"
#include "economy/shop/shop_service.h"
#include "navigation/navigation_manager.h"
#include "platform/core/enum_name.h"
#include "platform/tasks/frame_loop.h"

namespace quillory {
namespace {

PopupEntityId GetPopupEntityId(SeasonsType season) {
  switch (season) {
    case SeasonsType::Spring:
      return PopupEntityId::SeasonalPackSpring;
    case SeasonsType::Summer:
      return PopupEntityId::SeasonalPackSummer;
    case SeasonsType::Autumn:
      return PopupEntityId::SeasonalPackAutumn;
    case SeasonsType::Winter:
      return PopupEntityId::SeasonalPackWinter;
    case SeasonsType::None:
      break;
  }
  // None and values outside the enum both end here, and Show then answers false.
  Log::Exception("No popup Id for seasonal type {}", EnumName(season));
  return PopupEntityId::None;
}

std::optional<SeasonalPackPopupData> FindPackOnSale() {
  const auto product = ShopService::Instance().TryGetSeasonalPack();
  // No pack on sale is not logged, whereas a pack without a price is logged as an error below.
  if (!product) return std::nullopt;
  if (const auto price = ShopService::Instance().GetPriceText(product->productId))
    return SeasonalPackPopupData{*price, *product};
  Log::Error("The seasonal pack {} has no price", product->productId);
  return std::nullopt;
}

}  // namespace

bool SeasonalPackPopupData::IsDataValid() const {
  // The price is a plain string here, so an empty one stands for a missing price and is refused
  // before the product is examined.
  if (!price.empty()) return ShopService::ValidateShopProductAsSeasonal(shopProduct).has_value();
  Log::Error("Trying to open SeasonalPackPopup with null prince");
  return false;
}

Task<bool> SeasonPackPopup::Show(CancellationToken token) {
  const auto pack = FindPackOnSale();
  // A popup that refuses its data closes like any other, which would pass for having been seen.
  if (!pack || !pack->IsDataValid()) co_return false;
  const PopupEntityId id = GetPopupEntityId(SeasonService::GetCurrentSeasonType());
  if (id == PopupEntityId::None) co_return false;
  co_await NavigationManager::Instance().ShowAndWaitForPopupClosedAsync(id, *pack, token);
  // Means seen, not bought: the presentation service starts the offer's rest on this answer.
  co_return true;
}

void SeasonPackPopup::Loaded(PopupEntityId id, PopupToken token) {
  // Comes before the texts, since the amount and the price below are read from this member. The
  // two durations come from their services instead.
  pack = PopupDataManager<SeasonalPackPopupData>::Instance().GetData(token);
  stopAdsDuration->SetValue(TimeLimitedStopAdsService::Instance().DaysDuration());
  starBoosterDuration->SetValue(TimeLimitedStarBoosterService::Instance().DaysDuration());
  rewardTokenAmount->SetValue(pack.shopProduct.Amount());
  buyButtonText->SetText(pack.price);
  balance->ShowCurrentAmount();
  PopupWithAnimationExposer::Loaded(id, token);
}

Task<> SeasonPackPopup::Lifetime(PopupToken, CancellationToken cancellationToken) {
  // A failed purchase returns false and the loop waits for another tap; a successful one ends the
  // popup from inside.
  while (co_await PopupInput::WaitForBuy(this, buyButton, closeButton, cancellationToken)) {
    PopupInput::BuyButtonFeedBack();
    if (co_await HandleBuyAction(cancellationToken)) co_return;
  }
  // Reached only by a dismissal, as a purchase returns above.
  PopupInput::ClickFeedBack();
}

Task<bool> SeasonPackPopup::HandleBuyAction(CancellationToken cancellationToken) {
  // Read before buying so the counter can start there: from 20 hints, a pack of 50 counts from 20
  // to 70 with 10 icons, the most that Collect sends.
  const int previous = BalanceExposer::GetCurrentAmount();
  if (LogIfException(ShopService::Instance().BuyProduct(pack.shopProduct.productId)).IsErr()) co_return false;
  co_await DelayFrames(3, cancellationToken);
  co_await balance->Collect(previous, icon, cancellationToken);
  co_return true;
}

}  // namespace quillory
