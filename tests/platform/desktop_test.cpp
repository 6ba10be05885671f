#include <QClipboard>
#include <QDBusMessage>
#include <QDBusServer>
#include <QDBusVirtualObject>
#include <QGuiApplication>
#include <QTest>
#include <QWindow>

#include "platform/desktop/dbus_notification_tray.h"
#include "platform/desktop/link_opener.h"
#include "platform/desktop/running_copy.h"
#include "platform/desktop/share_sheet.h"
#include "support/driver.h"

namespace quillory {
namespace {

// A notification service that reads markup and gives every notification the id 7.
class NotificationServer : public QDBusVirtualObject {
 public:
  QString introspect(const QString&) const override { return {}; }

  bool handleMessage(const QDBusMessage& call, const QDBusConnection& connection) override {
    calls[call.member()] = call;
    const QVariant answer = call.member() == "Notify" ? QVariant(7u) : QVariant(QStringList{"body-markup"});
    return connection.send(call.createReply(answer));
  }

  QMap<QString, QDBusMessage> calls;
};

TEST(Desktop, NotificationsReachTheServiceAsPlainTextAndAreTakenBack) {
  Driver game;
  NotificationServer service;
  QDBusServer socket;
  std::optional<QDBusConnection> served;
  QObject::connect(&socket, &QDBusServer::newConnection, &service, [&](QDBusConnection peer) {
    peer.registerVirtualObject("/org/freedesktop/Notifications", &service);
    served = peer;
  });
  const QDBusConnection client = QDBusConnection::connectToPeer(socket.address(), "tray");
  const ScopeGuard hangUp([] { QDBusConnection::disconnectFromPeer("tray"); });
  ASSERT_TRUE(QTest::qWaitFor([&] { return served.has_value(); }));

  DBusNotificationTray tray([&] { return client; });
  tray.Show("Title", "<b> & co");
  tray.Clear();
  game.Step();
  EXPECT_EQ(service.calls["Notify"].signature().toStdString(), "susssasa{sv}i");
  EXPECT_EQ(service.calls["Notify"].arguments().value(4).toString().toStdString(), "&lt;b&gt; &amp; co");
  EXPECT_EQ(service.calls["CloseNotification"].arguments().value(0).toUInt(), 7u);
}

TEST(Desktop, ACopyOnAnyDataFolderIsBroughtForwardAndAFloodOfKnocksIsToldOnce) {
  Driver game;
  QWindow window;
  // Longer than a socket's address can hold.
  const std::filesystem::path folder = game.DataFolder() / std::string(120, 'f');
  std::filesystem::create_directories(folder);
  const RunningCopy running(folder, window);
  EXPECT_FALSE(RunningCopy::Knock(game.DataFolder())) << "A copy on another folder runs on its own";
  // The game takes a waiting knock at each pass of its event loop.
  for (int round = 0; round < 10; ++round) {
    for (int knock = 0; knock < 10; ++knock) EXPECT_TRUE(RunningCopy::Knock(folder));
    game.Step(20);
  }
  EXPECT_EQ(game.log.Take("Another copy was started"), 1);
}

TEST(Desktop, AnAbsentNotificationServiceIsNoError) {
  Driver game;
  DBusNotificationTray tray;
  tray.Show("Title", "Text");
  tray.Clear();
  game.Step();
  EXPECT_EQ(game.log.Take("did not answer"), 1);
}

TEST(Desktop, OnlyWebAndMailAddressesAreHandedToTheOpener) {
  LogCapture log;
  for (const char* address : {"", "Missing_Key", "file:///bin/sh", "--help"}) DesktopLinkOpener().Open(address);
  // The offscreen platform would add a warning of its own for any address that reached it.
  EXPECT_EQ(log.Take("could not be opened"), 4);
  EXPECT_EQ(log.Take(""), 0);
}

TEST(Desktop, ASharedPictureIsSavedAndOnTheClipboardWithItsText) {
  Driver game;
  QImage picture(3, 2, QImage::Format_RGB32);
  picture.fill(Qt::blue);
  game.Await(ShareSheet::Share({"Subject", "Text", picture, "Image.png"}));
  EXPECT_EQ(QImage((game.DataFolder() / "shared/Image.png").c_str()), picture);
  EXPECT_EQ(QGuiApplication::clipboard()->image(), picture);
  EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), "Subject\nText");
  QGuiApplication::clipboard()->clear();
}

}  // namespace
}  // namespace quillory
