#pragma once

#include "levels/grid_draft.h"

namespace quillory {

// Throws std::runtime_error, naming the square, unless the grid is a proper arrow-word whose clues fit their squares.
void CheckGridRules(const GridDraft& grid);

// Whether at most a fifth of the words have two letters.
bool HasFewTwoLetterWords(const std::vector<WordRun>& runs);

}  // namespace quillory
