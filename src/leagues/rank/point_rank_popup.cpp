/*
 * Shows a newly reached rung and pays its hints once the collect button is clicked. The rung
 * travels as popup data: ShowPointRankPopup hands it to the navigation manager, and Loaded and
 * Lifetime each read it back by the popup's token.
 */
#include "leagues/rank/point_rank_popup.h"

#include "economy/wallet/currency_service.h"
#include "feedback/sfx_manager.h"
#include "navigation/navigation_manager.h"

namespace quillory {
namespace {

PointRankConfig RungOf(PopupToken token) { return PopupDataManager<PointRankConfig>::Instance().GetData(token); }

}  // namespace

Task<> PointRankPopup::ShowPointRankPopup(PointRankConfig rung, CancellationToken cancellationToken) {
  return NavigationManager::Instance().ShowAndWaitForPopupClosedAsync(PopupEntityId::PointRankPopup, rung,
                                                                      std::move(cancellationToken));
}

void PointRankPopup::Loaded(PopupEntityId id, PopupToken token) {
  const PointRankConfig rung = RungOf(token);
  // Goes first because BadgeName returns the text that this call composes.
  rankingBadge->SetVisualState(rung);
  description->SetValue(rankingBadge->BadgeName());
  hintRewardText->SetValue(rung.hintReward);
  balance->ShowCurrentAmount();
  SFXManager::Instance().Play(Sound::NewRank);
  PopupWithAnimationExposer::Loaded(id, token);
}

Task<> PointRankPopup::Lifetime(PopupToken token, CancellationToken cancellationToken) {
  co_await collectButton->OnClickAsync(cancellationToken);
  collectButton->SetInteractable(false);
  const PointRankConfig rung = RungOf(token);
  // Read before the payment, so that Collect gets the old amount. The payment precedes the
  // animation, and cancelling the animation leaves it standing.
  const int before = BalanceExposer::GetCurrentAmount();
  CurrencyService::Instance().CurrencyTransaction(CurrencyType::Hint, rung.hintReward, CurrencyUpdateReason::RankReward,
                                                  rung.ToString());
  co_await balance->Collect(before, rewardPicture, cancellationToken);
}

}  // namespace quillory
