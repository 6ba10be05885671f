#pragma once

#include <gmock/gmock.h>

#include <filesystem>
#include <functional>
#include <memory>

#include <QTemporaryDir>

#include "platform/core/process.h"
#include "platform/scene/stage.h"
#include "platform/storage/preference_store.h"
#include "platform/tasks/frame_loop.h"
#include "standins/web/local_web_server.h"
#include "support/log_capture.h"
#include "support/virtual_clock.h"

namespace quillory {

// Runs the real game without a display, on a temporary data folder and in virtual time.
//
// A new driver has a process with its stand-ins but no window, so a test can seed preferences, script the stand-ins
// or test a service alone. `Launch` then opens the window on the real scene.
class Driver {
 public:
  static constexpr TimeSpan FrameTime = 16ms;

  Driver();
  ~Driver();

  // The life of the program. `Launch` starts a process when none runs.
  void Launch(QSize windowSize = Stage::ReferenceSize);
  // A scene with the registry but without the start-up, for a service, a widget or a popup on its own.
  void OpenEmptyWindow(QSize windowSize = Stage::ReferenceSize);
  void Quit();
  void StartProcess();
  void RestartProcess();
  void Relaunch();
  // Writes the user's settings file and restarts the process on it.
  void UseSettings(const std::string& json);

  std::filesystem::path DataFolder() const { return Folder() / "data"; }
  std::filesystem::path SettingsFile() const { return Folder() / "settings.json"; }
  PreferenceStore& Preferences() const { return PreferenceStore::Instance(); }
  VirtualClock& Clock() const { return *clock; }
  // The script of the local web services; it ends with the process. The clock does not wait for stalled requests.
  WebScript& Web() const { return LocalWebServer::Instance().Script(); }

  // Time. Each frame first waits for the requests and worker jobs under way, so that no time-out fires early.
  void Step(int frames = 1);
  // One frame of any length, at a fraction of the cost. Rows and columns settle only in a painted one.
  void StepUnpainted(TimeSpan length);
  void Advance(Seconds time);
  // False when the condition did not come true within the limit.
  [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, Seconds limit = 10s);
  // Steps until the task ends and gives its result; throws its failure, or when it does not end.
  template <class T>
  T Await(Task<T> task, Seconds limit = 60s) {
    std::ignore = RunUntil([&] { return task.IsCompleted(); }, limit);
    return task.TakeResult();
  }

  // What is on the screen. Only visible items count; of several, the last in the tree is the answer.
  template <class T>
  T* Find() const {
    return static_cast<T*>(FindItem([](QQuickItem& item) { return qobject_cast<T*>(&item) != nullptr; }));
  }
  QQuickItem* Find(const QString& objectName) const;
  QQuickItem* FindText(const QString& text) const;
  QQuickItem* FindItem(const std::function<bool(QQuickItem&)>& matches) const;
  // Whether a visible text contains this one.
  bool Shows(const std::string& text) const;
  // Waits for the item to be visible, then a second for its animation. Throws when it does not come.
  template <class T>
  T& WaitFor(Seconds limit = 10s) {
    if (RunUntil([this] { return Find<T>() != nullptr; }, limit)) Advance(1s);
    return *static_cast<T*>(Required(Find<T>(), T::staticMetaObject.className()));
  }
  // Adds QML, which need not import anything, to the scene.
  template <class T = QQuickItem>
  T& Create(const std::string& qml) {
    return *static_cast<T*>(Required(qobject_cast<T*>(CreateItem(qml)), qml.c_str()));
  }

  // Real input through the window; no time passes. An absent item throws.
  void Tap(const QQuickItem* item);
  void Tap(const QString& objectName) { Tap(Required(Find(objectName), qPrintable(objectName))); }
  void TapText(const QString& text) { Tap(Required(FindText(text), qPrintable(text))); }
  void TapAt(QPoint position);
  // A press that is held while time passes, and its release wherever the finger then is.
  void Press(const QQuickItem* item) { PressAt(CentreOf(item)); }
  void PressAt(QPoint position);
  void Release(const QQuickItem* item) { ReleaseAt(CentreOf(item)); }
  void ReleaseAt(QPoint position);
  void Wheel(const QQuickItem* item, int notches);
  void PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
  // A key held down, which the desktop repeats `repeats` times, and its release.
  void HoldKey(Qt::Key key, int repeats = 0);
  void LiftKey(Qt::Key key);
  void PressBack() { PressKey(Qt::Key_Escape); }
  void TypeText(const QString& text);
  // These two take a few frames. Distances are in window pixels.
  void Drag(const QQuickItem* item, QPoint by);
  void Pinch(const QQuickItem* item, int fromDistance, int toDistance);

  void Resize(QSize windowSize);
  QImage Grab();
  // Saves `<name>.png` in the folder that QUILLORY_SCREENSHOTS names, and does nothing without it.
  void Screenshot(const std::string& name);

  LogCapture log;

 private:
  class Animations;

  static QQuickItem* Required(QQuickItem* item, const char* what);
  static QPoint CentreOf(const QQuickItem* item);
  std::filesystem::path Folder() const { return folder.path().toStdString(); }
  void OpenWindow(Stage::SceneFactory makeScene, QSize windowSize);
  void RunFrame(TimeSpan length);
  bool IsOutsideWorkSettled() const;
  void AwaitOutsideWork();
  QQuickItem* CreateItem(const std::string& qml);

  QTemporaryDir folder;
  std::shared_ptr<VirtualClock> clock = std::make_shared<VirtualClock>();
  std::unique_ptr<Animations> animations;
  std::unique_ptr<Process> process;
  std::unique_ptr<Stage> stage;
};

}  // namespace quillory
