#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/animation/animation_clip.h"
#include "platform/scene/component.h"
#include "platform/widgets/text_widget.h"

namespace quillory {

// Calls `show` every frame with the share of the duration, in game time, that has passed; the last call has 1.
Task<> Interpolate(Seconds duration, std::function<void(double)> show, CancellationToken token);

namespace LerpingTextHelper {

// Counts from one integer to another, through a format with `{0}` when there is one. Cancelled, it shows the end.
Task<> LerpingText(TextWidget* text, int startValue, int endValue, Seconds duration,
                   std::optional<std::string> stringConstructor, CancellationToken token);

}  // namespace LerpingTextHelper

// Operations on a clip that a layout may have left unset.
namespace AnimationExtensions {

void Play(AnimationClip* clip);
void EvaluateTime(AnimationClip* clip, Seconds time);
void EvaluateStart(AnimationClip* clip);
void EvaluateEnd(AnimationClip* clip);
Task<> PlayAndWaitForCompletion(AnimationClip* clip, CancellationToken token);

}  // namespace AnimationExtensions

// A mark that something is done.
class ValidationMarker : public quillory::Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(quillory::AnimationClip* completeAnimation MEMBER completeAnimation REQUIRED)

 public:
  void SetState(bool completed) { completeAnimation->Sample(completed ? completeAnimation->Length() : 0s); }
  Task<> CompleteAnimationAsync(CancellationToken token) { return completeAnimation->PlayAsync(std::move(token)); }

 private:
  AnimationClip* completeAnimation = nullptr;
};

}  // namespace quillory
