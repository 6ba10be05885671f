/*
 * Cancels in two passes: the flag first goes through all linked tokens, then the callbacks run, so
 * a callback already finds those tokens cancelled.
 */
#include "platform/tasks/cancellation.h"

namespace quillory {

void CancellationToken::ThrowIfCancellationRequested() const {
  if (IsCancellationRequested()) throw OperationCanceledException();
}

Subscription CancellationToken::Register(std::function<void()> callback) const {
  if (!state) return {};
  if (!state->cancelled) return state->onCancelled.Subscribe(std::move(callback));
  callback();
  return {};
}

void CancellationToken::Mark() const {
  if (state && !state->cancelled.exchange(true)) state->onMarked.Invoke();
}

void CancellationToken::Cancel() const {
  Mark();
  // The parent's first pass may have marked this token already, so a separate flag tells whether
  // its callbacks have run.
  if (state && !std::exchange(state->announced, true)) state->onCancelled.Invoke();
}

void CancellationSource::Link(const CancellationToken& parent) {
  if (parent.state) links.push_back(parent.state->onMarked.Subscribe([child = token] { child.Mark(); }));
  links.push_back(parent.Register([child = token] { child.Cancel(); }));
}

}  // namespace quillory
