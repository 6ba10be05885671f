#pragma once

#include "platform/animation/animation_clip.h"

namespace quillory {

// The opening, closing or reward sequence of a screen or popup. Its tracks are bound to their objects by the layout.
class PlayableAssetData : public quillory::AnimationClip {
  Q_OBJECT
  QML_ELEMENT

 public:
  void EvaluateFrame(Seconds at) { Sample(at); }
  void EvaluateFirstFrame() { Sample(0s); }
  void EvaluateLastFrame() { Sample(Length()); }
  Task<> PlayThenWhenPausedAsync(CancellationToken token) { return PlayAsync(std::move(token)); }
};

}  // namespace quillory
