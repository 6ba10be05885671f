#include "platform/text/text_fit.h"

#include <algorithm>
#include <cmath>

#include <QFont>
#include <QFontMetricsF>
#include <QTextLayout>

namespace quillory {
namespace {

QFont FontOf(const QString& family, int weight, int pixelSize) {
  QFont font(family);
  font.setWeight(static_cast<QFont::Weight>(weight));
  font.setHintingPreference(QFont::PreferNoHinting);
  font.setPixelSize(pixelSize);
  return font;
}

class Wrapping {
 public:
  Wrapping(const QString& text, const QFont& font) : layout(text, font), fontHeight(QFontMetricsF(font).height()) {
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.setCacheEnabled(true);
  }

  // Whether the text fits the box once `scale` times as large as it is laid out.
  bool Fits(qreal scale, qreal width, qreal height, qreal lineHeight) {
    qreal widest = 0;
    qreal bottom = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
      line.setLineWidth(width / scale);
      widest = std::max(widest, line.naturalTextWidth());
      bottom += line.height() * lineHeight;
    }
    layout.endLayout();
    // Lines closer than their natural height leave the last one short of it, which a text of the scene adds back.
    const qreal tail = std::max(0.0, (1 - lineHeight) * std::ceil(fontHeight * scale));
    return widest * scale <= width && bottom * scale + tail <= height;
  }

 private:
  QTextLayout layout;
  qreal fontHeight;
};

// Wider than any text, yet within the fixed-point range of a layout.
constexpr qreal Unbounded = 1e6;

// The width of the widest line, with lines broken only where the text breaks them.
qreal LineWidth(const QString& text, const QFont& font) {
  QTextLayout layout(text, font);
  QTextOption option;
  option.setWrapMode(QTextOption::NoWrap);
  layout.setTextOption(option);
  qreal widest = 0;
  layout.beginLayout();
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(Unbounded);
    widest = std::max(widest, line.naturalTextWidth());
  }
  layout.endLayout();
  return widest;
}

}  // namespace

int TextFit::lineSize(const QString& text, const QString& family, int weight, qreal width, int smallest, int largest) {
  largest = std::max(smallest, largest);
  if (text.isEmpty() || width <= 0) return largest;
  const qreal natural = LineWidth(text, FontOf(family, weight, largest));
  if (natural <= width) return largest;
  int size = std::clamp(static_cast<int>(largest * width / natural), smallest, largest - 1);
  while (size > smallest && LineWidth(text, FontOf(family, weight, size)) > width) --size;
  return size;
}

qreal TextFit::lineWidth(const QString& text, const QString& family, int weight, int pixelSize) {
  return LineWidth(text, FontOf(family, weight, pixelSize));
}

int TextFit::pixelSize(const QString& text, const QString& family, int weight, qreal width, qreal height, int smallest,
                       int largest, qreal lineHeight) {
  largest = std::max(smallest, largest);
  if (text.isEmpty() || width <= 0 || height <= 0) return largest;

  // Without hinting, a line's advances grow in proportion to the type, so one layout stands for every size. An empty
  // text takes the largest, so that font is usually loaded already.
  Wrapping reference(text, FontOf(family, weight, largest));
  if (reference.Fits(1, width, height, lineHeight)) return largest;
  int low = smallest;
  int high = largest - 1;
  while (low < high) {
    const int middle = (low + high + 1) / 2;
    if (reference.Fits(static_cast<qreal>(middle) / largest, width, height, lineHeight))
      low = middle;
    else
      high = middle - 1;
  }
  // Rounded metrics can make the chosen size a little larger than proportion says: confirm it at its own size.
  while (low > smallest && !Wrapping(text, FontOf(family, weight, low)).Fits(1, width, height, lineHeight)) --low;
  return low;
}

}  // namespace quillory
