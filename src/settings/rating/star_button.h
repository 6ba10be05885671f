#pragma once

#include "platform/animation/animation_clip.h"
#include "platform/widgets/button.h"

namespace quillory {

// One star of the rating prompt.
class StarButton : public quillory::Button {
  Q_OBJECT
  QML_ELEMENT
  // Its first frame is the unlit star.
  Q_PROPERTY(quillory::AnimationClip* showStarClip MEMBER showStarClip REQUIRED)

 public:
  void ShowStar(int delayFrames) { lighting = Light(delayFrames); }
  // Also calls off a lighting that is still waiting for its turn.
  void HideStar();

 private:
  Task<> Light(int delayFrames);

  AnimationClip* showStarClip = nullptr;
  Task<> lighting;
};

}  // namespace quillory
