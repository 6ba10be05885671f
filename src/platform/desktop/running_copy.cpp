#include "platform/desktop/running_copy.h"

#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QWindow>

#include "platform/core/log.h"

namespace quillory {
namespace {

constexpr int PatienceMs = 2000;

QString SocketPath(const std::filesystem::path& dataFolder) {
  return QFile::decodeName(QByteArray::fromStdString((dataFolder / "running.socket").string()));
}

}  // namespace

RunningCopy::RunningCopy(const std::filesystem::path& dataFolder, QWindow& window)
    : window(window), server(std::make_unique<QLocalServer>()) {
  const QString path = SocketPath(dataFolder);
  // Whoever holds the folder's lock owns the socket, so one that is there was left by a copy that ended.
  QLocalServer::removeServer(path);
  server->setSocketOptions(QLocalServer::UserAccessOption);
  if (server->listen(path))
    QObject::connect(server.get(), &QLocalServer::newConnection, [this] { BringToFront(); });
  else
    Log::Warning("A second copy cannot bring this window to the front: {}", server->errorString().toStdString());
}

RunningCopy::~RunningCopy() = default;

void RunningCopy::BringToFront() {
  while (QLocalSocket* knock = server->nextPendingConnection()) knock->deleteLater();
  Log::Info("Another copy was started: the window comes to the front");
  if (window.windowStates() & Qt::WindowMinimized) window.showNormal();
  window.raise();
  window.requestActivate();
}

bool RunningCopy::Knock(const std::filesystem::path& dataFolder) {
  QLocalSocket socket;
  socket.connectToServer(SocketPath(dataFolder));
  return socket.waitForConnected(PatienceMs);
}

}  // namespace quillory
