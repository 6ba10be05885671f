#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <thread>

#include "platform/tasks/frame_loop.h"
#include "platform/tasks/waits.h"

namespace quillory {

// The one thread for work on files. Jobs run one after the other, in order, and all have run before the process ends.
class Worker {
 public:
  static Worker& Instance();

  explicit Worker(FrameLoop& loop);
  ~Worker();

  // Runs `job` on the worker thread, then `done` on the main thread.
  void Submit(std::function<void()> job, std::function<void()> done = {});
  // Blocks until every job submitted so far has run.
  void Drain();

 private:
  void Run(const std::stop_token& stop);

  FrameLoop& loop;
  std::mutex mutex;
  std::condition_variable_any wake;
  std::deque<std::function<void()>> jobs;
  std::jthread thread;
};

// Switches to the worker for `job` and back to the main thread with its result or failure. The job runs to its end
// even when the awaiting task is dropped, so it captures by value.
template <std::invocable Job>
Task<std::invoke_result_t<Job>> RunOnWorker(Job job) {
  const auto packaged = std::make_shared<std::packaged_task<std::invoke_result_t<Job>()>>(std::move(job));
  auto result = packaged->get_future();
  const Completion<> finished;
  Worker::Instance().Submit([packaged] { (*packaged)(); }, [finished] { finished.SetResult(); });
  co_await finished.Wait();
  co_return result.get();
}

}  // namespace quillory
