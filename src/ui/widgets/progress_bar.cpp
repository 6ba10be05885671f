/*
 * Holds the bar's progress and animates it by feeding Interpolate's share into SetCurrentProgress,
 * which signals real changes only. The two shorter tasks pick a start and drop the result of
 * ProgressTask.
 */
#include "ui/widgets/progress_bar.h"

#include <cmath>

#include "platform/tasks/combinators.h"
#include "ui/widgets/animation_helpers.h"

namespace quillory {

void ProgressBar::SetCurrentProgress(double progress) {
  if (std::exchange(currentProgress, progress) != progress) emit progressChanged();
}

Task<bool> ProgressBar::ProgressTask(double start, double end, Seconds duration,
                                     ProgressBarCancelBehaviour cancelBehaviour, CancellationToken token) {
  // With a least progress of 0.1, a run from 0 to 0.5 starts at 0.1 and is at 0.3 halfway.
  const double realStart = std::max(start, minAnchorX);
  SetCurrentProgress(realStart);
  const auto show = [=, this](double t) { SetCurrentProgress(std::lerp(realStart, end, t)); };
  if (!co_await SuppressCancellation(Interpolate(duration, show, token))) co_return false;

  if (cancelBehaviour == ProgressBarCancelBehaviour::SetEndAndCancel) SetCurrentProgress(end);
  // Resets to the raised start, not the one passed in. StopAndCancel matches neither test and
  // leaves the last frame's value.
  if (cancelBehaviour == ProgressBarCancelBehaviour::ResetAndCancel) SetCurrentProgress(realStart);
  co_return true;
}

Task<> ProgressBar::ProgressTaskFromCurrent(double end, Seconds duration, ProgressBarCancelBehaviour cancelBehaviour,
                                            CancellationToken token) {
  // The current progress is read at the call and fixed as the start.
  return Discard(ProgressTask(currentProgress, end, duration, cancelBehaviour, std::move(token)));
}

Task<> ProgressBar::ProgressTaskFromZero(double end, Seconds duration, ProgressBarCancelBehaviour cancelBehaviour,
                                         CancellationToken token) {
  return Discard(ProgressTask(0, end, duration, cancelBehaviour, std::move(token)));
}

}  // namespace quillory
