/*
 * Sets the amount and the look together, and starts the animation that follows a granted reward.
 */
#include "play/end/end_game_ads_button.h"

namespace quillory {

void EndGameAdsButton::SetStarAds(int amount) {
  amountText->SetValue(amount);
  SetLook(Look::StarAds);
}

Task<> EndGameAdsButton::GainStarAnimation(int amount, CancellationToken token) {
  amountText->SetValue(amount);
  SetLook(Look::Rewarded);
  return gainStarAnimation->PlayThenWhenPausedAsync(std::move(token));
}

void EndGameAdsButton::SetLook(Look value) {
  look = value;
  // Without an ad the button still takes presses; only a granted reward ends them.
  SetInteractable(look != Look::Rewarded);
  emit lookChanged();
}

}  // namespace quillory
