/*
 * Decides when the offers may be pitched and starts their rest once they have been seen. A
 * presentation checks its conditions first, then shows the popup, and claims the cooldown only if
 * the popup reports that it was shown. First-buy and stop-ads offers and the season pack rest by
 * levels, the special offer by days.
 */
#include "economy/offers/offer_services.h"

#include "common/config_value_service.h"
#include "common/user_info_service.h"
#include "economy/entitlements/stop_ads_service.h"
#include "economy/offers/offer_popup_service.h"
#include "economy/seasons/season_pack_popup.h"
#include "economy/seasons/season_pack_service.h"

namespace quillory {
namespace {

using namespace ConfigValueService;

// An offer that the player has not seen does not rest: it is tried again after the next grid.
template <class Rule>
Task<bool> ClaimIfShown(Rule* rule, Task<bool> showing) {
  // If the showing throws, Claim is not reached and the offer does not rest.
  const bool shown = co_await showing;
  if (shown) rule->Claim();
  co_return shown;
}

}  // namespace

FirstBuyOfferService::FirstBuyOfferService()
    : FeatureWithCirclingLevelCooldown("FirstBuyOfferNextAvailableLevel", FirstBuyOfferCooldownLevel,
                                       FirstBuyOfferUnlockLevel) {}

bool FirstBuyOfferService::IsAvailable() const {
  // The special offer tests the opposite of this purchase condition, so a player qualifies for at
  // most one of the two after a grid.
  return !UserInfoService::PlayerPurchasedConsumable() && FeatureWithCirclingLevelCooldown::IsAvailable();
}

bool FirstBuyOfferService::IsAvailableAfterShop() const {
  // Asks for the minimum level but skips the cooldown, so the offer can follow a shop visit while
  // it is resting.
  return !UserInfoService::PlayerPurchasedConsumable() && ReachedMinLevel();
}

Task<bool> FirstBuyOfferService::HandlePostGameplayPresentation(CancellationToken token) {
  if (!IsAvailable()) co_return false;
  co_return co_await ClaimIfShown(this, OfferPopupService::ShowOffer(ProductOfferType::FirstBuyOffer, token));
}

Task<> FirstBuyOfferService::HandlePostShopPresentation(CancellationToken token) {
  // The answer is dropped on purpose of the rule above: without a Claim, the next pitch after a
  // grid is not delayed.
  if (IsAvailableAfterShop()) co_await OfferPopupService::ShowOffer(ProductOfferType::FirstBuyOffer, token);
}

SpecialOfferService::SpecialOfferService()
    : FeatureWithDayCooldown("SpecialOfferLastConsumeDate", SpecialOfferCooldownDays, SpecialOfferUnlockLevel) {}

bool SpecialOfferService::IsAvailable() const {
  return UserInfoService::PlayerPurchasedConsumable() && FeatureWithDayCooldown::IsAvailable();
}

Task<bool> SpecialOfferService::HandlePostGameplayPresentation(CancellationToken token) {
  if (!IsAvailable()) co_return false;
  co_return co_await ClaimIfShown(this, OfferPopupService::ShowOffer(ProductOfferType::SpecialOffer, token));
}

StopAdsPresentationService::StopAdsPresentationService()
    : FeatureWithCirclingLevelCooldown("PlayerLastStopAdsPresentationIndex", StopAdsPresentationPopupDelayLevel,
                                       StopAdsPresentationPopupMinLevelIndex) {}

bool StopAdsPresentationService::IsAvailable() const {
  // Tests the Infinite type alone, so a time-limited removal of the advertisements does not by
  // itself hold back the pitch.
  return !StopAdsService::IsStopAdsActive(StopAdsService::StopAdsType::Infinite) &&
         FeatureWithCirclingLevelCooldown::IsAvailable();
}

Task<bool> StopAdsPresentationService::HandlePresentation(CancellationToken token) {
  if (!IsAvailable()) co_return false;
  // The result matters to the cooldown only: a popup that did not open leaves the offer unclaimed,
  // though the caller still gets true.
  co_await ClaimIfShown(this, OfferPopupService::ShowOffer(ProductOfferType::StopAds, token));
  co_return true;
}

SeasonPackPresentationService::SeasonPackPresentationService()
    : FeatureWithCirclingLevelCooldown("SeasonPackNextPresentationLevel", SeasonPackPresentationLevelCooldown,
                                       SeasonPackFirstPresentationLevelIndex) {}

Task<bool> SeasonPackPresentationService::HandlePostGameplayPresentation(CancellationToken token) {
  // The active pack is tested here and not in IsAvailable, which therefore covers just the level
  // rules for this service.
  if (SeasonPackService::Instance().IsPackAlreadyActive() || !IsAvailable()) co_return false;
  co_return co_await ClaimIfShown(this, SeasonPackPopup::Show(token));
}

}  // namespace quillory
