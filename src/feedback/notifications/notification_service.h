#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/desktop/notification_tray.h"
#include "platform/scene/scene.h"
#include "platform/tasks/waits.h"

namespace quillory {

namespace NotificationIds {

inline constexpr int DailyReward = 1;
inline constexpr int GameplayLetterHintReminder = 2;
inline constexpr int GameplayWordHintReminder = 3;
inline constexpr int LeagueReward = 4;
inline constexpr int LeagueStart = 5;

}  // namespace NotificationIds

// The one way to schedule or cancel a local notification. It minds the player's setting, the system's permission
// and the quiet hours. A failure of the system is logged, never thrown.
class NotificationService : SceneService {
 public:
  static NotificationService& Instance();

  NotificationService();

  // Asks for the permission first when it is not known yet. Replaces the one scheduled under the same id.
  void ScheduleNotification(std::string title, std::string message, TimeSpan delay, std::optional<int> id = {});
  void ScheduleNotification(std::string title, std::string message, DateTime date, std::optional<int> id = {});
  void CancelNotification(int id);
  void CancelAllDeliveredNotifications();
  void CancelAllNotifications();

  bool NotificationPrefActive() const;
  bool NotificationOSAvailable() const { return permissionStatus == PermissionStatus::Granted; }
  bool NotificationAvailable() const { return NotificationPrefActive() && NotificationOSAvailable(); }
  bool ShouldUpdateSystemNotificationPermission() const { return NotificationPrefActive() && !permissionStatus; }

  // Joins the request under way, if there is one. A denial turns the player's setting off.
  Task<> UpdatePermission();
  void OpenNotificationSettings();
  // Ends when the player is back in the game.
  Task<> OpenNotificationSettingsAsync(CancellationToken token);

 private:
  struct Order {
    std::string title;
    std::string message;
    TimeSpan delay;
    std::optional<int> id;
  };

  void Send(const Order& order) const;
  void StartPermissionRequest();
  Task<> RequestPermission();
  void SetPermissionStatus(PermissionStatus status);

  std::optional<PermissionStatus> permissionStatus;
  bool isRequestingPermission = false;
  Event<> onPermissionRequestEnded;
  std::vector<Order> awaitingPermission;
};

}  // namespace quillory
