/*
 * Handles the controls beside the grid: zoom, shop and league. The zoom task follows the scroll
 * view until its token is cancelled, while the shop and league handlers run once per press and
 * hand over to a popup. UpdateLeagueButtonTask sets the flag that also gates the league tutorial.
 */
#include "common/user_info_service.h"
#include "economy/shop/screen/shop_popup_exposer.h"
#include "feedback/sfx_manager.h"
#include "leagues/popups/league_error_message.h"
#include "leagues/popups/league_not_in_group_popup.h"
#include "leagues/popups/league_reward_popup.h"
#include "leagues/popups/ranking/league_ranking_popup.h"
#include "play/gameplay/gameplay_menu.h"

namespace quillory {

Task<> GameplayMenu::HandleZoomButtonVisualState(CancellationToken token) {
  for (;;) {
    const bool zoomed = gridScrollView->IsGridZoomed();
    zoomButton->SetZoom(!zoomed);
    if (zoomed && !UserInfoService::PlayerAlreadyZoomed()) UserInfoService::SetPlayerAlreadyZoomed(true);
    // Waits for a change from the captured value, so the button is set once per switch. The loop
    // has no exit of its own and relies on the token to end.
    co_await WaitUntil([=, this] { return gridScrollView->IsGridZoomed() != zoomed; }, token);
  }
}

void GameplayMenu::UpdateLeagueButtonTask() {
  leagueButtonActive = LeagueManager::Instance().IsEligible();
  leagueButton->setVisible(leagueButtonActive);
}

Task<> GameplayMenu::HandleShop(CancellationToken token) {
  if (!ShopService::Instance().IsInitialized()) co_return;
  SFXManager::Instance().Play(Sound::BasicButtonClick);
  co_await ShopPopupExposer::ShowShop(token);
}

Task<> GameplayMenu::HandleLeagueButtonClicked(CancellationToken token) {
  const LeaderboardInfo& info = LeagueManager::Instance().Info();
  const bool isAlive = info.currentPeriodData.IsAlive();
  // A result waiting to be shown comes first, whatever the status. A period that is no longer
  // alive and has no result ends in the error message, even with status InGroup.
  if (info.resultPeriodData) return LeagueRewardPopup::ShowRewardPopup(std::move(token));
  if (isAlive && info.status == Status::InGroup) return LeagueRankingPopup::ShowPopup(std::move(token));
  if (isAlive && info.status == Status::NotInGroup) return Discard(LeagueNotInGroupPopup::ShowPopup(std::move(token)));
  Log::Warning("Try to open League with status: {}", info.ToString());
  return ShowLeagueErrorMessage(std::move(token));
}

}  // namespace quillory
