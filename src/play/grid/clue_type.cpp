#include "play/grid/clue_type.h"

#include <algorithm>
#include <cmath>

#include <QFont>

#include "platform/text/fitting.h"

namespace quillory::ClueType {
namespace {

// The strongest zoom shows this many squares along the grid's longer side.
constexpr double MaxZoomSquares = 4.5;
constexpr int SmallestLaidOutSize = 8;

// A square's side runs between whole pixels, as the grid places it.
double SquareSide(int index, double squareSize) {
  return std::round((index + 1) * squareSize) - std::round(index * squareSize);
}

QSizeF ClueSize(QSizeF square, int slot, int clues) {
  if (clues < 2) return square;
  const double top = std::round(square.height() / 2);
  return {square.width(), slot == 0 ? top : square.height() - top};
}

}  // namespace

QSizeF TextBox(QSizeF clue) {
  return {Magnification * clue.width() - std::max(4.0, clue.width() / 2 - 16), Magnification * clue.height()};
}

int LaidOutSize(const QString& text, QSizeF clue) {
  const int largest = static_cast<int>(std::max(1.0, std::min(clue.width() / 2, 8 + clue.width() / 3.6)));
  const QSizeF box = TextBox(clue);
  return Fitting::PixelSize(text, Family, QFont::Normal, box.width(), box.height(), SmallestLaidOutSize, largest,
                            LineHeight);
}

// The zoom starts at a tenth of the strongest and slows by a fifth each frame, which adds up to half of it.
double ZoomButtonScale(QSize grid) {
  const double strongest = std::max(1.0, std::max(grid.width(), grid.height()) / MaxZoomSquares);
  return std::min(strongest, 1 + strongest / 2);
}

QSizeF ClueBox(const ReadingScreen& screen, QSize grid, GridPosition square, int slot, int clues) {
  const double side = std::min(screen.gridRoom.width() / grid.width(), screen.gridRoom.height() / grid.height());
  return ClueSize({SquareSide(square.x, side), SquareSide(square.y, side)}, slot, clues);
}

double Enlargement(const ReadingScreen& screen, QSize grid) {
  return (screen.zoomed ? ZoomButtonScale(grid) : 1) / Magnification;
}

}  // namespace quillory::ClueType
