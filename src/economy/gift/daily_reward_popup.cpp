/*
 * Runs the daily gift popup: it checks the configuration, paints the days, claims the gift if one
 * is available, and then plays the unwrapping while listening for the player. `Lifetime` sets the
 * order, with `Life` handling the buttons and `Present` the animations side by side. The saved
 * number of successive days in `gifts` links the steps, since it picks the animation before the
 * claim and supplies the displayed streak after it.
 */
#include "economy/gift/daily_reward_popup.h"

#include "common/monitoring_helper.h"
#include "economy/gift/daily_reward_five_days_popup.h"
#include "economy/gift/daily_reward_notification.h"
#include "economy/popups/popup_input.h"
#include "feedback/external_links.h"
#include "navigation/navigation_manager.h"

namespace quillory {
namespace {

// Gives false every time, so a check can log and fail in one statement.
bool Refuse(std::string_view reason) {
  MonitoringHelper::LogError(reason);
  return false;
}

}  // namespace

void DailyRewardDayExposer::SetRewardConfig(int dayNumber, const DailyRewardConfig& gift) {
  dayText->SetValue(dayNumber);
  hintRewardText->SetValue(gift.hintReward);
  doubleStarMark->setVisible(gift.doubleStarMinuteToAdd > 0);
}

Task<> DailyRewardPopup::ShowDailyRewardPopup(CancellationToken token) {
  return NavigationManager::Instance().ShowAndWaitForPopupClosedAsync(PopupEntityId::DailyReward, std::move(token));
}

// The gift is the player's as soon as the popup opens, so its close button and the back key count at once, while it
// comes in and unwraps.
Task<> DailyRewardPopup::Lifetime(PopupToken, CancellationToken cancellationToken) {
  // Has to come first, because `NextClaimIndex` needs a list of animations that is not empty.
  if (!CanShowDays()) co_return;
  Init();
  std::optional<Unwrapping> gift;
  // Braces evaluate from left to right, so the animation is picked from the count before
  // `ClaimReward` can change it.
  if (gifts.IsAvailable()) gift = Unwrapping{claimAnimations[NextClaimIndex()], gifts.ClaimReward()};
  co_await FirstOf(Life(cancellationToken), Present(gift, cancellationToken));
  co_await SuppressCancellation(closeAnimation->PlayThenWhenPausedAsync(cancellationToken));
  co_await AskForNotificationPopupService::ShowPopup(cancellationToken);
  // Comes after the question, so the player's answer is already stored when the reminder is set
  // up.
  DailyRewardNotification::HandleNotificationForNextDailyReward();
}

// The way in, and the unwrapping of a gift just claimed; then it waits for the player.
Task<> DailyRewardPopup::Present(std::optional<Unwrapping> gift, CancellationToken token) {
  co_await openAnimation->PlayThenWhenPausedAsync(token);
  if (gift) co_await HandleReward(*gift, token);
  // Without this wait `Present` would finish after the animations, and `FirstOf` would end the
  // popup before the player dismisses it.
  co_await Never(token);
}

bool DailyRewardPopup::CanShowDays() const {
  const auto dayCount = std::ssize(gifts.GetDailyRewardConfigs());
  if (dayCount == 0) return Refuse("Try to open daily reward popup before loading config, or config is empty");
  // One animation more than there are days is needed: five days take six, so that a saved count of
  // 5 still has an index of its own.
  if (claimAnimations.size() <= dayCount)
    return Refuse("Try to open daily with not enough claim animations, returning");
  return true;
}

void DailyRewardPopup::Init() {
  // Brought up to date before the count is shown and used as an index below.
  gifts.UpdateSuccessiveDayFromDate();
  consecutiveDaysText->SetValue(gifts.GetSavedSuccessiveDays());
  if (!FillDays()) return;
  // With two days saved, animations 0 and 1 jump to their last frame, and number 2 waits at its
  // first if a gift is available.
  for (PlayableAssetData* claimed : claimAnimations.first(NextClaimIndex())) claimed->EvaluateLastFrame();
  if (gifts.IsAvailable()) claimAnimations[NextClaimIndex()]->EvaluateFirstFrame();
}

bool DailyRewardPopup::FillDays() {
  const auto& days = gifts.GetDailyRewardConfigs();
  for (int day = 0; DailyRewardDayExposer * tile : std::as_const(dailyRewardDayExposers)) {
    if (day == std::ssize(days)) {
      tile->setVisible(false);
      return Refuse("Try to open daily reward popup with more days than the config, returning");
    }
    // Days are shown from 1 but stored from 0.
    tile->SetRewardConfig(day + 1, days[day]);
    ++day;
  }
  return true;
}

qsizetype DailyRewardPopup::NextClaimIndex() const {
  // The count of claimed days is also the index of the next one: none claimed gives 0. With six
  // animations a count of 9 is held at 5.
  return std::min<qsizetype>(gifts.GetSavedSuccessiveDays(), claimAnimations.size() - 1);
}

Task<> DailyRewardPopup::HandleReward(Unwrapping claimed, CancellationToken token) {
  const DailyRewardConfig gift = claimed.gift;
  VibrationService::Vibrate();
  co_await claimed.animation->PlayThenWhenPausedAsync(token);

  // Read again after the claim, so the text shows the new streak only once the gift is unwrapped.
  const int streak = gifts.GetSavedSuccessiveDays();
  consecutiveDaysText->SetValue(streak);
  consecutiveDaysAnimation->Play();
  if (streak == std::ssize(gifts.GetDailyRewardConfigs()))
    co_await DailyRewardFiveDaysPopup::ShowDailyRewardPopup(gift.hintReward, gift.doubleStarMinuteToAdd, token);
}

Task<> DailyRewardPopup::Life(CancellationToken token) {
  for (;;) {
    // Both waits start afresh in each round, so opening the FAQ leads back here, and only a
    // dismissal ends the loop.
    const Action action = co_await FirstOf(On(PopupInput::WaitForDismissal(this, closeButton, token), Action::Close),
                                           On(faqButton->OnClickAsync(token), Action::Faq));
    PopupInput::ClickFeedBack();
    if (action == Action::Close) co_return;
    FaqService::Instance().OpenDailyRewardFAQ();
  }
}

}  // namespace quillory
