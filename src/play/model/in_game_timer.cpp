/*
 * Counts seconds in a spawned loop that ends when its token is cancelled. A later run continues
 * from the seconds already counted.
 */
#include "play/model/in_game_timer.h"

#include "common/saturating.h"
#include "platform/core/log.h"
#include "platform/tasks/frame_loop.h"

namespace quillory {

void InGameTimer::RunTimer(CancellationToken token) {
  if (IsRunning()) return Log::Error("Timer is already running, ignore this call");
  run.emplace(token);
  tasks.Spawn(Count(run->Token()));
}

void InGameTimer::StopTimer() {
  if (run) run->Cancel();
}

void InGameTimer::SetTimerSecond(int seconds) {
  if (IsRunning()) Log::Warning("Setting timer second while timer is running probably a bad behavior");
  currentSecond = seconds;
}

int InGameTimer::GetTotalDurationSecond() const {
  if (IsRunning()) Log::Warning("Try to get total duration while timer is running");
  return currentSecond;
}

Task<> InGameTimer::Count(CancellationToken token) {
  const FrameLoop& frames = FrameLoop::Instance();
  // Each deadline follows from the previous one, not from the current time, so late frames cause
  // no drift: after a frame of 3 seconds the loop catches up three counts.
  for (Seconds due = frames.Time() + 1s;; due += 1s) {
    co_await WaitUntil([&] { return token.IsCancellationRequested() || frames.Time() >= due; });
    if (token.IsCancellationRequested()) co_return;
    currentSecond = SaturatingAdd(currentSecond, 1);
  }
}

}  // namespace quillory
