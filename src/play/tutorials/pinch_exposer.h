#pragma once

#include "platform/animation/animation_clip.h"
#include "platform/scene/component.h"

namespace quillory {

// Two fingertips that spread over the grid, to show that it can be zoomed.
class PinchExposer : public quillory::Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(quillory::AnimationClip* pinchAnimation MEMBER pinchAnimation REQUIRED)

 public:
  // It goes away after the duration or at the cancellation, whichever comes first.
  static Task<> ShowPinchTutorial(QQuickItem* parent, Seconds duration, CancellationToken token);

 private:
  AnimationClip* pinchAnimation = nullptr;
};

}  // namespace quillory
