/*
 * Follows the application's focus: losing it schedules two reminders about the open grid, and
 * regaining it cancels them. `TrySchedule` picks a word and one of its letters from the grid, and
 * `ScheduleReminders` turns them into two texts that share a clue but have their own delay and id.
 * Without an unfinished grid, a word or a letter, nothing is scheduled.
 */
#include "feedback/notifications/gameplay_reminder_notification_service.h"

#include "common/config_value_service.h"
#include "feedback/notifications/notification_service.h"
#include "platform/core/log.h"
#include "platform/text/localization.h"
#include "play/model/clue_text.h"
#include "play/model/format/utf16.h"
#include "play/model/grid_provider.h"

namespace quillory {
namespace {

using std::chrono::minutes;

void ScheduleReminders(const GridWordDefinition& word, char16_t letter) {
  // Some trays draw a soft hyphen wherever it stands.
  const std::string clue = WithoutSoftHyphens(word.Definition);
  // The conversion takes a view of this single UTF-16 unit, so `É` becomes two bytes of UTF-8.
  NotificationService::Instance().ScheduleNotification(
      Localize("GameplayLetterReminderNotification_Title"),
      Localize("GameplayLetterReminderNotification_Description", ToUtf8({&letter, 1}), clue),
      minutes(ConfigValueService::GameplayLetterReminderNotificationDelayMinutes),
      NotificationIds::GameplayLetterHintReminder);
  // Its own id lets this reminder wait beside the first instead of replacing it.
  NotificationService::Instance().ScheduleNotification(
      Localize("GameplayWordReminderNotification_Title"),
      Localize("GameplayWordReminderNotification_Description", word.word, clue),
      minutes(ConfigValueService::GameplayWordReminderNotificationDelayMinutes),
      NotificationIds::GameplayWordHintReminder);
}

}  // namespace

GameplayReminderNotificationService::GameplayReminderNotificationService() {
  tasks.Keep(Process::Current().onApplicationFocus.Subscribe(
      [this](bool hasFocus) { hasFocus ? CancelNotification() : TrySchedule(); }));
}

void GameplayReminderNotificationService::CancelNotification() {
  NotificationService::Instance().CancelNotification(NotificationIds::GameplayLetterHintReminder);
  NotificationService::Instance().CancelNotification(NotificationIds::GameplayWordHintReminder);
}

void GameplayReminderNotificationService::TrySchedule() {
  const GridProvider& provider = GridProvider::Instance();
  if (!provider.HasGrid() || provider.Grid().GridId().empty())
    return Log::Warning("Try skedul notification with Grid id is null");
  const GridData& grid = provider.Grid();
  if (grid.IsCompleted()) return Log::Warning("Try to schedule a notification with grid completed");

  const auto next = grid.GetFirstNoFiledLetterFromWordThenModifiableLetterFromWords();
  if (!next) return Log::Exception("Try to schedule a notification but no word found, this should not happen");
  const auto letter = grid.GetValidCharAttPos(next->position);
  if (!letter) return Log::Exception("Try to schedule a notification but no letter found, this should not happen");

  // Runs after the checks, so an early return leaves earlier reminders alone. It also removes
  // orders still waiting for the permission, which would otherwise pile up each time the focus is
  // lost.
  CancelNotification();
  ScheduleReminders(next->word, *letter);
}

}  // namespace quillory
