#include "platform/desktop/notification_center.h"

#include "platform/core/log.h"
#include "platform/desktop/notification_tray.h"
#include "platform/tasks/frame_loop.h"

namespace quillory {

NotificationCenter& NotificationCenter::Instance() { return Process::Current().Get<NotificationCenter>(); }

// The calendar is watched rather than a delay counted down, so that a suspended machine loses no time.
NotificationCenter::NotificationCenter() {
  tasks.Keep(FrameLoop::Instance().At(FramePoint::Update).Subscribe([this] { DeliverDue(); }));
  // No frames pass during a pause.
  whilePaused.callOnTimeout([this] { DeliverDue(); });
  const auto followPause = [this](bool paused) { paused ? whilePaused.start(1s) : whilePaused.stop(); };
  followPause(Process::Current().IsPaused());
  tasks.Keep(Process::Current().onApplicationPause.Subscribe(followPause));
}

void NotificationCenter::Schedule(LocalNotification notification, std::optional<int> id) {
  scheduled[id ? *id : --lastOwnId] = std::move(notification);
}

void NotificationCenter::DeliverDue() {
  std::erase_if(scheduled, [](const auto& entry) {
    const LocalNotification& notification = entry.second;
    if (notification.fireTime > Calendar::Now()) return false;
    Log::Guard([&] { INotificationTray::Instance().Show(notification.title, notification.text); });
    return true;
  });
}

}  // namespace quillory
