#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "platform/tasks/cancellation.h"

namespace quillory {

template <class T = void>
class Task;

namespace detail {

struct PromiseBase {
  // Surrounds every wait of a task, so that a task dropped while it runs ends at its next wait.
  template <class Awaiter>
  struct Checkpoint {
    PromiseBase& promise;
    Awaiter& awaiter;

    // A task that outlives its awaiter must not resume it.
    ~Checkpoint() {
      if constexpr (requires { awaiter.ContinueWith({}); }) awaiter.ContinueWith({});
    }

    bool await_ready() { return !promise.dropped && awaiter.await_ready(); }
    void await_suspend(std::coroutine_handle<> self) {
      if (promise.dropped) return self.destroy();
      awaiter.await_suspend(self);
      promise.running = false;
    }
    decltype(auto) await_resume() {
      promise.running = true;
      return awaiter.await_resume();
    }
  };

  struct Finish {
    PromiseBase& promise;

    bool await_ready() const noexcept { return promise.dropped; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<>) const noexcept {
      promise.running = false;
      return promise.continuation ? promise.continuation : std::noop_coroutine();
    }
    void await_resume() const noexcept {}
  };

  template <class Awaiter>
  Checkpoint<std::remove_reference_t<Awaiter>> await_transform(Awaiter&& awaiter) {
    return {*this, awaiter};
  }
  std::suspend_never initial_suspend() const noexcept { return {}; }
  Finish final_suspend() noexcept { return {*this}; }
  void unhandled_exception() noexcept { failure = std::current_exception(); }

  std::coroutine_handle<> continuation;
  std::exception_ptr failure;
  std::shared_ptr<void> held;
  bool running = true;
  bool dropped = false;
};

template <class T>
struct Promise : PromiseBase {
  Task<T> get_return_object();
  void return_value(T result) { value.emplace(std::move(result)); }
  T Take() { return std::move(value).value(); }

  std::optional<T> value;
};

template <>
struct Promise<void> : PromiseBase {
  Task<> get_return_object();
  void return_void() {}
  void Take() {}
};

}  // namespace detail

// A piece of cooperative work on the main thread. It starts at once and resumes its one awaiter inline.
//
// The `Task` object owns the work: dropping it destroys the coroutine where it waits, with everything it was waiting
// for, and never resumes it. Work that nobody awaits is handed to a `TaskScope`. Coroutines take arguments by value.
template <class T>
class [[nodiscard]] Task {
 public:
  using promise_type = detail::Promise<T>;
  using Value = T;

  Task() = default;
  explicit Task(std::coroutine_handle<promise_type> handle) : handle(handle) {}
  Task(Task&& other) noexcept : handle(std::exchange(other.handle, {})) {}
  Task& operator=(Task other) noexcept {
    std::swap(handle, other.handle);
    return *this;
  }
  ~Task() {
    if (!handle) return;
    if (handle.promise().running)
      handle.promise().dropped = true;
    else
      handle.destroy();
  }

  bool IsCompleted() const { return !handle || handle.done(); }

  // The value of a completed task, or its failure thrown.
  T TakeResult() {
    if (!handle || !handle.done()) throw std::logic_error("The task has no result yet");
    if (handle.promise().failure) std::rethrow_exception(handle.promise().failure);
    return handle.promise().Take();
  }

  // Names the coroutine to resume at the completion; an empty handle withdraws it.
  void ContinueWith(std::coroutine_handle<> awaiter) {
    if (handle) handle.promise().continuation = awaiter;
  }

  // Keeps an object alive as long as the coroutine, which outlives this task when it is dropped while it runs.
  void Hold(std::shared_ptr<void> object) {
    if (handle) handle.promise().held = std::move(object);
  }

  bool await_ready() const { return IsCompleted(); }
  void await_suspend(std::coroutine_handle<> awaiter) { ContinueWith(awaiter); }
  T await_resume() { return TakeResult(); }

 private:
  std::coroutine_handle<promise_type> handle;
};

template <class T>
Task<T> detail::Promise<T>::get_return_object() {
  return Task<T>(std::coroutine_handle<Promise>::from_promise(*this));
}

inline Task<> detail::Promise<void>::get_return_object() {
  return Task<>(std::coroutine_handle<Promise>::from_promise(*this));
}

}  // namespace quillory
