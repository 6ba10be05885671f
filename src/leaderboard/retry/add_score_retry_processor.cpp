/*
 * Starts a loop at login that launches a drain, waits for the interval and repeats.
 */
#include "leaderboard/retry/add_score_retry_processor.h"

#include "platform/tasks/frame_loop.h"

namespace quillory {

AddScoreRetryProcessor::AddScoreRetryProcessor(Event<>& onUserAuthenticated, std::function<Task<>()> drain)
    : drain(std::move(drain)) {
  tasks.Keep(onUserAuthenticated.Subscribe([this] { tasks.Spawn(Run()); }));
}

Task<> AddScoreRetryProcessor::Run() {
  while (true) {
    // Spawned and not awaited, so a slow drain does not hold up the next one.
    tasks.Spawn(drain());
    co_await DelayRealTime(RetryInterval, tasks.Token());
  }
}

}  // namespace quillory
