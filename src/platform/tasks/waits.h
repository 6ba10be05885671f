#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <variant>

#include "platform/tasks/task.h"

namespace quillory {

// The one awaiter beneath every wait: resumes at the first raising of an event that `accept` agrees to, and throws
// when the token is cancelled first.
template <class... Args>
class EventAwaiter {
 public:
  using Filter = std::function<bool(const Args&...)>;

  EventAwaiter(Event<Args...>& event, CancellationToken token, Filter accept = {})
      : event(event), token(std::move(token)), accept(std::move(accept)) {}

  bool await_ready() const { return token.IsCancellationRequested(); }

  void await_suspend(std::coroutine_handle<> awaiter) {
    onRaised = event.Subscribe([this, awaiter](const Args&... args) {
      if (Accepts(args...)) awaiter.resume();
    });
    onCancelled = token.Register([awaiter] { awaiter.resume(); });
  }

  void await_resume() {
    onRaised.Reset();
    onCancelled.Reset();
    if (failure) std::rethrow_exception(failure);
    token.ThrowIfCancellationRequested();
  }

 private:
  // A failing filter fails the waiting task, not whoever raised the event.
  bool Accepts(const Args&... args) {
    try {
      return !accept || accept(args...);
    } catch (...) {
      failure = std::current_exception();
      return true;
    }
  }

  Event<Args...>& event;
  CancellationToken token;
  Filter accept;
  std::exception_ptr failure;
  Subscription onRaised;
  Subscription onCancelled;
};

// Completes at the next raising of the event, with its argument if it has one. The event belongs to the owner of the
// token, which cancels it before the event goes, so it is the one argument that may be a reference.
// NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters)
inline Task<> Next(Event<>& event, CancellationToken token) { co_await EventAwaiter(event, std::move(token)); }

template <class T>
// NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters)
Task<T> Next(Event<T>& event, CancellationToken token) {
  std::optional<T> value;
  co_await EventAwaiter<T>(event, std::move(token), [&value](const T& raised) {
    value = raised;
    return true;
  });
  co_return std::move(value).value();
}

// Ends only by cancellation.
inline Task<> Never(CancellationToken token) {
  Event<> silent;
  co_await Next(silent, std::move(token));
}

// Turns a callback into a task. Copies share one outcome, and only the first outcome counts. Main thread only.
template <class T = void>
class Completion {
  using Stored = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

 public:
  bool IsCompleted() const { return state->value || state->failure; }

  void SetResult(Stored value = {}) const {
    if (IsCompleted()) return;
    state->value.emplace(std::move(value));
    state->onCompleted.Invoke();
  }

  void SetException(std::exception_ptr failure) const {
    if (IsCompleted()) return;
    state->failure = std::move(failure);
    state->onCompleted.Invoke();
  }

  Task<T> Wait(CancellationToken token = {}) const { return WaitOn(*this, std::move(token)); }

 private:
  struct State {
    std::optional<Stored> value;
    std::exception_ptr failure;
    Event<> onCompleted;
  };

  static Task<T> WaitOn(Completion self, CancellationToken token) {
    if (!self.IsCompleted()) co_await Next(self.state->onCompleted, std::move(token));
    if (self.state->failure) std::rethrow_exception(self.state->failure);
    co_return static_cast<T>(self.state->value.value());
  }

  std::shared_ptr<State> state = std::make_shared<State>();
};

// An unbounded first-in first-out queue with one reader.
template <class T>
class Channel {
 public:
  void Write(T value) {
    values.push_back(std::move(value));
    onWritten.Invoke();
  }

  std::optional<T> TryRead() {
    if (values.empty()) return std::nullopt;
    std::optional<T> value(std::move(values.front()));
    values.pop_front();
    return value;
  }

  Task<T> ReadAsync(CancellationToken token) {
    token.ThrowIfCancellationRequested();
    while (values.empty()) co_await Next(onWritten, token);
    co_return TryRead().value();
  }

  void Clear() { values.clear(); }

 private:
  std::deque<T> values;
  Event<> onWritten;
};

}  // namespace quillory
