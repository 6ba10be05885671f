#pragma once

#include <QString>

// The largest type at which a text fits its box. It does what a text's own fitting does, but shapes the text once or
// twice instead of once for every size it tries, each in a font of its own. It needs no scene, so the level tools
// measure the clues with it as the game lays them out.
namespace quillory::Fitting {

// The largest whole pixel size from `smallest` to `largest` at which `text`, wrapped between words and with lines
// `lineHeight` times their natural height, fits `width` × `height`; `smallest` where none does.
int PixelSize(const QString& text, const QString& family, int weight, qreal width, qreal height, int smallest,
              int largest, qreal lineHeight);
// The like for a text that keeps to its own lines within `width`. It may come out a pixel smaller than the largest
// that fits, which spares loading one more font.
int LineSize(const QString& text, const QString& family, int weight, qreal width, int smallest, int largest);
// How wide such a text is at that size.
qreal LineWidth(const QString& text, const QString& family, int weight, int pixelSize);
// The narrowest width that breaks `text`, wrapped as a label wraps it, into as many lines as `width` does: the lines
// come out of even length, and no word is left alone on the last of them.
qreal BalancedWidth(const QString& text, const QString& family, int weight, int pixelSize, qreal width);

}  // namespace quillory::Fitting
