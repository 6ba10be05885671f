/*
 * Shows a looping pinch animation on a parent item for a given time, then destroys it.
 */
#include "play/tutorials/pinch_exposer.h"

#include "platform/scene/stage.h"
#include "platform/tasks/frame_loop.h"

namespace quillory {

Task<> PinchExposer::ShowPinchTutorial(QQuickItem* parent, Seconds duration, CancellationToken token) {
  const QPointer instance = Stage::Instance().Instantiate<PinchExposer>("PinchContainer2", *parent);
  // The guard runs on cancellation too; the `QPointer` is null if the item has already been
  // destroyed.
  const ScopeGuard release([&] { Destroy(instance); });
  instance->pinchAnimation->Play(AnimationClip::WrapMode::Loop);
  co_await Delay(duration, token);
}

}  // namespace quillory
