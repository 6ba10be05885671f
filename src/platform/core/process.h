#pragma once

#include <filesystem>
#include <memory>

#include "platform/core/clock.h"
#include "platform/core/service_map.h"
#include "platform/tasks/task_scope.h"

namespace quillory {

class FrameLoop;
class Worker;

struct ProcessOptions {
  std::filesystem::path dataFolder;
  std::filesystem::path settingsFile;
  std::shared_ptr<const IClock> clock = std::make_shared<SystemClock>();
};

// Everything that outlives a restart of the scene hangs off this one object, so that it ends in order and tests can
// build it afresh. Nothing here may point into a scene.
class Process : public ServiceMap {
 public:
  static Process& Current();

  // Throws when the data folder cannot be made.
  explicit Process(ProcessOptions options);
  // Ends every task, lets the worker finish, then destroys the services, the youngest first.
  ~Process();

  const std::filesystem::path& DataFolder() const { return options.dataFolder; }
  const std::filesystem::path& SettingsFile() const { return options.settingsFile; }
  const IClock& Clock() const { return *options.clock; }
  FrameLoop& Frames() { return *frames; }
  Worker& FileWorker() { return *worker; }
  TaskScope& Tasks() { return tasks; }

  bool HasFocus() const { return focused; }
  bool IsPaused() const { return paused; }
  void SetFocus(bool hasFocus);
  void SetPaused(bool isPaused);

  Event<bool> onApplicationFocus;
  Event<bool> onApplicationPause;
  // Raised at the shutdown, while every service is still whole.
  Event<> onApplicationQuit;

 private:
  const ProcessOptions options;
  std::unique_ptr<FrameLoop> frames;
  std::unique_ptr<Worker> worker;
  TaskScope tasks;
  bool focused = true;
  bool paused = false;
};

// The base of an object that lives as long as the process and starts tasks or listens to events.
class ProcessService {
 protected:
  TaskScope tasks{&Process::Current().Tasks()};
};

}  // namespace quillory
