/*
 * Lays a grid out over a pool of squares that is kept from one grid to the next. InitGrid sizes
 * the pool, places the squares, gives them their faces and arrows, and last opens the click
 * channel that WaitForGridSquareClick reads. Positions become pool indices row by row, so the
 * current width and height must be set before any square is looked up.
 */
#include "play/grid/grid_exposer.h"

#include <cmath>

namespace quillory {

void GridExposer::InitGrid(const GridData& gridData, const CancellationToken& token) {
  currentWidth = gridData.GridWidth();
  currentHeight = gridData.GridHeight();
  FillPool();
  ComputePositionAndSize();
  for (const GridPosition position : gridData.Positions()) SetSquare(gridData, position);
  // Arrows wait until the squares have their faces: SetLetterArrow only logs on a square that is
  // not a letter, and the reset in SetSquare would wipe arrows added earlier.
  for (const GridWordDefinition& word : gridData.Words())
    GetSquareExposer(word.firstLetterPosition)
        .SetLetterArrow(word.arrowType, gridData.IsDoubleDefinition(word.definitionSquarePosition));
  PrepareChannel(gridData, token);
}

void GridExposer::SetMaxContainerSize(QSizeF size) {
  gridPixelMax = QSize(static_cast<int>(size.width()) - Border, static_cast<int>(size.height()) - Border);
  // Before the first grid there is nothing to place and the column count is zero, so the room is
  // only remembered for InitGrid.
  if (!squares.empty()) ComputePositionAndSize();
}

SquareExposer& GridExposer::GetSquareExposer(GridPosition position) const {
  if (position.x < 0 || position.y < 0 || position.x >= currentWidth || position.y >= currentHeight) {
    Log::Error("Trying to get a square out of the grid");
    throw std::out_of_range(fmt::format("There is no square at {}", position));
  }
  // In a grid 9 columns wide, the square at x 2, y 3 has index 3 * 9 + 2 = 29.
  return *squares.at(position.y * currentWidth + position.x);
}

Task<GridPosition> GridExposer::WaitForGridSquareClick(CancellationToken token) {
  // Throws when no channel is open, which is so before InitGrid and after Reset.
  return whenAnyChannel.value().WaitForFreshValue(std::move(token));
}

void GridExposer::FillPool() {
  const int needed = currentWidth * currentHeight;
  while (std::ssize(squares) < needed)
    squares.push_back(new SquareExposer(*onlyGrid, {letterPrefab, definitionPrefab}));
  for (int index = 0; SquareExposer * square : squares) square->setVisible(index++ < needed);
}

void GridExposer::ComputePositionAndSize() {
  // The tighter direction decides: 369 × 369 pixels for 9 columns and 11 rows give min(41, 33.55),
  // and the item becomes 308 × 375 with its border. Room smaller than the border would give a
  // negative side, hence the floor of zero.
  squareSize = std::max(0.0, std::min(static_cast<double>(gridPixelMax.width()) / currentWidth,
                                      static_cast<double>(gridPixelMax.height()) / currentHeight));
  setSize({Border + std::round(squareSize * currentWidth), Border + std::round(squareSize * currentHeight)});
  for (int index = 0; index < currentWidth * currentHeight; ++index)
    squares.at(index)->SetSquarePosAndSize({index % currentWidth, index / currentWidth}, squareSize);
  emit laidOut();
}

void GridExposer::SetSquare(const GridData& gridData, GridPosition position) {
  const GridSquare square = gridData.GetSquare(position);
  SquareExposer& view = GetSquareExposer(position);
  view.Reset();
  if (square.IsBlackSquare()) return view.SetBlackSquare();
  if (square.isLetter) {
    view.SetLetter(square.letter);
    if (square.isValidated) tasks.Spawn(view.SetValidated({}));
    return;
  }
  std::vector<std::string> texts;
  for (const GridWordDefinition& word : gridData.GetDefinition(position)) texts.push_back(word.Definition);
  view.SetDefinition(texts);
}

void GridExposer::PrepareChannel(const GridData& gridData, const CancellationToken& token) {
  auto& channel = whenAnyChannel.emplace(token);
  for (const GridPosition position : gridData.Positions())
    channel.RegisterClicks(&GetSquareExposer(position), position);
}

}  // namespace quillory
