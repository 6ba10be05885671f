// An empty Qt Quick window: what the game's start and memory are compared with.

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTimer>

#include "measure.h"

int main(int argc, char** argv) {
  using namespace quillory::benchmark;
  const QGuiApplication application(argc, argv);
  QQmlApplicationEngine engine;
  engine.loadData("import QtQuick\nWindow { width: 375; height: 812; visible: true }");
  auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().value(0));
  // QML that fails to load leaves no root object.
  if (!window) return EXIT_FAILURE;

  const auto report = [] {
    Report("empty_start", MillisecondsSinceLaunch());
    // Memory is read half a second after the first frame, and only then does the program quit.
    QTimer::singleShot(500, [] {
      Report("empty_memory", ResidentMebibytes());
      QGuiApplication::quit();
    });
  };
  // The signal comes with every frame, so it is taken once. The window as context makes the report
  // run on its thread, where the timer needs an event loop.
  QObject::connect(window, &QQuickWindow::frameSwapped, window, report, Qt::SingleShotConnection);
  return QGuiApplication::exec();
}
