/*
 * Lights a star after at least one frame; hiding drops the pending task before resetting the clip,
 * so it cannot play afterwards.
 */
#include "settings/rating/star_button.h"

#include "platform/tasks/frame_loop.h"

namespace quillory {

void StarButton::HideStar() {
  lighting = {};
  showStarClip->Sample(0s);
}

Task<> StarButton::Light(int delayFrames) {
  co_await DelayFrames(1 + delayFrames);
  showStarClip->Play();
}

}  // namespace quillory
