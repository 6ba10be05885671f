#include "app/desktop_application.h"

#include <csignal>
#include <optional>

#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QPixmap>
#include <QQmlApplicationEngine>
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

// The game cannot start, and there is no game to say so in: a window of its own tells the player, who has started the
// game from a menu and reads no standard error. It ends the program when it is closed.
int TellWhyItCannotStart(const std::string& problem) {
  Log::Error("{}", problem);
  QQmlApplicationEngine engine;
  engine.setInitialProperties({{"text", QString::fromStdString(problem)}});
  engine.load(QUrl("qrc:/Quillory/StartProblemWindow.qml"));
  if (!engine.rootObjects().isEmpty()) QGuiApplication::exec();
  return EXIT_FAILURE;
}

std::string FolderProblem(const std::filesystem::path& dataFolder, const std::string& reason) {
  return fmt::format("Quillory cannot start: it cannot use its data folder {} ({}).", dataFolder.string(), reason);
}

// A player who starts the game again, as from the desktop's menu, is shown the copy that runs.
void HandOver(const std::filesystem::path& dataFolder) {
  if (RunningCopy::Knock(dataFolder))
    Log::Info("Quillory is already running on {}: its window comes to the front", dataFolder.string());
  else
    Log::Error("Quillory is already running on {}, and does not answer", dataFolder.string());
}

int Run(const std::function<void(Stage&)>& onOpened) {
  const std::filesystem::path dataFolder = OwnFolder(QStandardPaths::GenericDataLocation);
  // Declared first, so that it is held until the process has written its last file.
  InstanceLock lock;
  std::optional<Process> process;
  try {
    process.emplace(ProcessOptions{dataFolder, OwnFolder(QStandardPaths::GenericConfigLocation) / "settings.json"});
  } catch (const std::filesystem::filesystem_error& error) {
    return TellWhyItCannotStart(FolderProblem(dataFolder, error.code().message()));
  }
  const InstanceLock::Outcome locked = lock.TryLock(dataFolder);
  if (locked == InstanceLock::Outcome::Unavailable)
    return TellWhyItCannotStart(FolderProblem(dataFolder, lock.Problem()));
  if (locked == InstanceLock::Outcome::HeldByAnotherCopy) {
    HandOver(dataFolder);
    return EXIT_FAILURE;
  }

  InstallProcessServices(*process);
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
