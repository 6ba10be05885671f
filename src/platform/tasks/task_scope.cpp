/*
 * Runs tasks that nobody awaits and ends them with their scope. Spawn wraps each in Observe, which
 * takes its exceptions, and stores it only while unfinished. Close and the destructor both end in
 * DropAll, which closes child scopes through onClosing before dropping its own tasks.
 */
#include "platform/tasks/task_scope.h"

#include "platform/core/log.h"

namespace quillory {
namespace {

Task<> Observe(Task<> task) {
  try {
    co_await std::exchange(task, {});
  } catch (const OperationCanceledException&) {
    co_return;
  } catch (...) {
    Log::Exception(std::current_exception());
  }
}

}  // namespace

TaskScope::TaskScope(TaskScope* parent) : source(parent->Token()), closed(parent->closed) {
  Keep(parent->onClosing.Subscribe([this] { Close(); }));
}

TaskScope::~TaskScope() {
  DropAll();
  source.Cancel();
}

void TaskScope::Spawn(Task<> task) {
  Task<> observed = Observe(std::move(task));
  if (closed) return;
  // Finished tasks leave the list only here, at the next Spawn.
  tasks.remove_if([](const Task<>& earlier) { return earlier.IsCompleted(); });
  if (!observed.IsCompleted()) tasks.push_back(std::move(observed));
}

void TaskScope::Keep(Subscription subscription) {
  if (!closed) subscriptions.push_back(std::move(subscription));
}

void TaskScope::Close() {
  source.Cancel();
  DropAll();
}

void TaskScope::DropAll() {
  // Set first, so that a Spawn or Keep called during the teardown stores nothing.
  closed = true;
  subscriptions.clear();
  onClosing.Invoke();
  // Taken out first: a guard in a dropped task may come back to this scope.
  const auto dropped = std::exchange(tasks, {});
}

}  // namespace quillory
