/*
 * Drives the running game through the autoplayer and prints one figure for each measurement.
 * FrameWatch listens to the window for as long as it lives, so each measurement that needs frames
 * creates its own and sees only the repaints of its own span. The scenarios call ReachGrid before
 * they type, as typing needs a gameplay screen that takes input.
 */
#include "scenarios.h"

#include <algorithm>
#include <cmath>
#include <ctime>

#include "autoplayer.h"
#include "measure.h"
#include "navigation/restart_game_service.h"
#include "platform/core/process.h"
#include "play/model/grid_provider.h"

namespace quillory::benchmark {
namespace {

Seconds Now() { return FrameLoop::Instance().RealTime(); }

// Notes how long each repaint of the window takes, from its request to the finished frame.
class FrameWatch : public QObject {
 public:
  FrameWatch() {
    QQuickWindow& window = Stage::Instance().Window();
    window.installEventFilter(this);
    connect(&window, &QQuickWindow::frameSwapped, this, [this] {
      lastFrame = Now();
      durations.push_back(Milliseconds(lastFrame - requested).count());
      // The exchange puts a fresh completion in place before the old one is resolved, so a waiter
      // that asks again gets the next frame.
      Process::Current().Frames().Post([done = std::exchange(nextFrame, {})] { done.SetResult(); });
    });
  }

  Task<> WaitForFrame() { return nextFrame.Wait(); }

  Seconds lastFrame{};
  std::vector<double> durations;

 private:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::UpdateRequest) requested = Now();
    // False passes the event on; the window would not repaint otherwise.
    return false;
  }

  Seconds requested{};
  Completion<> nextFrame;
};

// Takes the value at the nearest rank, so `values` must not be empty: for 200 values and a share
// of 0.99, 0.99 * 199 rounds to index 197, the third largest.
double Percentile(std::vector<double> values, double share) {
  std::ranges::sort(values);
  return values.at(static_cast<std::size_t>(std::lround(share * static_cast<double>(values.size() - 1))));
}

bool IsGridCompleted() { return GridProvider::Instance().Grid().IsCompleted(); }

// Shorter than the wait after which the hint button wiggles.
Task<> MeasureIdle() {
  const FrameWatch watch;
  const std::clock_t processorTime = std::clock();
  const Seconds start = Now();
  co_await DelayRealTime(6s);
  // Processor time adds up over all threads, so 100 is one core fully busy; 0.3 s spent in 6 s
  // gives 5.
  Report("idle_percent",
         100.0 * static_cast<double>(std::clock() - processorTime) / CLOCKS_PER_SEC / (Now() - start).count());
  Report("idle_repaints", static_cast<double>(watch.durations.size()));
}

Task<> MeasureZoom() {
  const FrameWatch watch;
  for (int zoom = 0; zoom < 20; ++zoom) {
    Click("zoomButton");
    co_await DelayRealTime(0.6s);
  }
  Report("zoom_frame", Percentile(watch.durations, 0.95));
}

Task<> MeasureTyping() {
  FrameWatch watch;
  std::vector<double> delays;
  while (delays.size() < 200) {
    co_await ReachGrid();
    // Taken before the click, which is handled before TypeNextLetter returns, so that work counts
    // towards the delay.
    const Seconds tapped = Now();
    TypeNextLetter();
    co_await watch.WaitForFrame();
    // Uses the time noted at the swap, since this coroutine resumes somewhat later.
    delays.push_back(Milliseconds(watch.lastFrame - tapped).count());
    co_await DelayRealTime(0.1s);
  }
  Report("tap_to_frame", Percentile(delays, 0.99));
}

Task<> PlayGrids(int count) {
  for (int grid = 0; grid < count; ++grid) {
    while (!IsGridCompleted()) {
      if (!FindGameplay()->IsWaitingForAction()) co_await ReachGrid();
      TypeNextLetter();
    }
    co_await ReachGrid();
  }
}

}  // namespace

Task<> MeasureStart() {
  FrameWatch watch;
  // Waits before it looks, so the time reported is that of a finished frame.
  do {
    co_await watch.WaitForFrame();
  } while (!FindGameplay());
  Report("start", MillisecondsSinceLaunch());
}

Task<> MeasurePlay() {
  co_await ReachGrid();
  co_await DelayRealTime(3s);
  Report("memory", ResidentMebibytes());
  co_await MeasureIdle();
  co_await MeasureZoom();
  co_await MeasureTyping();
}

Task<> MeasureEndurance() {
  FrameLoop::Instance().targetFrameRate = 500;
  FrameLoop::Instance().timeScale = 10;
  co_await ReachGrid();
  co_await PlayGrids(10);
  Report("memory_early", ResidentMebibytes());
  for (int restart = 0; restart < 20; ++restart) {
    // With the ten grids above this makes 10 + 10 * 10 + 10 * 9 = 200 grids.
    co_await PlayGrids(restart < 10 ? 10 : 9);
    RestartGameService::RestartGame();
    // ReachGrid returns at once if a gameplay screen is still shown and waiting, so the restart
    // gets two frames first.
    co_await DelayFrames(2);
    co_await ReachGrid();
  }
  Report("memory_late", ResidentMebibytes());
}

}  // namespace quillory::benchmark
