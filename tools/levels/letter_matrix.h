#pragma once

#include <optional>
#include <string>
#include <vector>

#include "play/model/format/grid_types.h"

namespace quillory {

// Two or more letters in a row, across or down: the place of one word.
struct WordRun {
  GridPosition start;
  bool isAcross = false;
  int length = 0;

  GridPosition SquareAt(int offset) const {
    return start + (isAcross ? GridPosition{offset, 0} : GridPosition{0, offset});
  }
  // Where the clue must stand for `arrow` to point at this run.
  GridPosition ClueSquare(GridArrowType arrow) const;
};

// In a shared square, the clue whose arrow leaves sideways is the upper one.
bool LeavesSideways(GridArrowType arrow);

// The squares of a grid, each a capital letter or a clue square.
class LetterMatrix {
 public:
  static constexpr char Clue = '#';

  LetterMatrix() = default;
  LetterMatrix(int width, int height, char filling) : width(width), height(height), squares(width * height, filling) {}

  int Width() const { return width; }
  int Height() const { return height; }
  int Area() const { return width * height; }

  // Squares are numbered in reading order.
  int IndexOf(GridPosition square) const { return square.y * width + square.x; }
  GridPosition SquareAt(int index) const { return {index % width, index / width}; }
  char& operator[](GridPosition square) { return squares[IndexOf(square)]; }
  char operator[](GridPosition square) const { return squares[IndexOf(square)]; }

  // All false outside the grid.
  bool Contains(GridPosition square) const {
    return square.x >= 0 && square.x < width && square.y >= 0 && square.y < height;
  }
  bool IsClue(GridPosition square) const { return Contains(square) && (*this)[square] == Clue; }
  bool IsLetter(GridPosition square) const { return Contains(square) && (*this)[square] != Clue; }

  std::vector<WordRun> Runs() const;
  std::string WordAt(const WordRun& run) const;
  // For each square, the number of words that pass through it.
  std::vector<int> Coverage(const std::vector<WordRun>& runs) const;
  // The share of the letters that belong to two words, in percent.
  double CrossedPercent() const;
  // A letter that cannot be reached from the first one.
  std::optional<GridPosition> FindCutOffLetter() const;

 private:
  int width = 0;
  int height = 0;
  std::vector<char> squares;
};

}  // namespace quillory
