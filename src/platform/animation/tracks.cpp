/*
 * Turns a progress into a number between keyframes and writes it to a property by name.
 */
#include "platform/animation/tracks.h"

#include <algorithm>
#include <cmath>

#include <QQmlProperty>

#include "platform/core/log.h"

namespace quillory {

double SampleKeyframes(const QList<qreal>& values, double progress) {
  if (values.size() < 2) return values.value(0);
  const double position = progress * static_cast<double>(values.size() - 1);
  // With values 0, 10, 30, progress 0.75 gives position 1.5, segment 1 and 20; progress 1.1 stays
  // in segment 1 and gives 34.
  const auto segment = std::clamp<qsizetype>(static_cast<qsizetype>(position), 0, values.size() - 2);
  return std::lerp(values[segment], values[segment + 1], position - static_cast<double>(segment));
}

void Tween::Evaluate(double progress) {
  if (!QQmlProperty::write(target, propertyName, SampleKeyframes(values, easing.valueForProgress(progress))))
    Log::Error("A tween cannot write the property {}", propertyName.toStdString());
}

}  // namespace quillory
