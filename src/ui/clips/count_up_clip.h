#pragma once

#include <optional>
#include <string>

#include <QEasingCurve>

#include "platform/animation/animation_clip.h"
#include "platform/widgets/text_widget.h"

namespace quillory {

// A number in a text, with the two values that an `ElemLerpAsset` counts between.
class ElementLerpConfig : public QObject {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(quillory::TextWidget* text MEMBER text)
  // The key of a text whose one argument is the number.
  Q_PROPERTY(QString numberString MEMBER numberString)
  Q_PROPERTY(QEasingCurve curve MEMBER curve)

 public:
  // Shows the start value. A format with `{0}` takes the place of `numberString`.
  void SetConfig(double start, double end, std::optional<std::string> lerpingTextConstructor = std::nullopt);
  void SetText(double value);
  void ShowProgress(double progress);

  double GetStart() const { return startValue; }
  double GetEnd() const { return endValue; }
  TextWidget* GetAsset() const { return text; }

 private:
  std::string Format(const std::string& number) const;

  TextWidget* text = nullptr;
  QString numberString = "Common_Number";
  QEasingCurve curve;
  double startValue = 0;
  double endValue = 0;
  std::optional<std::string> textConstructor;
};

// The track of a sequence that counts a number up or down.
class ElemLerpAsset : public quillory::Track {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(quillory::ElementLerpConfig* config MEMBER config REQUIRED)

 public:
  void Evaluate(double progress) override;

 private:
  ElementLerpConfig* config = nullptr;
};

}  // namespace quillory
