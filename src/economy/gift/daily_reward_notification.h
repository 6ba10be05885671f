#pragma once

#include "platform/tasks/task.h"

namespace quillory {

namespace DailyRewardNotification {

// Replaces the reminder with one for the next gift, once today's has been claimed.
void HandleNotificationForNextDailyReward();
void CancelNotification();

}  // namespace DailyRewardNotification

namespace AskForNotificationPopupService {

// Asks whether the player wants reminders, unless they have already made that choice.
Task<> ShowPopup(CancellationToken token);

}  // namespace AskForNotificationPopupService
}  // namespace quillory
