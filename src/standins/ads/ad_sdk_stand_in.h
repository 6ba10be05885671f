#pragma once

#include <functional>

#include "platform/core/process.h"
#include "platform/tasks/worker.h"

namespace quillory {

// The base of an advertising stand-in: its tasks, and the thread on which it calls back.
class AdSdkStandIn : protected ProcessService {
 public:
  // A real SDK may call back on any thread.
  bool callsBackOffMainThread = false;

 protected:
  void CallBack(std::function<void()> callback) const {
    callsBackOffMainThread ? Worker::Instance().Submit(std::move(callback)) : callback();
  }
};

}  // namespace quillory
