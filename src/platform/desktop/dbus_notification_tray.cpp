/*
 * Shows and withdraws desktop notifications through blocking D-Bus calls. The public methods only
 * hand work to a worker thread, so their caller does not wait for the bus. Ids that the service
 * returns are gathered there, and a later clearing closes them one by one.
 */
#include "platform/desktop/dbus_notification_tray.h"

#include <QDBusMessage>

#include "platform/core/log.h"

namespace quillory {
namespace {

constexpr const char* Service = "org.freedesktop.Notifications";
constexpr const char* ObjectPath = "/org/freedesktop/Notifications";
constexpr int TimeoutMilliseconds = 2000;

}  // namespace

void DBusNotificationTray::Show(const std::string& title, const std::string& text) {
  if (!worker) worker.emplace(FrameLoop::Instance());
  worker->Submit([=, this] { Notify(QString::fromStdString(title), QString::fromStdString(text)); });
}

void DBusNotificationTray::Clear() {
  if (worker) worker->Submit([this] { CloseAll(); });
}

void DBusNotificationTray::Notify(const QString& title, const QString& text) {
  const auto capabilities = Call("GetCapabilities");
  if (!capabilities) return;
  // A service that reads markup would take "<" for the start of a tag, so "a < b" is sent as "a
  // &lt; b". Any other would show the escape itself.
  const QString body = capabilities->toStringList().contains("body-markup") ? text.toHtmlEscaped() : text;
  // The D-Bus signature follows the C++ types: a bare 0 would go out as a signed number.
  const uint replacesNothing = 0;
  const QStringList noActions;
  const QVariantMap hints{{"desktop-entry", "quillory"}};
  const int defaultLifetime = -1;
  if (const auto id =
          Call("Notify", {"Quillory", replacesNothing, "quillory", title, body, noActions, hints, defaultLifetime}))
    shown.push_back(id->toUInt());
}

void DBusNotificationTray::CloseAll() {
  for (const uint id : std::exchange(shown, {})) Call("CloseNotification", {id});
}

std::optional<QVariant> DBusNotificationTray::Call(const QString& method, const QVariantList& arguments) const {
  QDBusMessage request = QDBusMessage::createMethodCall(Service, ObjectPath, Service, method);
  request.setArguments(arguments);
  const QDBusMessage reply = bus().call(request, QDBus::Block, TimeoutMilliseconds);
  // A reply without arguments yields an invalid QVariant, which still counts as an answer.
  if (reply.type() == QDBusMessage::ReplyMessage) return reply.arguments().value(0);
  Log::Info("The desktop's notification service did not answer {}: {}", method.toStdString(),
            reply.errorMessage().toStdString());
  return std::nullopt;
}

}  // namespace quillory
