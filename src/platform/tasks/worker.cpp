/*
 * Runs queued jobs on one thread and reports each back through the frame loop. Submit appends
 * under the mutex, Run takes jobs from the front and calls them unlocked, so that a job may itself
 * submit more.
 */
#include "platform/tasks/worker.h"

#include "platform/core/log.h"
#include "platform/core/process.h"

namespace quillory {

Worker& Worker::Instance() { return Process::Current().FileWorker(); }

Worker::Worker(FrameLoop& loop) : loop(loop), thread([this](const std::stop_token& stop) { Run(stop); }) {}

Worker::~Worker() { Drain(); }

void Worker::Submit(std::function<void()> job, std::function<void()> done) {
  auto report = [done = std::move(done), underWay = loop.TrackOutsideWork()] {
    if (done) done();
  };
  const std::scoped_lock lock(mutex);
  jobs.emplace_back([this, job = std::move(job), report = std::move(report)]() mutable {
    Log::Guard(job);
    loop.Post(std::move(report));
  });
  wake.notify_one();
}

// Waits for a marker job at the end of the queue, so calling it from a job would block forever.
// The `done` callbacks may still be pending afterwards.
void Worker::Drain() {
  const auto reached = std::make_shared<std::promise<void>>();
  const auto arrival = reached->get_future();
  Submit([reached] { reached->set_value(); });
  arrival.wait();
}

void Worker::Run(const std::stop_token& stop) {
  std::unique_lock lock(mutex);
  // After a stop request the wait still returns true while jobs remain, so the queue empties
  // before the thread ends.
  while (wake.wait(lock, stop, [this] { return !jobs.empty(); })) {
    auto job = std::move(jobs.front());
    jobs.pop_front();
    lock.unlock();
    std::exchange(job, {})();
    lock.lock();
  }
}

}  // namespace quillory
