/*
 * Drives values over time from the frame loop and puts null checks around clip playback.
 * Interpolate is the base: it reports a growing share once per frame, and LerpingText turns that
 * share into a formatted number. Cancellation leaves Interpolate as an exception, which
 * LerpingText suppresses.
 */
#include "ui/widgets/animation_helpers.h"

#include <cmath>

#include "common/monitoring_helper.h"
#include "platform/core/log.h"
#include "platform/tasks/frame_loop.h"
#include "platform/text/localization.h"

namespace quillory {
namespace {

std::string Count(int value, const std::optional<std::string>& format) {
  try {
    if (format) return FormatText(*format, ToTextArguments(value));
  } catch (const std::invalid_argument&) {
    // A bad format is logged and falls through to the plain number, so the count still shows.
    MonitoringHelper::LogError("Fail to format with constructor: " + *format);
  }
  return std::to_string(value);
}

}  // namespace

Task<> Interpolate(Seconds duration, std::function<void(double)> show, CancellationToken token) {
  token.ThrowIfCancellationRequested();
  for (Seconds time{}; time < duration;) {
    time += FrameLoop::Instance().DeltaTime();
    show(std::min(time / duration, 1.0));
    co_await NextFrame(token);
  }
}

Task<> LerpingTextHelper::LerpingText(TextWidget* text, int startValue, int endValue, Seconds duration,
                                      std::optional<std::string> stringConstructor, CancellationToken token) {
  const auto show = [=](double t) {
    text->SetText(Count(static_cast<int>(std::lerp(startValue, endValue, t)), stringConstructor));
  };
  if (startValue != endValue) co_await SuppressCancellation(Interpolate(duration, show, token));
  // Sets the exact end after a cancellation, and also when the loop never ran because both values
  // are equal or the duration is zero.
  show(1);
}

namespace AnimationExtensions {

void Play(AnimationClip* clip) { clip ? clip->Play() : Log::Error("Try to play null clip"); }

void EvaluateTime(AnimationClip* clip, Seconds time) {
  if (clip) clip->Sample(time);
}

void EvaluateStart(AnimationClip* clip) { EvaluateTime(clip, 0s); }

// Length is read behind its own null check, since the argument is evaluated before EvaluateTime
// can test the clip.
void EvaluateEnd(AnimationClip* clip) { EvaluateTime(clip, clip ? clip->Length() : 0s); }

Task<> PlayAndWaitForCompletion(AnimationClip* clip, CancellationToken token) {
  if (!clip) co_return Log::Error("Try to play and wait for null clip");
  co_await clip->PlayAsync(token);
}

}  // namespace AnimationExtensions
}  // namespace quillory
