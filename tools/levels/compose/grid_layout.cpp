#include "levels/compose/grid_layout.h"

#include <algorithm>
#include <array>

namespace quillory {
namespace {

using enum GridArrowType;

// Hands out the halves of the clue squares.
class ClueRoom {
 public:
  explicit ClueRoom(const LetterMatrix& matrix) : matrix(matrix), taken(matrix.Area()) {}

  bool Take(const WordRun& run, GridArrowType arrow) {
    const GridPosition square = run.ClueSquare(arrow);
    if (!matrix.IsClue(square) || (taken[matrix.IndexOf(square)] & HalvesFor(arrow)) != 0) return false;
    taken[matrix.IndexOf(square)] |= HalvesFor(arrow);
    return true;
  }

  bool IsEmpty(GridPosition square) const { return matrix.IsClue(square) && taken[matrix.IndexOf(square)] == 0; }

  // A word at the border is clued from the square before it along the border, or failing that from the one after.
  // The one after comes first when it would otherwise stay empty.
  std::array<GridArrowType, 2> BentArrowsFor(const WordRun& run) const {
    const GridArrowType usual = run.isAcross ? DownRight : RightDown;
    const GridArrowType backward = run.isAcross ? UpRight : LeftDown;
    const GridPosition after = run.ClueSquare(backward);
    const bool isSpare = IsEmpty(after) && !matrix.IsLetter(GridArrowExtension::GetFirstLetterPosition(after, usual));
    return isSpare ? std::array{backward, usual} : std::array{usual, backward};
  }

 private:
  static constexpr int Upper = 1;
  static constexpr int Lower = 2;

  // An arrow that left upwards from the lower half would seem to belong to the upper clue.
  static int HalvesFor(GridArrowType arrow) {
    if (arrow == UpRight) return Upper | Lower;
    return LeavesSideways(arrow) ? Upper : Lower;
  }

  const LetterMatrix& matrix;
  std::vector<int> taken;
};

bool StartsAtBorder(const WordRun& run) { return (run.isAcross ? run.start.x : run.start.y) == 0; }

}  // namespace

GridLayout::GridLayout(const LetterMatrix& matrix) : runs(matrix.Runs()), coverage(matrix.Coverage(runs)) {
  ClueRoom room(matrix);
  const auto place = [&](const WordRun& run, const auto& arrows) {
    const auto arrow = std::ranges::find_if(arrows, [&](GridArrowType arrow) { return room.Take(run, arrow); });
    if (arrow != arrows.end()) words.push_back({run, *arrow});
  };

  // Straight arrows have no choice of square, so they are served first.
  words.reserve(runs.size());
  for (const WordRun& run : runs)
    if (!StartsAtBorder(run)) place(run, std::array{run.isAcross ? Right : Down});
  for (const WordRun& run : runs)
    if (StartsAtBorder(run)) place(run, room.BentArrowsFor(run));

  faults = static_cast<int>(runs.size() - words.size());
  for (int index = 0; index < matrix.Area(); ++index)
    faults += coverage[index] == 0 && (matrix.IsLetter(matrix.SquareAt(index)) || room.IsEmpty(matrix.SquareAt(index)));
}

}  // namespace quillory
