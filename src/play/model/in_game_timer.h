#pragma once

#include <optional>
#include <utility>

#include "platform/tasks/task_scope.h"

namespace quillory {

// The seconds of game time spent on a grid. It owns its loop, so it may be destroyed while it runs.
class InGameTimer {
 public:
  // Counts whole seconds until `StopTimer` or the token's cancellation; the second under way then is not one.
  void RunTimer(CancellationToken token);
  void StopTimer();
  bool IsRunning() const { return run && !run->IsCancellationRequested(); }

  int CurrentSecond() const { return currentSecond; }
  std::pair<int, int> GetMinuteAndSecond() const { return {currentSecond / 60, currentSecond % 60}; }
  // These two are meant for a stopped timer, and warn otherwise.
  void SetTimerSecond(int seconds);
  int GetTotalDurationSecond() const;

 private:
  Task<> Count(CancellationToken token);

  int currentSecond = 0;
  std::optional<CancellationSource> run;
  TaskScope tasks;
};

}  // namespace quillory
