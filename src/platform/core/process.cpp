/*
 * Owns the frame loop, the worker, the tasks and the services, and publishes itself as the one
 * current process. Focus and pause changes raise their events only when the value differs, after
 * it is stored.
 */
#include "platform/core/process.h"

#include "platform/core/log.h"
#include "platform/tasks/frame_loop.h"
#include "platform/tasks/worker.h"

namespace quillory {
namespace {

Process* current = nullptr;

}  // namespace

Process& Process::Current() {
  if (!current) throw std::logic_error("No process is running");
  return *current;
}

Process::Process(ProcessOptions options)
    : options(std::move(options)),
      frames(std::make_unique<FrameLoop>(Clock())),
      worker(std::make_unique<Worker>(*frames)) {
  if (current) throw std::logic_error("A process is already running");
  std::filesystem::create_directories(DataFolder());
  std::filesystem::permissions(DataFolder(), std::filesystem::perms::owner_all);
  current = this;
}

// The order matters: tasks and file work end before the services they may use. Services go while
// `current` is still set, so their destructors can reach the process, and the worker goes before
// the frame loop it refers to.
Process::~Process() {
  Log::Guard([this] { onApplicationQuit.Invoke(); });
  tasks.Close();
  worker->Drain();
  DestroyServices();
  worker.reset();
  frames.reset();
  current = nullptr;
}

void Process::SetFocus(bool hasFocus) {
  if (std::exchange(focused, hasFocus) != hasFocus) Log::Guard([&] { onApplicationFocus.Invoke(hasFocus); });
}

void Process::SetPaused(bool isPaused) {
  if (std::exchange(paused, isPaused) != isPaused) Log::Guard([&] { onApplicationPause.Invoke(isPaused); });
}

}  // namespace quillory
