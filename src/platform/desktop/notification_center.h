#pragma once

#include <map>
#include <optional>
#include <string>

#include <QTimer>

#include "platform/core/process.h"

namespace quillory {

struct LocalNotification {
  std::string title;
  std::string text;
  DateTime fireTime;
};

// Holds notifications until they are due and then hands them to the tray. A desktop schedules nothing on a
// program's behalf, so they come only while the game runs, be it minimised.
class NotificationCenter : ProcessService {
 public:
  static NotificationCenter& Instance();

  NotificationCenter();

  // Replaces the one scheduled under that id.
  void Schedule(LocalNotification notification, std::optional<int> id);
  void Cancel(int id) { scheduled.erase(id); }
  void CancelAll() { scheduled.clear(); }
  // By id; those that were given none have negative ones.
  const std::map<int, LocalNotification>& Scheduled() const { return scheduled; }

 private:
  void DeliverDue();

  std::map<int, LocalNotification> scheduled;
  int lastOwnId = 0;
  QTimer whilePaused;
};

}  // namespace quillory
