#pragma once

#include <cmath>

#include <QColor>

#include "platform/animation/animation_clip.h"

namespace quillory {

// Two colours and the blend of them that is showing. An item binds its colour to `color`; since the two ends are
// bindings on the theme, the blend follows a change of theme too.
class ColorControlConfig : public QObject {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QColor startColor MEMBER startColor NOTIFY colorChanged)
  Q_PROPERTY(QColor endColor MEMBER endColor NOTIFY colorChanged)
  Q_PROPERTY(QColor color READ Color NOTIFY colorChanged)

 public:
  QColor Color() const {
    const auto mix = [this](float (QColor::*channel)() const) {
      return std::lerp((startColor.*channel)(), (endColor.*channel)(), blend);
    };
    return QColor::fromRgbF(mix(&QColor::redF), mix(&QColor::greenF), mix(&QColor::blueF), mix(&QColor::alphaF));
  }

  void SetBlend(float value) {
    if (std::exchange(blend, value) != value) emit colorChanged();
  }

 signals:
  void colorChanged();

 private:
  QColor startColor = Qt::white;
  QColor endColor = Qt::white;
  float blend = 0;
};

// The track of a sequence that holds the start colour, holds the end colour, or goes from one to the other.
class ColorControlAsset : public quillory::Track {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(quillory::ColorControlConfig* config MEMBER config REQUIRED)
  Q_PROPERTY(ColorControlType colorControlType MEMBER colorControlType)

 public:
  enum ColorControlType { Start, End, Lerping };
  Q_ENUM(ColorControlType)

  void Evaluate(double progress) override {
    if (config) config->SetBlend(colorControlType == Lerping ? static_cast<float>(progress) : colorControlType == End);
  }

 private:
  ColorControlConfig* config = nullptr;
  ColorControlType colorControlType = Lerping;
};

}  // namespace quillory
