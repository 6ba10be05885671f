/*
 * Shows a number running from a start to an end value. Each Evaluate passes its progress through
 * the curve, and the blended value is rounded, formatted and written to the text.
 */
#include "ui/clips/count_up_clip.h"

#include <cmath>

#include "platform/core/log.h"
#include "platform/text/localization.h"

namespace quillory {

void ElementLerpConfig::SetConfig(double start, double end, std::optional<std::string> lerpingTextConstructor) {
  textConstructor = std::move(lerpingTextConstructor);
  startValue = start;
  endValue = end;
  SetText(start);
}

void ElementLerpConfig::SetText(double value) {
  if (!text) return Log::Exception("Trying to lerp text with missing text component");
  // `llrint` rounds halves to the even neighbour.
  text->SetText(Format(std::to_string(std::llrint(value))));
}

void ElementLerpConfig::ShowProgress(double progress) {
  if (startValue == endValue) return;
  // Progress 1 skips the curve, so the last text is exactly the end value. From 0 to 200, a curve
  // value of 0.25 shows 50, and one of 1.1 is held at 200.
  SetText(std::lerp(startValue, endValue, progress < 1 ? std::clamp(curve.valueForProgress(progress), 0.0, 1.0) : 1));
}

std::string ElementLerpConfig::Format(const std::string& number) const {
  try {
    if (textConstructor) return FormatText(*textConstructor, {number});
    // Without a translation, or with a pattern that cannot be formatted, the bare number is shown.
    return Localization::Instance().Find(numberString.toStdString(), {number}).value_or(number);
  } catch (const std::invalid_argument&) {
    return number;
  }
}

void ElemLerpAsset::Evaluate(double progress) {
  config ? config->ShowProgress(progress) : Log::Exception("Trying to lerp with missing config");
}

}  // namespace quillory
