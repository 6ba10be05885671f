#include "platform/text/fitting.h"

#include <algorithm>
#include <cmath>

#include <QFontMetricsF>
#include <QTextLayout>

#include "platform/text/fonts.h"

namespace quillory::Fitting {
namespace {

// Wider than any text, yet within the fixed-point range of a layout.
constexpr qreal Unbounded = 1e6;

// A text shaped once, which can then be broken into lines at any width.
class Lines {
 public:
  Lines(const QString& text, const QFont& font, QTextOption::WrapMode wrapMode)
      : layout(text, font), fontHeight(QFontMetricsF(font).height()) {
    QTextOption option;
    option.setWrapMode(wrapMode);
    layout.setTextOption(option);
    layout.setCacheEnabled(true);
  }

  // The widest line at that width, and the height of all lines at `lineHeight` times their natural height.
  std::pair<qreal, qreal> Extent(qreal width, qreal lineHeight = 1) {
    qreal widest = 0;
    qreal bottom = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
      line.setLineWidth(width);
      widest = std::max(widest, line.naturalTextWidth());
      bottom += line.height() * lineHeight;
    }
    layout.endLayout();
    return {widest, bottom};
  }

  int Count(qreal width) {
    layout.beginLayout();
    int count = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine(), ++count)
      line.setLineWidth(width);
    layout.endLayout();
    return count;
  }

  // Whether the text fits the box once `scale` times as large as it is laid out.
  bool Fits(qreal scale, qreal width, qreal height, qreal lineHeight) {
    const auto [widest, bottom] = Extent(width / scale, lineHeight);
    // Lines closer than their natural height leave the last one short of it, which a text of the scene adds back.
    const qreal tail = std::max(0.0, (1 - lineHeight) * std::ceil(fontHeight * scale));
    return widest * scale <= width && bottom * scale + tail <= height;
  }

 private:
  QTextLayout layout;
  qreal fontHeight;
};

// The width of the widest line, with lines broken only where the text breaks them.
qreal NaturalWidth(const QString& text, const QFont& font) {
  return Lines(text, font, QTextOption::NoWrap).Extent(Unbounded).first;
}

}  // namespace

int LineSize(const QString& text, const QString& family, int weight, qreal width, int smallest, int largest) {
  largest = std::max(smallest, largest);
  if (text.isEmpty() || width <= 0) return largest;
  const qreal natural = NaturalWidth(text, LabelFont(family, weight, largest));
  if (natural <= width) return largest;
  int size = std::clamp(static_cast<int>(largest * width / natural), smallest, largest - 1);
  while (size > smallest && NaturalWidth(text, LabelFont(family, weight, size)) > width) --size;
  return size;
}

qreal LineWidth(const QString& text, const QString& family, int weight, int pixelSize) {
  return NaturalWidth(text, LabelFont(family, weight, pixelSize));
}

qreal BalancedWidth(const QString& text, const QString& family, int weight, int pixelSize, qreal width) {
  if (text.isEmpty() || width <= 0) return width;
  // A label breaks its lines where the text does as well, as a layout does only at a line separator.
  const QString shown = QString(text).replace('\n', QChar::LineSeparator);
  Lines lines(shown, LabelFont(family, weight, pixelSize), QTextOption::WrapAtWordBoundaryOrAnywhere);
  const int count = lines.Count(width);
  // Fewer lines never come of a narrower width, so the least width that keeps the count is found by halving.
  qreal low = 0;
  qreal high = width;
  while (high - low > 0.5) {
    const qreal middle = (low + high) / 2;
    (lines.Count(middle) == count ? high : low) = middle;
  }
  // The lines at that width are what the label breaks into at its widest line, with a pixel spare for rounding.
  return std::min(width, std::ceil(lines.Extent(high).first) + 1);
}

int PixelSize(const QString& text, const QString& family, int weight, qreal width, qreal height, int smallest,
              int largest, qreal lineHeight) {
  largest = std::max(smallest, largest);
  if (text.isEmpty() || width <= 0 || height <= 0) return largest;

  // Without hinting, a line's advances grow in proportion to the type, so one layout stands for every size. An empty
  // text takes the largest, so that font is usually loaded already.
  Lines reference(text, LabelFont(family, weight, largest), QTextOption::WordWrap);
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
  while (low > smallest &&
         !Lines(text, LabelFont(family, weight, low), QTextOption::WordWrap).Fits(1, width, height, lineHeight))
    --low;
  return low;
}

}  // namespace quillory::Fitting
