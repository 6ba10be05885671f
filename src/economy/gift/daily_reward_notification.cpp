/*
 * Schedules the reminder for the next gift and asks the player once whether reminders are wanted.
 * The answer goes through `PreferenceService`, which also marks the question as shown.
 */
#include "economy/gift/daily_reward_notification.h"

#include "common/preference_service.h"
#include "common/user_info_service.h"
#include "economy/gift/daily_reward_service.h"
#include "feedback/notifications/notification_service.h"
#include "ui/popups/message_popups.h"
#include "ui/widgets/localization_reference.h"

namespace quillory {

using TextLocalisationService::GetTextFromKey;

void DailyRewardNotification::HandleNotificationForNextDailyReward() {
  // Cancelled before the early return, so an outdated reminder goes away even when no new one is
  // scheduled.
  CancelNotification();
  const DailyRewardService& gifts = DailyRewardService::Instance();
  // Without a cooldown there is no waiting time to schedule for.
  if (!gifts.IsOnCooldown()) return;
  NotificationService::Instance().ScheduleNotification(
      GetTextFromKey("DailyRewardNotification_Title", "Quillory - Vodaz Ivir"),
      GetTextFromKey("DailyRewardNotification_Description", "A gift is waiting for you. Open it now!"),
      gifts.RemainingTimeToNextClaim(), NotificationIds::DailyReward);
}

void DailyRewardNotification::CancelNotification() {
  NotificationService::Instance().CancelNotification(NotificationIds::DailyReward);
}

Task<> AskForNotificationPopupService::ShowPopup(CancellationToken token) {
  // The mark is set only after an answer, so a question that is cancelled while open comes again
  // next time.
  if (UserInfoService::NotificationPopupAlreadyShown()) co_return;
  const bool accepted = co_await PopupWithTwoButton::ShowPopupWithKey(
      "Popup_DailyRewardNotification_Description",
      "Would you like to receive a <color=#357dff>notification</color> when a gift is available?", true, nullptr,
      token);
  // Stored before the permission is requested, so the choice is kept even if that request fails.
  PreferenceService::SetNotificationActive(accepted);
  if (accepted) co_await NotificationService::Instance().UpdatePermission();
}

}  // namespace quillory
