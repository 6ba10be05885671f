/*
 * Drives the frame: Tick advances game time, raises the frame points in order and then runs the
 * deferred actions. The waits at the end are conditions polled at one of those points, so they
 * move on only while Tick is called. Actions from other threads come in through the mailbox, on
 * Qt's event loop and not in Tick.
 */
#include "platform/tasks/frame_loop.h"

#include <algorithm>
#include <deque>
#include <mutex>

#include <QCoreApplication>

#include "platform/core/log.h"
#include "platform/core/process.h"
#include "platform/tasks/waits.h"

namespace quillory {
namespace {

// The actions travel under a lock of our own, since ThreadSanitizer cannot see Qt's; Qt only wakes the main thread.
class Mailbox final : public QObject {
 public:
  void Post(std::function<void()> action) {
    const std::scoped_lock lock(mutex);
    actions.push_back(std::move(action));
    // One event goes out for each action, after it is queued, so the handler finds the queue
    // filled.
    QCoreApplication::postEvent(this, new QEvent(QEvent::User));
  }

 private:
  void customEvent(QEvent*) override {
    std::unique_lock lock(mutex);
    const std::function<void()> action = std::move(actions.front());
    actions.pop_front();
    // Released before the action runs, since an action that posts another would otherwise lock the
    // same mutex twice.
    lock.unlock();
    Log::Guard(action);
  }

  std::mutex mutex;
  std::deque<std::function<void()>> actions;
};

Task<> Poll(FramePoint point, std::function<bool()> condition, CancellationToken token) {
  co_await EventAwaiter<>(FrameLoop::Instance().At(point), std::move(token), std::move(condition));
}

}  // namespace

FrameLoop& FrameLoop::Instance() { return Process::Current().Frames(); }

FrameLoop::FrameLoop(const IClock& clock)
    : clock(clock), started(clock.Steady()), mailbox(std::make_unique<Mailbox>()) {}

// Defined here because the header only declares QObject, and deleting the mailbox needs the whole
// type.
FrameLoop::~FrameLoop() = default;

void FrameLoop::Tick() {
  const Seconds now = RealTime();
  // The cap comes before the scale: a hitch of 2 s at time scale 2 moves game time by 2/3 s.
  deltaTime = std::min(now - std::exchange(lastTick, now), MaximumDelta) * timeScale;
  time += deltaTime;
  ++frameCount;

  // The rest is carried over: from zero, a frame of 0.05 s raises two steps and leaves 0.01 s for
  // the next.
  for (; fixedTime + FixedStep <= time; fixedTime += FixedStep) Raise(FramePoint::FixedUpdate);
  Raise(FramePoint::Update);
  Raise(FramePoint::LateUpdate);
  Raise(FramePoint::EndOfFrame);
  // Each round takes the list away first, so an action may defer another, which still runs in this
  // tick.
  while (!deferred.empty())
    for (const auto& action : std::exchange(deferred, {})) Log::Guard(action);
}

void FrameLoop::Raise(FramePoint point) {
  Log::Guard([&] { At(point).Invoke(); });
}

void FrameLoop::Defer(std::function<void()> action) { deferred.push_back(std::move(action)); }

void FrameLoop::Post(std::function<void()> action) { static_cast<Mailbox&>(*mailbox).Post(std::move(action)); }

// Each handle is a copy of one shared pointer, so two live handles make a use count of 3, less the
// loop's own.
std::shared_ptr<void> FrameLoop::TrackOutsideWork() { return outsideWork; }

Task<> Yield(FramePoint point, CancellationToken token) { return Poll(point, {}, std::move(token)); }

Task<> NextFrame(CancellationToken token) { return Yield(FramePoint::Update, std::move(token)); }

Task<> DelayFrames(int count, CancellationToken token, FramePoint point) {
  // A count of 3 answers false, false, true; 0 or less acts as 1.
  return Poll(point, [count]() mutable { return --count <= 0; }, std::move(token));
}

Task<> Delay(Seconds gameTime, CancellationToken token) {
  const FrameLoop& loop = FrameLoop::Instance();
  // Game time stands still at time scale 0, and this wait with it; DelayRealTime goes on.
  return WaitUntil([&loop, due = loop.Time() + gameTime] { return loop.Time() >= due; }, std::move(token));
}

Task<> DelayRealTime(Seconds realTime, CancellationToken token, FramePoint point) {
  const FrameLoop& loop = FrameLoop::Instance();
  return Poll(point, [&loop, due = loop.RealTime() + realTime] { return loop.RealTime() >= due; }, std::move(token));
}

Task<> WaitUntil(std::function<bool()> condition, CancellationToken token) {
  return Poll(FramePoint::Update, std::move(condition), std::move(token));
}

Task<> WaitWhile(std::function<bool()> condition, CancellationToken token) {
  return WaitUntil([condition = std::move(condition)] { return !condition(); }, std::move(token));
}

}  // namespace quillory
