/*
 * Takes each notification through the setting, the permission and the quiet hours before the
 * notification center gets it. While the permission is unknown, orders wait in
 * `awaitingPermission`, and `RequestPermission` runs as a single request at a time. When that
 * ends, in success or failure, the waiting orders go through `Send`, which drops those that are
 * not allowed, and then the waiters on `onPermissionRequestEnded` are told.
 */
#include "feedback/notifications/notification_service.h"

#include "common/config_value_service.h"
#include "common/preference_service.h"
#include "platform/core/log.h"
#include "platform/desktop/notification_center.h"
#include "platform/tasks/frame_loop.h"

namespace quillory {
namespace {

DateTime AfterQuietHours(DateTime due) {
  constexpr std::chrono::hours Start(ConfigValueService::NotificationOffStartHour);
  constexpr std::chrono::hours Duration(ConfigValueService::NotificationOffDurationHour);
  const DateTime end = Calendar::AtLocalTime(due, Start + Duration);
  // A time inside the window, both ends included, moves to its end; any other is kept.
  return Calendar::AtLocalTime(due, Start) <= due && due <= end ? end : due;
}

}  // namespace

NotificationService::NotificationService() {
  CancelAllDeliveredNotifications();
  tasks.Keep(Process::Current().onApplicationPause.Subscribe([this](bool paused) {
    if (!paused) CancelAllDeliveredNotifications();
  }));
}

void NotificationService::ScheduleNotification(std::string title, std::string message, TimeSpan delay,
                                               std::optional<int> id) {
  Order order{std::move(title), std::move(message), delay, id};
  if (!ShouldUpdateSystemNotificationPermission()) return Send(order);
  // Queued before the request starts, so that a request that ends at once still finds it.
  awaitingPermission.push_back(std::move(order));
  StartPermissionRequest();
}

void NotificationService::ScheduleNotification(std::string title, std::string message, DateTime date,
                                               std::optional<int> id) {
  ScheduleNotification(std::move(title), std::move(message), date - Calendar::Now(), id);
}

void NotificationService::Send(const Order& order) const {
  if (!NotificationAvailable()) return;
  // The delay counts from this moment: quiet hours aside, an order for 30 minutes that waited 2
  // for the permission comes 32 after it was placed.
  const DateTime fireTime = AfterQuietHours(Calendar::Now() + order.delay);
  NotificationCenter::Instance().Schedule({order.title, order.message, fireTime}, order.id);
}

void NotificationService::CancelNotification(int id) {
  // An order placed without an id never matches and stays queued.
  std::erase_if(awaitingPermission, [id](const Order& order) { return order.id == id; });
  NotificationCenter::Instance().Cancel(id);
}

void NotificationService::CancelAllDeliveredNotifications() {
  Log::Guard([] { INotificationTray::Instance().Clear(); });
}

void NotificationService::CancelAllNotifications() {
  CancelAllDeliveredNotifications();
  awaitingPermission.clear();
  NotificationCenter::Instance().CancelAll();
}

bool NotificationService::NotificationPrefActive() const { return PreferenceService::NotificationActive(); }

Task<> NotificationService::UpdatePermission() {
  StartPermissionRequest();
  // The request may already have ended here, and its event with it; a wait begun without this
  // check would miss it.
  if (isRequestingPermission) co_await Next(onPermissionRequestEnded, tasks.Token());
}

// The request belongs to the service, so that it outlasts a screen that stops waiting for it.
void NotificationService::StartPermissionRequest() {
  if (!std::exchange(isRequestingPermission, true)) tasks.Spawn(RequestPermission());
}

// Waits for no frame: reminders are scheduled as the game is minimised, when there are none.
Task<> NotificationService::RequestPermission() {
  try {
    Log::Info("Requesting permission");
    SetPermissionStatus(co_await INotificationTray::Instance().RequestPermission());
  } catch (...) {
    // A failed request leaves the status as it was, so if it was unknown the next order asks
    // again.
    Log::Exception(std::current_exception());
  }
  // Cleared before the orders and the event, so that a listener can begin a new request.
  isRequestingPermission = false;
  for (const Order& order : std::exchange(awaitingPermission, {})) Send(order);
  onPermissionRequestEnded.Invoke();
}

void NotificationService::SetPermissionStatus(PermissionStatus status) {
  permissionStatus = status;
  if (status != PermissionStatus::Denied) return;
  Log::Warning("Os permission denied");
  PreferenceService::SetNotificationActive(false);
}

void NotificationService::OpenNotificationSettings() {
  Log::Guard([] { INotificationTray::Instance().OpenSettings(); });
}

Task<> NotificationService::OpenNotificationSettingsAsync(CancellationToken token) {
  OpenNotificationSettings();
  // The page needs a moment to take the focus.
  co_await DelayFrames(2, token);
  // A page that fails to open takes no focus from the game, so this wait then ends at once.
  co_await WaitUntil([] { return Process::Current().HasFocus(); }, token);
}

}  // namespace quillory
