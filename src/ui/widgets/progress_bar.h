#pragma once

#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

#include "platform/core/clock.h"
#include "platform/tasks/task.h"

namespace quillory {

// A fill from 0 to 1 that can be animated and awaited. `ProgressTrack` is its usual look.
class ProgressBar : public QQuickItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(qreal progress READ CurrentProgress NOTIFY progressChanged)
  // The least progress shown, so that an empty bar keeps a stub.
  Q_PROPERTY(qreal minAnchorX MEMBER minAnchorX)

 public:
  enum class ProgressBarCancelBehaviour { ResetAndCancel, StopAndCancel, SetEndAndCancel };

  double CurrentProgress() const { return currentProgress; }
  void SetCurrentProgress(double progress);
  void SetProgress(double progress) { SetCurrentProgress(std::clamp(progress, minAnchorX, 1.0)); }

  // True when it was cancelled, false when it ran to its end.
  Task<bool> ProgressTask(double start, double end, Seconds duration, ProgressBarCancelBehaviour cancelBehaviour,
                          CancellationToken token);
  Task<> ProgressTaskFromCurrent(double end, Seconds duration, ProgressBarCancelBehaviour cancelBehaviour,
                                 CancellationToken token);
  Task<> ProgressTaskFromZero(double end, Seconds duration, ProgressBarCancelBehaviour cancelBehaviour,
                              CancellationToken token);

 signals:
  void progressChanged();

 private:
  double minAnchorX = 0;
  double currentProgress = 0;
};

}  // namespace quillory
