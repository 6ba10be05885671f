/*
 * Schedules a league notification when the application loses focus and cancels it when focus
 * returns. The constructor's subscription drives both. What is scheduled comes from the league
 * state as LeagueManager last stored it; no request is made here.
 */
#include "leagues/league_notification_scheduler.h"

#include "feedback/notifications/notification_service.h"
#include "leagues/league_manager.h"
#include "platform/core/process.h"
#include "platform/crypto/random.h"
#include "platform/text/localization.h"

namespace quillory {
namespace {

// A few minutes late, so that the service is ready and the players do not all come at once.
void Schedule(int id, std::string_view titleKey, std::string_view descriptionKey, TimeSpan due) {
  // With two hours left, the notification comes five to ten minutes after those two hours.
  const TimeSpan delay = due + std::chrono::minutes(RandomInt(5, 10));
  NotificationService::Instance().ScheduleNotification(Localize(titleKey), Localize(descriptionKey), delay, id);
}

void TrySchedule() {
  const LeaderboardInfo& info = LeagueManager::Instance().Info();
  if (!info.HasValue())
    return Log::Warning("Try to schedule a notification but league manager is null or league info is null");
  if (!LeagueManager::Instance().ReachedMinLevel()) return;

  // A player in a group hears about the reward at the end of the period. Anyone else hears about
  // the next start, if its date is known, and otherwise nothing is scheduled.
  if (info.status == Status::InGroup)
    Schedule(NotificationIds::LeagueReward, "League_RewardNotificationTitle", "League_RewardNotificationDescription",
             info.currentPeriodData.TimeLeft());
  else if (info.nextPeriodData.HasValue())
    Schedule(NotificationIds::LeagueStart, "League_StartNotificationTitle", "League_StartNotificationDescription",
             info.nextPeriodData.TimeToStart());
}

void CancelNotification() {
  // Both ids are cancelled because the state may have changed since scheduling, and nothing
  // records which one was used.
  for (const int id : {NotificationIds::LeagueReward, NotificationIds::LeagueStart})
    NotificationService::Instance().CancelNotification(id);
}

}  // namespace

LeagueNotificationScheduler::LeagueNotificationScheduler() {
  tasks.Keep(Process::Current().onApplicationFocus.Subscribe(
      [](bool hasFocus) { hasFocus ? CancelNotification() : TrySchedule(); }));
}

}  // namespace quillory
