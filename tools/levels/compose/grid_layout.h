#pragma once

#include <vector>

#include "levels/grid_draft.h"

namespace quillory {

// What follows from a pattern of clue squares, before any letter is known.
struct GridLayout {
  explicit GridLayout(const LetterMatrix& matrix);

  std::vector<WordRun> runs;
  std::vector<int> coverage;     // By square: how many runs pass through it.
  std::vector<DraftWord> words;  // The runs that found a square for their clue, with its arrow.
  int faults = 0;                // Runs without such a square, and squares that serve no word.
};

}  // namespace quillory
