#pragma once

#include <chrono>
#include <functional>

#include "platform/tasks/task.h"

// Loops on real time. Each waits before its first step, logs a step that fails, and ends only by cancellation.
namespace quillory::Tarvex::TaskHelper {

using Milliseconds = std::chrono::milliseconds;

enum class TaskRhythmTarget { Fast, CruisingSpeed, Error, NotApplicable };

struct Rhythm {
  // A fifth of the way to the target's own delay; `NotApplicable` drops to the shortest at once.
  Milliseconds Next(Milliseconds delay, TaskRhythmTarget target) const;

  Milliseconds delayStart;
  Milliseconds delayMin;
  Milliseconds delayMid;
  Milliseconds delayMaxOnError;
};

// The step is given its number, counted from 1.
Task<> RunLoopTask(Milliseconds delay, std::function<Task<>(int)> step, CancellationToken token);
Task<> RunLoopTask(Rhythm rhythm, std::function<Task<TaskRhythmTarget>()> step, CancellationToken token);

}  // namespace quillory::Tarvex::TaskHelper
