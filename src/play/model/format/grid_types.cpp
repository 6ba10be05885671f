/*
 * Works out, from a clue's arrow, whether its word runs horizontally and which square holds its
 * first letter.
 */
#include "play/model/format/grid_types.h"

#include <fmt/format.h>

#include <stdexcept>

namespace quillory {
namespace {

struct ArrowShape {
  GridPosition firstLetterOffset;
  bool isHorizontal;
};

ArrowShape ShapeOf(GridArrowType arrow) {
  switch (arrow) {
    case GridArrowType::RightDown:
      return {{1, 0}, false};
    case GridArrowType::Right:
      return {{1, 0}, true};
    case GridArrowType::DownRight:
      return {{0, 1}, true};
    case GridArrowType::Down:
      return {{0, 1}, false};
    case GridArrowType::LeftDown:
      return {{-1, 0}, false};
    case GridArrowType::UpRight:
      return {{0, -1}, true};
  }
  // Reached when a number outside the enumeration was cast to an arrow.
  throw std::invalid_argument("Invalid direction");
}

}  // namespace

std::string ToString(GridPosition position) { return fmt::format("({}, {})", position.x, position.y); }

bool GridArrowExtension::IsHorizontalWord(GridArrowType arrow) { return ShapeOf(arrow).isHorizontal; }

// With y growing downwards, a DownRight clue at (3, 2) starts its word at (3, 3) and runs it to
// the right.
GridPosition GridArrowExtension::GetFirstLetterPosition(GridPosition cluePosition, GridArrowType arrow) {
  return cluePosition + ShapeOf(arrow).firstLetterOffset;
}

}  // namespace quillory
