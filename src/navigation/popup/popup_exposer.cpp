#include "navigation/popup/popup_exposer.h"

#include "platform/scene/stage.h"
#include "platform/tasks/frame_loop.h"
#include "platform/widgets/arrivals.h"
#include "platform/widgets/button.h"

namespace quillory {

Task<> PopupExposer::Open(int depth, CancellationToken) {
  SetDepth(depth);
  setEnabled(true);
  co_return;
}

Task<> PopupExposer::LivingLoop(PopupToken token, CancellationToken cancellationToken) {
  const CancellationSource life(cancellationToken, LifeTimeToken());
  const Seconds since = Arrivals::Now();
  {
    const Subscription enter = Stage::Instance().onKeyDown.Subscribe([this](int key) { PressItsOnlyButton(key); });
    co_await Lifetime(token, life.Token());
  }
  // Closed by the player's own tap or key, it lets what it uncovers take their keys while it fades.
  if (!LeavesInputOpen(token) && Arrivals::OfLeaving(since) == Arrival::Uncovered) {
    setEnabled(false);
    Arrivals::Arrived(Arrival::Uncovered);
  }
  co_await WaitWhile([this] { return opening; }, life.Token());
  co_await Close(token, life.Token());
}

Task<> PopupExposer::Close(PopupToken, CancellationToken) { co_return; }

// A popup pushed behind another keeps its button out of a tap's reach, and so of the key's.
void PopupExposer::PressItsOnlyButton(int key) {
  if (key != Qt::Key_Return && key != Qt::Key_Enter) return;
  QList<Button*> shown = findChildren<Button*>();
  shown.removeIf([](const Button* button) { return !button->isVisible() || qobject_cast<const ScrimButton*>(button); });
  if (shown.size() == 1) shown.front()->PressWithKey(key);
}

void PopupWithAnimationExposer::Loaded(PopupEntityId, PopupToken) {
  if (openAnimation) openAnimation->EvaluateFirstFrame();
}

Task<> PopupWithAnimationExposer::Open(int depth, CancellationToken cancellationToken) {
  co_await PopupExposer::Open(depth, cancellationToken);
  if (openAnimation) co_await openAnimation->PlayThenWhenPausedAsync(cancellationToken);
}

Task<> PopupWithAnimationExposer::Close(PopupToken, CancellationToken cancellationToken) {
  if (closeAnimation) co_await closeAnimation->PlayThenWhenPausedAsync(cancellationToken);
}

}  // namespace quillory
