#pragma once

#include <functional>

#include "platform/core/process.h"

namespace quillory {

// Drains a backlog of scores at each login, and on an interval from then on.
//
// The shutdown drops a drain instead of cancelling it, so a score that hangs in a stalled request stays on disk.
class AddScoreRetryProcessor : ProcessService {
 public:
  static constexpr Seconds RetryInterval = 30s;

  AddScoreRetryProcessor(Event<>& onUserAuthenticated, std::function<Task<>()> drain);

 private:
  Task<> Run();

  std::function<Task<>()> drain;
};

}  // namespace quillory
