#include "platform/desktop/running_copy.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QWindow>

#include "platform/core/log.h"
#include "platform/tasks/frame_loop.h"

namespace quillory {
namespace {

constexpr int PatienceMs = 2000;
// Knocks that come faster than this are answered by the raise of the first.
constexpr Seconds RaisePause = 0.5s;

// The user's runtime folder, or one of the game's own in the temporary folder where the desktop gives none. Empty
// unless it is the user's alone.
std::filesystem::path RuntimeFolder() {
  std::filesystem::path folder = QFile::encodeName(qEnvironmentVariable("XDG_RUNTIME_DIR")).toStdString();
  if (folder.empty()) {
    folder = QFile::encodeName(QDir::tempPath()).toStdString() + "/quillory-" + std::to_string(::getuid());
    ::mkdir(folder.c_str(), S_IRWXU);
  }
  struct stat status{};
  if (::lstat(folder.c_str(), &status) != 0 || !S_ISDIR(status.st_mode) || status.st_uid != ::getuid() ||
      (status.st_mode & (S_IRWXG | S_IRWXO)) != 0)
    return {};
  return folder;
}

// A socket's address holds 107 bytes, which a path in the data folder can pass, so the socket lies in a folder that
// only its user can enter, under a short name that stands for the data folder.
QString SocketPath(const std::filesystem::path& dataFolder) {
  std::error_code unknown;
  const std::filesystem::path canonical = std::filesystem::weakly_canonical(dataFolder, unknown);
  const std::string folder = (unknown ? dataFolder : canonical).string();
  const std::filesystem::path runtime = RuntimeFolder();
  const std::filesystem::path socket =
      runtime.empty()
          ? dataFolder / "running.socket"
          : runtime / ("quillory-" +
                       QCryptographicHash::hash(QByteArray::fromStdString(folder), QCryptographicHash::Sha256)
                           .toHex()
                           .left(16)
                           .toStdString() +
                       ".socket");
  return QFile::decodeName(QByteArray::fromStdString(socket.string()));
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

// Another program may knock without pause, which must neither fill the log nor keep the window busy.
void RunningCopy::BringToFront() {
  bool knocked = false;
  while (QLocalSocket* knock = server->nextPendingConnection()) {
    knock->deleteLater();
    knocked = true;
  }
  const Seconds now = FrameLoop::Instance().RealTime();
  if (!knocked || (lastRaise && now - *lastRaise < RaisePause)) return;
  if (!lastRaise) Log::Info("Another copy was started: the window comes to the front");
  lastRaise = now;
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
