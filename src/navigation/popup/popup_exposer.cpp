#include "navigation/popup/popup_exposer.h"

namespace quillory {

Task<> PopupExposer::Open(int depth, CancellationToken) {
  SetDepth(depth);
  co_return;
}

Task<> PopupExposer::LivingLoop(PopupToken token, CancellationToken cancellationToken) {
  const CancellationSource life(cancellationToken, LifeTimeToken());
  co_await Lifetime(token, life.Token());
  co_await Close(token, life.Token());
}

Task<> PopupExposer::Close(PopupToken, CancellationToken) { co_return; }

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
