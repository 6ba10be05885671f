#pragma once

#include <exception>

#include "platform/core/log.h"
#include "platform/tasks/frame_loop.h"

namespace quillory {

// For a step whose failure must not strand the player on a dead screen: it is logged and gives the default value.
// Only the cancellation of `token` is passed on.
template <class T>
Task<T> CarryOnAfter(Task<T> step, CancellationToken token) {
  try {
    co_return co_await step;
  } catch (...) {
    token.ThrowIfCancellationRequested();
    Log::Exception(std::current_exception());
  }
  // A loop whose step always fails at once would otherwise freeze the frame.
  co_await NextFrame(token);
  co_return T();
}

}  // namespace quillory
