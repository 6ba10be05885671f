/*
 * Finds the words of a grid from its letters alone and measures how they hang together. Runs scans
 * rows and then columns, and Coverage and CrossedPercent build on its result, while
 * FindCutOffLetter walks from letter to letter instead. The scans step past the edges on purpose
 * and rely on IsLetter being false there.
 */
#include "levels/letter_matrix.h"

#include <algorithm>

namespace quillory {
namespace {

void AppendRunsOfLine(const LetterMatrix& matrix, const WordRun& line, std::vector<WordRun>& runs) {
  int length = 0;
  // Goes one square past the line, where IsLetter is false, to close a run that touches the edge.
  // In the row "#ABC" the run closes at offset 4 with length 3, so it starts at 1. A single letter
  // is dropped.
  for (int offset = 0; offset <= line.length; ++offset) {
    if (matrix.IsLetter(line.SquareAt(offset))) {
      ++length;
      continue;
    }
    if (length >= 2) runs.push_back({line.SquareAt(offset - length), line.isAcross, length});
    length = 0;
  }
}

// Erasing a letter before visiting its neighbours is what ends the recursion. It destroys the
// matrix it is given, so callers pass a copy.
void EraseConnectedLetters(LetterMatrix& matrix, GridPosition square) {
  if (!matrix.IsLetter(square)) return;
  matrix[square] = LetterMatrix::Clue;
  for (const GridPosition step : {GridPosition{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
    EraseConnectedLetters(matrix, square + step);
}

std::optional<GridPosition> FirstLetter(const LetterMatrix& matrix) {
  for (int index = 0; index < matrix.Area(); ++index)
    if (matrix.IsLetter(matrix.SquareAt(index))) return matrix.SquareAt(index);
  return std::nullopt;
}

}  // namespace

// The arrow gives the step from clue to first letter, so the step is taken back: from a start of
// {3, 2}, a step of {1, 0} gives {2, 2}. The result may lie outside the grid.
GridPosition WordRun::ClueSquare(GridArrowType arrow) const {
  const GridPosition offset = GridArrowExtension::GetFirstLetterPosition({0, 0}, arrow);
  return {start.x - offset.x, start.y - offset.y};
}

bool LeavesSideways(GridArrowType arrow) { return GridArrowExtension::GetFirstLetterPosition({0, 0}, arrow).x != 0; }

std::vector<WordRun> LetterMatrix::Runs() const {
  std::vector<WordRun> runs;
  runs.reserve(Area() / 2);
  for (int y = 0; y < height; ++y) AppendRunsOfLine(*this, {{0, y}, true, width}, runs);
  for (int x = 0; x < width; ++x) AppendRunsOfLine(*this, {{x, 0}, false, height}, runs);
  return runs;
}

std::string LetterMatrix::WordAt(const WordRun& run) const {
  std::string word;
  for (int offset = 0; offset < run.length; ++offset) word += (*this)[run.SquareAt(offset)];
  return word;
}

std::vector<int> LetterMatrix::Coverage(const std::vector<WordRun>& runs) const {
  std::vector<int> coverage(Area());
  for (const WordRun& run : runs)
    for (int offset = 0; offset < run.length; ++offset) ++coverage[IndexOf(run.SquareAt(offset))];
  return coverage;
}

double LetterMatrix::CrossedPercent() const {
  const auto letters = Area() - std::ranges::count(squares, Clue);
  // A letter lies in at most one run each way, so 2 means crossed. With 10 letters, 4 of them
  // crossed, this gives 40; without letters the division is avoided.
  return letters == 0 ? 0 : 100.0 * std::ranges::count(Coverage(Runs()), 2) / letters;
}

std::optional<GridPosition> LetterMatrix::FindCutOffLetter() const {
  LetterMatrix rest = *this;
  if (const auto first = FirstLetter(rest)) EraseConnectedLetters(rest, *first);
  return FirstLetter(rest);
}

}  // namespace quillory
