#pragma once

#include "levels/faults.h"
#include "levels/grid_draft.h"

namespace quillory {

// Finds, naming the square, whatever keeps the grid from being a proper arrow-word whose clues fit their squares and
// keep their answers to themselves.
void CheckGridRules(const GridDraft& grid, Faults& faults);

// Whether at most a fifth of the words have two letters.
bool HasFewTwoLetterWords(const std::vector<WordRun>& runs);

}  // namespace quillory
