#pragma once

#include <atomic>
#include <concepts>
#include <exception>
#include <memory>
#include <vector>

#include "platform/tasks/event.h"

namespace quillory {

// The normal end of a task whose token was cancelled. Catch it before `std::exception` to let it pass.
class OperationCanceledException : public std::exception {
 public:
  const char* what() const noexcept override { return "The operation was canceled."; }
};

// Tells a task when to stop. The default token is never cancelled; any token stays readable after its source is gone.
class CancellationToken {
 public:
  CancellationToken() = default;

  // The only operation that another thread may use.
  bool IsCancellationRequested() const { return state && state->cancelled; }
  void ThrowIfCancellationRequested() const;
  // The callback runs at the cancellation, or at once when that has already happened.
  Subscription Register(std::function<void()> callback) const;

 private:
  friend class CancellationSource;

  struct State {
    std::atomic<bool> cancelled = false;
    bool announced = false;
    Event<> onMarked;
    Event<> onCancelled;
  };

  explicit CancellationToken(std::shared_ptr<State> state) : state(std::move(state)) {}
  void Mark() const;
  void Cancel() const;

  std::shared_ptr<State> state;
};

// Cancels its token on request, or when one of the tokens it was linked to is cancelled. Destroying or replacing a
// source only unlinks it.
class CancellationSource {
 public:
  CancellationSource() = default;
  template <std::same_as<CancellationToken>... Others>
  explicit CancellationSource(const CancellationToken& parent, const Others&... others) {
    Link(parent);
    (Link(others), ...);
  }

  CancellationToken Token() const { return token; }
  bool IsCancellationRequested() const { return token.IsCancellationRequested(); }
  // The waits on the token end before this returns. Every linked token reads as cancelled before the first does.
  void Cancel() const { token.Cancel(); }

 private:
  void Link(const CancellationToken& parent);

  CancellationToken token{std::make_shared<CancellationToken::State>()};
  std::vector<Subscription> links;
};

// A linked source for the work that accompanies a block: leaving the block cancels it.
class LinkedSource : public CancellationSource {
 public:
  using CancellationSource::CancellationSource;
  LinkedSource(const LinkedSource&) = delete;
  LinkedSource& operator=(const LinkedSource&) = delete;
  ~LinkedSource() { Cancel(); }
};

}  // namespace quillory
