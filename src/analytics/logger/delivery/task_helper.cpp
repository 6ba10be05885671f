/*
 * Repeats a step for as long as its token lives, waiting on real time before each run. One loop
 * keeps a fixed delay; the other lets each result pull the delay towards a target. A failed step
 * is logged inside the loop and the next one still comes, while cancellation passes through and
 * ends it.
 */
#include "analytics/logger/delivery/task_helper.h"

#include "platform/core/log.h"
#include "platform/tasks/frame_loop.h"

namespace quillory::Tarvex::TaskHelper {
namespace {

constexpr int StepsToGoal = 5;

// Call it from a handler.
void LogUnlessCancelled() {
  try {
    // Rethrows the exception being handled, to sort it by type; with none in flight this would
    // terminate the program.
    throw;
  } catch (const OperationCanceledException&) {
    throw;
  } catch (const std::exception& failure) {
    Log::Exception("RunLoopTask - uncaught exception: {}", failure.what());
  }
}

}  // namespace

Milliseconds Rhythm::Next(Milliseconds delay, TaskRhythmTarget target) const {
  using enum TaskRhythmTarget;
  if (target == NotApplicable) return delayMin;
  const Milliseconds goal = target == Fast ? delayMin : target == CruisingSpeed ? delayMid : delayMaxOnError;
  const Milliseconds step = (goal - delay) / StepsToGoal;
  // From 3000 ms towards 500 ms the step is -500, giving 2500. Closer than 5 ms the division
  // yields zero, so the delay lands on the goal instead of stalling short of it.
  return step == 0ms ? goal : delay + step;
}

Task<> RunLoopTask(Milliseconds delay, std::function<Task<>(int)> step, CancellationToken token) {
  for (int count = 1;; ++count) {
    co_await DelayRealTime(delay, token, FramePoint::LateUpdate);
    try {
      co_await step(count);
    } catch (...) {
      LogUnlessCancelled();
    }
  }
}

Task<> RunLoopTask(Rhythm rhythm, std::function<Task<TaskRhythmTarget>()> step, CancellationToken token) {
  for (Milliseconds delay = rhythm.delayStart;;) {
    co_await DelayRealTime(delay, token, FramePoint::LateUpdate);
    // A step that throws assigns nothing, so it counts as an error and lengthens the wait.
    auto target = TaskRhythmTarget::Error;
    try {
      target = co_await step();
    } catch (...) {
      LogUnlessCancelled();
    }
    delay = rhythm.Next(delay, target);
  }
}

}  // namespace quillory::Tarvex::TaskHelper
