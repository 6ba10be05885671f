#include "app/desktop_application.h"

#include <csignal>

#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QPixmap>
#include <QStandardPaths>

#include "app/game_scene.h"
#include "app/services.h"
#include "platform/core/instance_lock.h"
#include "platform/core/log.h"
#include "platform/core/process.h"
#include "platform/desktop/running_copy.h"
#include "platform/scene/desktop_host.h"
#include "platform/scene/stage.h"
#include "platform/text/fonts.h"
#include "platform/widgets/drawing_provider.h"

namespace quillory {
namespace {

std::filesystem::path OwnFolder(QStandardPaths::StandardLocation location) {
  return std::filesystem::path(QFile::encodeName(QStandardPaths::writableLocation(location)).toStdString()) /
         "quillory";
}

// A player who starts the game again, as from the desktop's menu, is shown the copy that runs.
bool MayRun(InstanceLock& lock, const std::filesystem::path& dataFolder) {
  const InstanceLock::Outcome outcome = lock.TryLock(dataFolder);
  if (outcome == InstanceLock::Outcome::Held) return true;
  if (outcome == InstanceLock::Outcome::Unavailable)
    Log::Error("Quillory cannot lock its data folder {}, so it does not start: {}", dataFolder.string(),
               lock.Problem());
  else if (RunningCopy::Knock(dataFolder))
    Log::Info("Quillory is already running on {}: its window comes to the front", dataFolder.string());
  else
    Log::Error("Quillory is already running on {}, and does not answer", dataFolder.string());
  return false;
}

int Run(const std::function<void(Stage&)>& onOpened) {
  const std::filesystem::path dataFolder = OwnFolder(QStandardPaths::GenericDataLocation);
  // Declared first, so that it is held until the process has written its last file.
  InstanceLock lock;
  Process process({dataFolder, OwnFolder(QStandardPaths::GenericConfigLocation) / "settings.json"});
  if (!MayRun(lock, dataFolder)) return EXIT_FAILURE;

  InstallProcessServices(process);
  Stage stage(MakeGameScene, DesktopHost::InitialWindowSize(), FirstLayouts());
  const DesktopHost host(stage.Window());
  const RunningCopy runningCopy(dataFolder, stage.Window());
  if (onOpened) onOpened(stage);
  return QGuiApplication::exec();
}

}  // namespace

int RunDesktopApplication(int argc, char** argv, const std::function<void(Stage&)>& onOpened) {
  Log::CaptureQtMessages();
  // A peer that hangs up is an error of one request, not the end of the game.
  std::signal(SIGPIPE, SIG_IGN);
  std::jthread fontConfiguration = ReadFontConfiguration();
  const QGuiApplication application(argc, argv);
  fontConfiguration.join();
  QGuiApplication::setDesktopFileName("quillory");
  // Drawn here: an icon read from its file would load an icon plug-in of its own.
  QGuiApplication::setWindowIcon(QPixmap::fromImage(DrawingProvider::Draw("pictures/logo.svg", {256, 256})));
  try {
    return Run(onOpened);
  } catch (const std::exception& error) {
    Log::Error("Quillory cannot start: {}", error.what());
    return EXIT_FAILURE;
  }
}

}  // namespace quillory
