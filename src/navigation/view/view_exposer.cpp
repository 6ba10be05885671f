/*
 * Plays a screen's way in and way out: PrepareOpen poses the first frame while the screen is
 * hidden, and Open then shows it in that pose and plays on from there.
 */
#include "navigation/view/view_exposer.h"

#include "platform/widgets/button.h"

namespace quillory {

Task<> ViewExposer::PrepareOpen(ViewEntityId, CancellationToken) {
  setVisible(false);
  viewIn->EvaluateFirstFrame();
  co_return;
}

Task<> ViewExposer::Open(ViewEntityId, CancellationToken cancellationToken) {
  setVisible(true);
  Button::EndPressesUnderWay();
  return viewIn->PlayThenWhenPausedAsync(std::move(cancellationToken));
}

Task<> ViewExposer::PrepareClose(ViewEntityId, CancellationToken) { co_return; }

Task<> ViewExposer::Close(ViewEntityId, CancellationToken cancellationToken) {
  return viewOut->PlayThenWhenPausedAsync(std::move(cancellationToken));
}

}  // namespace quillory
