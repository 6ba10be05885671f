/*
 * Carries SDK callbacks over to the frame loop, where they are raised as events.
 */
#include "ads/mediation/mediation_events.h"

#include "platform/tasks/frame_loop.h"

namespace quillory {

IAdMediation::Listener MediationEvents::MakeListener() {
  FrameLoop& loop = FrameLoop::Instance();
  const auto onInitialized = [this, &loop] { loop.Post([this] { onSdkInitialized.Invoke(); }); };
  const auto onAdEvent = [this, &loop](const AdEvent& event) {
    // The event is copied because the reference may be gone when the loop runs this.
    loop.Post([this, event] { On(event.format, event.type).Invoke(event); });
  };
  return {onInitialized, onAdEvent};
}

}  // namespace quillory
