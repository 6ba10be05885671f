#pragma once

#include <optional>
#include <vector>

#include "play/grid/square_exposer.h"
#include "play/model/grid_data.h"
#include "ui/when_any_channel.h"

namespace quillory {

// Draws a grid as squares, as large as the room it is given allows, and turns taps on them into positions.
class GridExposer : public quillory::Component {
  Q_OBJECT
  QML_ELEMENT
  // The area inside the border, which holds the squares.
  Q_PROPERTY(QQuickItem* onlyGrid MEMBER onlyGrid REQUIRED)
  Q_PROPERTY(QQmlComponent* letterPrefab MEMBER letterPrefab REQUIRED)
  Q_PROPERTY(QQmlComponent* definitionPrefab MEMBER definitionPrefab REQUIRED)
  Q_PROPERTY(int columns MEMBER currentWidth NOTIFY laidOut)
  Q_PROPERTY(int rows MEMBER currentHeight NOTIFY laidOut)
  Q_PROPERTY(qreal squareSize MEMBER squareSize NOTIFY laidOut)

 public:
  // Between the letters of a solved word, as they turn green.
  static constexpr Seconds ValidAnimationDelayLetter{0.06};
  // Both sides together.
  static constexpr int Border = 6;

  void InitGrid(const GridData& gridData, const CancellationToken& token);
  void SetMaxContainerSize(QSizeF size);
  void Reset() { whenAnyChannel.reset(); }

  // Throws for a position outside the grid.
  SquareExposer& GetSquareExposer(GridPosition position) const;
  // The next tap; earlier ones are dropped.
  Task<GridPosition> WaitForGridSquareClick(CancellationToken token);

 signals:
  void laidOut();

 private:
  void FillPool();
  void ComputePositionAndSize();
  void SetSquare(const GridData& gridData, GridPosition position);
  void PrepareChannel(const GridData& gridData, const CancellationToken& token);

  QQuickItem* onlyGrid = nullptr;
  QQmlComponent* letterPrefab = nullptr;
  QQmlComponent* definitionPrefab = nullptr;
  // Row by row. The pool only grows; squares beyond the grid are hidden.
  std::vector<SquareExposer*> squares;
  QSize gridPixelMax{369, 369};
  int currentWidth = 0;
  int currentHeight = 0;
  double squareSize = 0;
  std::optional<WhenAnyChannel<GridPosition>> whenAnyChannel;
};

}  // namespace quillory
