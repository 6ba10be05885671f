#pragma once

#include <QSize>
#include <QSizeF>
#include <QString>

#include "play/model/format/grid_types.h"

// How a clue square sets its type, shared by its layout and by the level tools, which refuse a clue that the player
// could not read. Clues are laid out at twice their size and shown at half, so that the type shrinks in half pixels.
namespace quillory::ClueType {

inline constexpr char Family[] = "Roboto Condensed";
constexpr qreal LineHeight = 0.8;
constexpr int Magnification = 2;

// The box of the text in a clue of that size, at twice the size.
QSizeF TextBox(QSizeF clue);
// The type size of the text in that box, at twice the size.
int LaidOutSize(const QString& text, QSizeF clue);

// A window in which every clue must stay readable: the room that the gameplay screen gives the grid there, in logical
// pixels, whether the zoom button has enlarged the grid, and the smallest type that the player may see.
struct ReadingScreen {
  const char* name;
  QSizeF gridRoom;
  bool zoomed;
  double smallestSize;
};

// At the reference size the grid is seen whole; in the smallest window, zoomed in.
inline constexpr ReadingScreen ReadingScreens[] = {{"375 × 812", {363, 480}, false, 8},
                                                   {"360 × 640 zoomed", {363, 363}, true, 12}};

// How much the zoom button enlarges a grid of `grid.width()` × `grid.height()` squares.
double ZoomButtonScale(QSize grid);

// The clue `slot` of `clues` in the square at `square`, in logical pixels as the grid lays it out in that window.
QSizeF ClueBox(const ReadingScreen& screen, QSize grid, GridPosition square, int slot, int clues);
// Logical pixels that the player sees for each pixel of a clue's laid-out type in that window.
double Enlargement(const ReadingScreen& screen, QSize grid);

}  // namespace quillory::ClueType
