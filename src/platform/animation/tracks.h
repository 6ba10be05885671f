#pragma once

#include <QEasingCurve>
#include <QPointer>

#include "platform/animation/animation_clip.h"

namespace quillory {

// Moves a number property through evenly spaced keyframes: `values: [0, 1]` is a plain tween.
class Tween : public quillory::Track {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QObject* target MEMBER target REQUIRED)
  Q_PROPERTY(QString property MEMBER propertyName REQUIRED)
  Q_PROPERTY(QList<qreal> values MEMBER values REQUIRED)
  Q_PROPERTY(QEasingCurve easing MEMBER easing)

 public:
  void Evaluate(double progress) override;

 private:
  QObject* target = nullptr;
  QString propertyName;
  QList<qreal> values;
  QEasingCurve easing{QEasingCurve::OutCubic};
};

// Signals when a playing clip passes its start; showing a pose does not.
class Cue : public quillory::Track {
  Q_OBJECT
  QML_ELEMENT

 public:
  void Advance(double previous, double) override {
    if (previous < 0) emit reached();
  }

 signals:
  void reached();
};

// The value at `progress` along evenly spaced keyframes; the outer segments extend for easings that overshoot.
double SampleKeyframes(const QList<qreal>& values, double progress);

}  // namespace quillory
