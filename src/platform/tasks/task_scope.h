#pragma once

#include <concepts>
#include <list>
#include <vector>

#include "platform/tasks/combinators.h"
#include "platform/tasks/task.h"

namespace quillory {

// Owns the tasks that nobody awaits, and the subscriptions of its holder. A task that fails is logged; a cancelled
// one ends quietly.
class TaskScope {
 public:
  TaskScope() = default;
  // A scope that closes with its parent at the latest.
  explicit TaskScope(TaskScope* parent);
  TaskScope(const TaskScope&) = delete;
  TaskScope& operator=(const TaskScope&) = delete;
  // The holder may be half destroyed by now, so tasks still here are dropped without being resumed.
  ~TaskScope();

  CancellationToken Token() const { return source.Token(); }

  void Spawn(Task<> task);

  template <class T>
  void Spawn(Task<T> task) {
    Spawn(Discard(std::move(task)));
  }

  // Starts a coroutine lambda and keeps its closure alive as long as it runs.
  template <std::invocable Body>
  void Spawn(Body body) {
    Spawn([](std::shared_ptr<Body> closure) -> Task<> {
      auto task = (*closure)();
      task.Hold(closure);
      co_await task;
    }(std::make_shared<Body>(std::move(body))));
  }

  // Ends the subscription with the scope.
  void Keep(Subscription subscription);

  // Cancels the token, so that tasks unwind while their holder is whole, then drops those still waiting. Final.
  void Close();

 private:
  void DropAll();

  CancellationSource source;
  std::list<Task<>> tasks;
  std::vector<Subscription> subscriptions;
  Event<> onClosing;
  bool closed = false;
};

// Runs an action on every way out of a block, a dropped task included. Use it to release busy flags.
template <class Action>
class [[nodiscard]] ScopeGuard {
 public:
  explicit ScopeGuard(Action action) : action(std::move(action)) {}
  ScopeGuard(const ScopeGuard&) = delete;
  ScopeGuard& operator=(const ScopeGuard&) = delete;
  ~ScopeGuard() { action(); }

 private:
  Action action;
};

// Holds a flag true until the end of the block.
inline auto RaiseFlag(bool& flag) {
  flag = true;
  return ScopeGuard([&flag] { flag = false; });
}

}  // namespace quillory
