#pragma once

#include <functional>
#include <optional>
#include <vector>

#include <QDBusConnection>
#include <QVariant>

#include "platform/desktop/notification_tray.h"
#include "platform/tasks/worker.h"

namespace quillory {

// The desktop's notification service. It is first contacted when there is something to show, and from a thread of
// its own, since even connecting to the bus can hang. Its absence costs a log line.
class DBusNotificationTray final : public INotificationTray {
 public:
  explicit DBusNotificationTray(std::function<QDBusConnection()> bus = QDBusConnection::sessionBus)
      : bus(std::move(bus)) {}

  // A desktop neither asks for a permission nor has a settings page that a program could open.
  Task<PermissionStatus> RequestPermission() override { co_return PermissionStatus::Granted; }
  void OpenSettings() override {}

  void Show(const std::string& title, const std::string& text) override;
  void Clear() override;

 private:
  // These run on the worker, which alone touches `shown`.
  void Notify(const QString& title, const QString& text);
  void CloseAll();
  std::optional<QVariant> Call(const QString& method, const QVariantList& arguments = {}) const;

  std::function<QDBusConnection()> bus;
  std::vector<uint> shown;
  std::optional<Worker> worker;
};

}  // namespace quillory
