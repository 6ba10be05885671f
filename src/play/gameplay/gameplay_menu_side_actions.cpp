#include "common/user_info_service.h"
#include "economy/shop/screen/shop_popup_exposer.h"
#include "feedback/sfx_manager.h"
#include "play/gameplay/gameplay_menu.h"

namespace quillory {

Task<> GameplayMenu::HandleZoomButtonVisualState(CancellationToken token) {
  for (;;) {
    const bool zoomed = gridScrollView->IsGridZoomed();
    zoomButton->SetZoom(!zoomed);
    if (zoomed && !UserInfoService::PlayerAlreadyZoomed()) UserInfoService::SetPlayerAlreadyZoomed(true);
    co_await WaitUntil([=, this] { return gridScrollView->IsGridZoomed() != zoomed; }, token);
  }
}

void GameplayMenu::UpdateLeagueButtonTask() { leagueButton->setVisible(leagueButtonActive); }

Task<> GameplayMenu::HandleShop(CancellationToken token) {
  if (!ShopService::Instance().IsInitialized()) co_return;
  SFXManager::Instance().Play(Sound::BasicButtonClick);
  co_await ShopPopupExposer::ShowShop(token);
}

Task<> GameplayMenu::HandleLeagueButtonClicked(CancellationToken) { co_return; }

}  // namespace quillory
