#pragma once

#include <fmt/format.h>

#include <string>

namespace quillory {

// x is the column and y the row; (0, 0) is the top-left square.
struct GridPosition {
  int x = 0;
  int y = 0;

  friend constexpr bool operator==(GridPosition, GridPosition) = default;
  friend constexpr GridPosition operator+(GridPosition a, GridPosition b) { return {a.x + b.x, a.y + b.y}; }
};

// "(x, y)"
std::string ToString(GridPosition position);

// The values of these enumerations are stored in level records: never renumber them.

// The way out of the clue square, then, for a bent arrow, the way the word runs.
enum class GridArrowType { RightDown, Right, DownRight, Down, LeftDown, UpRight };
enum class GridDifficultyType { Tuto, Easy, Normal, Medium, Hard };
enum class GridType { FrenchGridAlternate, FrenchGridRulers, SwedishGrid, Custom };

// Both throw std::invalid_argument for a value that is no arrow.
namespace GridArrowExtension {
bool IsHorizontalWord(GridArrowType arrow);
GridPosition GetFirstLetterPosition(GridPosition cluePosition, GridArrowType arrow);
}  // namespace GridArrowExtension

}  // namespace quillory

template <>
struct fmt::formatter<quillory::GridPosition> : fmt::formatter<std::string> {
  auto format(quillory::GridPosition position, format_context& context) const {
    return formatter<std::string>::format(ToString(position), context);
  }
};
