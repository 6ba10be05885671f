#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/clock.h"
#include "platform/tasks/task.h"

class QObject;

namespace quillory {

// The points of a frame, in the order in which they pass.
enum class FramePoint { FixedUpdate, Update, LateUpdate, EndOfFrame };

// The heartbeat of the game and its two running clocks. Whoever hosts the game calls `Tick` once per frame.
class FrameLoop {
 public:
  static constexpr Seconds FixedStep{0.02};
  // A long hitch or a pause moves game time by no more than this.
  static constexpr Seconds MaximumDelta{1.0 / 3};

  static FrameLoop& Instance();

  explicit FrameLoop(const IClock& clock);
  ~FrameLoop();

  void Tick();
  Event<>& At(FramePoint point) { return points.at(static_cast<std::size_t>(point)); }

  // Game time: it follows the time scale and stands still between frames.
  Seconds Time() const { return time; }
  Seconds DeltaTime() const { return deltaTime; }
  // Time since the start of the process, whatever the game does.
  Seconds RealTime() const { return clock.Steady() - started; }
  std::int64_t FrameCount() const { return frameCount; }

  double timeScale = 1;
  int targetFrameRate = 60;

  // Runs the action after the last point of this frame, when no task is on the stack.
  void Defer(std::function<void()> action);
  // Runs the action on the main thread, in order of posting. Any thread may call it.
  void Post(std::function<void()> action);

  // Counts a request or a worker job as under way while the handle lives; virtual time waits for these.
  [[nodiscard]] std::shared_ptr<void> TrackOutsideWork();
  int OutsideWorkCount() const { return static_cast<int>(outsideWork.use_count()) - 1; }

 private:
  void Raise(FramePoint point);

  const IClock& clock;
  const Seconds started;
  Seconds lastTick{};
  Seconds time{};
  Seconds deltaTime{};
  Seconds fixedTime{};
  std::int64_t frameCount = 0;
  std::array<Event<>, 4> points;
  std::vector<std::function<void()>> deferred;
  std::unique_ptr<QObject> mailbox;
  std::shared_ptr<void> outsideWork = std::make_shared<char>();
};

// None of these waits completes before the next passing of its frame point; a cancelled one throws at once.
Task<> Yield(FramePoint point, CancellationToken token = {});
Task<> NextFrame(CancellationToken token = {});
Task<> DelayFrames(int count, CancellationToken token = {}, FramePoint point = FramePoint::Update);
Task<> Delay(Seconds gameTime, CancellationToken token = {});
Task<> DelayRealTime(Seconds realTime, CancellationToken token = {}, FramePoint point = FramePoint::Update);
Task<> WaitUntil(std::function<bool()> condition, CancellationToken token = {});
Task<> WaitWhile(std::function<bool()> condition, CancellationToken token = {});

}  // namespace quillory
