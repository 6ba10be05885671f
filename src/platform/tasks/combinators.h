#pragma once

#include <algorithm>
#include <cstddef>
#include <optional>
#include <vector>

#include "platform/tasks/task.h"

namespace quillory {
namespace detail {

// Resumes with the index of the first task to complete.
template <class T>
struct AnyAwaiter {
  std::vector<Task<T>>& tasks;

  bool await_ready() const { return std::ranges::any_of(tasks, &Task<T>::IsCompleted); }
  // A dropped race withdraws through this too, so that a racer which ends while the others go cannot resume it.
  void ContinueWith(std::coroutine_handle<> awaiter) const {
    for (auto& task : tasks) task.ContinueWith(awaiter);
  }
  void await_suspend(std::coroutine_handle<> awaiter) const { ContinueWith(awaiter); }
  std::size_t await_resume() const {
    return static_cast<std::size_t>(std::ranges::find_if(tasks, &Task<T>::IsCompleted) - tasks.begin());
  }
};

template <class T, class... Tasks>
std::vector<Task<T>> Gather(Tasks... tasks) {
  std::vector<Task<T>> all;
  (all.push_back(std::move(tasks)), ...);
  return all;
}

}  // namespace detail

// Awaits the task and forgets its value.
template <class T>
Task<> Discard(Task<T> task) {
  co_await task;
}

// Yields `value` once the task has completed, to tell the racers of `FirstOf` apart.
template <class T, class V>
Task<V> On(Task<T> task, V value) {
  co_await task;
  co_return value;
}

// The outcome of the first task to end. The others are dropped where they wait.
template <class T>
Task<T> FirstOf(std::vector<Task<T>> tasks) {
  if (tasks.empty()) throw std::invalid_argument("A race needs at least one task");
  const std::size_t winner = co_await detail::AnyAwaiter<T>{tasks};
  Task<T> first = std::move(tasks[winner]);
  tasks.clear();
  co_return first.TakeResult();
}

template <class T, std::same_as<Task<T>>... Others>
Task<T> FirstOf(Task<T> first, Others... others) {
  return FirstOf(detail::Gather<T>(std::move(first), std::move(others)...));
}

// Waits until every task has ended, then passes on the first failure among them.
inline Task<> WhenAll(std::vector<Task<>> tasks) {
  std::exception_ptr failure;
  for (auto& task : tasks) {
    try {
      co_await task;
    } catch (...) {
      if (!failure) failure = std::current_exception();
    }
  }
  if (failure) std::rethrow_exception(failure);
}

template <class... T>
Task<> WhenAll(Task<T>... tasks) {
  return WhenAll(detail::Gather<void>(Discard(std::move(tasks))...));
}

// True when the task was cancelled, instead of the exception.
inline Task<bool> SuppressCancellation(Task<> task) {
  try {
    co_await task;
  } catch (const OperationCanceledException&) {
    co_return true;
  }
  co_return false;
}

// The task's value, or nothing when it was cancelled.
template <class T>
Task<std::optional<T>> UnlessCancelled(Task<T> task) {
  try {
    co_return co_await task;
  } catch (const OperationCanceledException&) {
    co_return std::nullopt;
  }
}

}  // namespace quillory
