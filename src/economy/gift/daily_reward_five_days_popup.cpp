/*
 * Shows the gift of the last day and waits for the continue button. The amounts travel as a
 * `Config` from `ShowDailyRewardPopup` to `Loaded`, which fetches them by the popup's token.
 */
#include "economy/gift/daily_reward_five_days_popup.h"

#include "economy/popups/popup_input.h"
#include "navigation/navigation_manager.h"

namespace quillory {

Task<> DailyRewardFiveDaysPopup::ShowDailyRewardPopup(int hints, int minutes, CancellationToken token) {
  return NavigationManager::Instance().ShowAndWaitForPopupClosedAsync(PopupEntityId::FiveDaysDailyReward,
                                                                      Config{hints, minutes}, std::move(token));
}

void DailyRewardFiveDaysPopup::Loaded(PopupEntityId id, PopupToken token) {
  // The type asked for here has to be the one passed when the popup is shown.
  const Config config = PopupDataManager<Config>::Instance().GetData(token);
  hintTokenReward->SetValue(config.hintReward);
  doubleExplained->SetValue(config.doubleStarMinuteDuration);
  // The base class comes last, so it starts with both texts already filled in.
  PopupWithAnimationExposer::Loaded(id, token);
}

Task<> DailyRewardFiveDaysPopup::Open(int depth, CancellationToken cancellationToken) {
  SFXManager::Instance().Play(Sound::NewRank);
  return PopupWithAnimationExposer::Open(depth, std::move(cancellationToken));
}

Task<> DailyRewardFiveDaysPopup::Lifetime(PopupToken, CancellationToken cancellationToken) {
  co_await continueButton->OnClickAsync(cancellationToken);
  PopupInput::ClickFeedBack();
}

}  // namespace quillory
