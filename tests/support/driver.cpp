/*
 * Builds and tears down the process and its window, and moves virtual time frame by frame. Both
 * Step and StepUnpainted go through RunFrame, which waits for outside work, then moves the clock,
 * the frame loop and the animations, in that order. The clock, the data folder and the animation
 * driver belong to the driver rather than to a process, so time and files carry on across a
 * restart.
 */
#include "support/driver.h"

#include <thread>

#include <QAbstractAnimation>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTest>
#include <QVariantAnimation>

#include "app/game_scene.h"
#include "app/services.h"
#include "platform/http/http_client.h"
#include "platform/storage/files.h"
#include "support/fake_desktop.h"

namespace quillory {

// Drives the layouts' own animations frame by frame instead of by the real clock.
class Driver::Animations : public QAnimationDriver {
 public:
  Animations() {
    install();
    // Qt falls back on real time whenever no animation runs.
    endless.setStartValue(0);
    endless.setEndValue(1);
    endless.setLoopCount(-1);
    endless.start();
  }
  ~Animations() override {
    endless.stop();
    uninstall();
  }

  // The cast truncates the running total and not each step, so no rounding error builds up from
  // frame to frame.
  qint64 elapsed() const override { return std::chrono::duration_cast<std::chrono::milliseconds>(time).count(); }
  void Step(TimeSpan length) {
    time += length;
    advance();
  }

 private:
  TimeSpan time{};
  QVariantAnimation endless;
};

Driver::Driver() : animations(std::make_unique<Animations>()) { StartProcess(); }

Driver::~Driver() { Quit(); }

void Driver::StartProcess() {
  process = std::make_unique<Process>(ProcessOptions{DataFolder(), SettingsFile(), clock});
  InstallProcessServices(*process);
  FakeDesktop::Install(*process);
}

void Driver::Launch(QSize windowSize) { OpenWindow(MakeGameScene, windowSize); }

void Driver::OpenEmptyWindow(QSize windowSize) { OpenWindow(MakeEmptyScene, windowSize); }

void Driver::OpenWindow(Stage::SceneFactory makeScene, QSize windowSize) {
  if (!process) StartProcess();
  stage = std::make_unique<Stage>(std::move(makeScene), windowSize);
  stage->Window().show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&stage->Window()));
  Step();
}

void Driver::Quit() {
  if (process && stage) {
    process->SetFocus(false);
    process->SetPaused(true);
  }
  // The window goes first, while the process whose services its scene may use still exists.
  stage.reset();
  process.reset();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void Driver::RestartProcess() {
  Quit();
  StartProcess();
}

void Driver::Relaunch() {
  Quit();
  Launch();
}

void Driver::UseSettings(const std::string& json) {
  Files::WriteAtomically(SettingsFile(), json);
  RestartProcess();
}

void Driver::Step(int frames) {
  for (int frame = 0; frame < frames; ++frame) {
    RunFrame(FrameTime);
    if (stage) {
      // Sent directly, so that the window lays out and paints within this frame and not when Qt
      // next schedules an update.
      QEvent update(QEvent::UpdateRequest);
      QCoreApplication::sendEvent(&stage->Window(), &update);
    }
    // processEvents leaves objects passed to deleteLater alive while no event loop runs, so they
    // are deleted here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

void Driver::StepUnpainted(TimeSpan length) {
  RunFrame(length);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void Driver::RunFrame(TimeSpan length) {
  AwaitOutsideWork();
  clock->Advance(length);
  // A paused process gets no tick, though the clock and the animations still move.
  if (!process->IsPaused()) process->Frames().Tick();
  animations->Step(length);
}

// The server must also have noticed every stalled request that its client gave up.
bool Driver::IsOutsideWorkSettled() const {
  // With one stalled request, both counts must be 1. If the client has given it up but the server
  // still counts it, 0 is compared with 1 and the wait goes on.
  const int stalled = Web().StalledCount();
  return process->Frames().OutsideWorkCount() == stalled && HttpClient::Instance().RequestsUnderWay() == stalled;
}

void Driver::AwaitOutsideWork() {
  // This limit is in real time, because the virtual clock stands still during the wait.
  const QDeadlineTimer deadline(60s);
  QCoreApplication::processEvents();
  while (!IsOutsideWorkSettled()) {
    if (deadline.hasExpired()) throw std::runtime_error("A request or a worker job never ended");
    std::this_thread::sleep_for(50us);
    QCoreApplication::processEvents();
  }
}

// Rounds up to whole frames: 1 s is 62.5 frames of 16 ms, so 63 run and 1.008 s pass.
void Driver::Advance(Seconds time) { Step(static_cast<int>(std::ceil(time / FrameTime))); }

bool Driver::RunUntil(const std::function<bool()>& condition, Seconds limit) {
  // The condition is tested before the first step and again after the last: a limit of 32 ms
  // allows two steps and three tests.
  for (Seconds waited{}; !condition(); waited += FrameTime) {
    if (waited >= limit) return false;
    Step();
  }
  return true;
}

}  // namespace quillory
