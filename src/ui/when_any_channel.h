#pragma once

#include <functional>
#include <optional>

#include "platform/core/log.h"
#include "platform/tasks/frame_loop.h"
#include "platform/tasks/task_scope.h"
#include "platform/tasks/waits.h"
#include "platform/widgets/arrivals.h"

namespace quillory {

// The race behind an action loop: each registered input produces a value every time it fires, until the channel is
// cancelled or destroyed.
template <class T>
class WhenAnyChannel {
 public:
  explicit WhenAnyChannel(const CancellationToken& token) : tokenSource(token) {}
  WhenAnyChannel(const WhenAnyChannel&) = delete;
  WhenAnyChannel& operator=(const WhenAnyChannel&) = delete;
  ~WhenAnyChannel() { Cancel(); }

  bool IsCanceled() const { return tokenSource.IsCancellationRequested(); }
  void Cancel() { tokenSource.Cancel(); }

  // An input that yields its own value.
  void Register(std::function<Task<T>(CancellationToken)> taskCreator) {
    if (IsCanceled()) return Log::Error("Try to register a task in a canceled WhenAnyChannel");
    inputs.Spawn(RunInput(std::move(taskCreator), tokenSource.Token()));
  }

  void Register(std::function<Task<>(CancellationToken)> taskCreator, T value) {
    Register([taskCreator = std::move(taskCreator), value](CancellationToken token) {
      return On(taskCreator(std::move(token)), value);
    });
  }

  // The clicks of a button, or of anything else that has `OnClickAsync`.
  template <class Clickable>
  void RegisterClicks(Clickable* button, T value) {
    Register([button](CancellationToken token) { return button->OnClickAsync(std::move(token)); }, value);
  }

  // The next value, or nothing when either token was cancelled. `flush` first drops what came while nobody waited,
  // except what came after the player uncovered the screen: the screen took their keys at once.
  Task<std::optional<T>> WaitForChannel(bool flush, CancellationToken cancellationToken) {
    return UnlessCancelled(Read(flush, std::move(cancellationToken)));
  }

  // The same with `flush`, for a caller that ends on cancellation.
  Task<T> WaitForFreshValue(CancellationToken cancellationToken) { return Read(true, std::move(cancellationToken)); }

 private:
  struct Input {
    T value;
    Seconds when;
  };

  Task<T> Read(bool flush, CancellationToken cancellationToken) {
    const CancellationSource wait(cancellationToken, tokenSource.Token());
    if (flush) DropStale();
    const Input input = co_await channel.ReadAsync(wait.Token());
    lastTaken = Arrivals::Now();
    co_return input.value;
  }

  void DropStale() {
    const Seconds uncovered = Arrivals::LastUncovered();
    std::vector<Input> kept;
    while (std::optional<Input> input = channel.TryRead())
      if (uncovered > lastTaken && input->when >= uncovered) kept.push_back(std::move(*input));
    for (Input& input : kept) channel.Write(std::move(input));
  }

  Task<> RunInput(std::function<Task<T>(CancellationToken)> taskCreator, CancellationToken token) {
    while (!token.IsCancellationRequested()) {
      Task<std::optional<T>> input = UnlessCancelled(taskCreator(token));
      const bool waited = !input.IsCompleted();
      if (std::optional<T> value = co_await input) channel.Write({std::move(*value), Arrivals::Now()});
      // An input that never waits would otherwise freeze the frame.
      if (!waited) co_await NextFrame(token);
    }
  }

  CancellationSource tokenSource;
  Channel<Input> channel;
  Seconds lastTaken{};
  TaskScope inputs;
};

}  // namespace quillory
