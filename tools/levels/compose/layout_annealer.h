#pragma once

#include <optional>

#include "levels/compose/level_plan.h"
#include "levels/compose/seeded_dice.h"
#include "levels/grid_draft.h"

namespace quillory {

// One attempt at a proper layout: a grid with its arrows in reading order, but no clues yet, and no answer but
// the tutorial's, which comes first.
std::optional<GridDraft> AnnealLayout(const LevelPlan& plan, SeededDice& dice);

}  // namespace quillory
