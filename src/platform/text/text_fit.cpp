/*
 * Exposes the functions of `Fitting` to the layouts, passing arguments and results straight
 * through except in balancedWidth, which can first strip markup.
 */
#include "platform/text/text_fit.h"

#include <QTextDocumentFragment>

#include "platform/text/fitting.h"

namespace quillory {

int TextFit::lineSize(const QString& text, const QString& family, int weight, qreal width, int smallest, int largest) {
  return Fitting::LineSize(text, family, weight, width, smallest, largest);
}

qreal TextFit::lineWidth(const QString& text, const QString& family, int weight, int pixelSize) {
  return Fitting::LineWidth(text, family, weight, pixelSize);
}

qreal TextFit::balancedWidth(const QString& text, bool styled, const QString& family, int weight, int pixelSize,
                             qreal width) {
  // "<b>Go</b>" is measured as "Go", at the one weight given, whatever the markup says. Unstyled
  // text skips the parser, which could take a "<" in it for a tag.
  const QString shown = styled ? QTextDocumentFragment::fromHtml(text).toPlainText() : text;
  return Fitting::BalancedWidth(shown, family, weight, pixelSize, width);
}

int TextFit::pixelSize(const QString& text, const QString& family, int weight, qreal width, qreal height, int smallest,
                       int largest, qreal lineHeight) {
  return Fitting::PixelSize(text, family, weight, width, height, smallest, largest, lineHeight);
}

}  // namespace quillory
