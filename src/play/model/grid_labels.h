#pragma once

#include <optional>
#include <string>

#include "play/model/format/grid_types.h"

// What a grid's difficulty and type mean to the rest of the game. A value outside its enumeration is logged.
namespace quillory {

namespace GridDifficultyTypeExtension {
int GetStarsFromDifficulty(GridDifficultyType difficulty);
// A tutorial grid has no cost.
std::optional<int> GetCostForDifficulty(GridDifficultyType difficulty);
// The name that analytics knows it by.
std::string ToTagString(GridDifficultyType difficulty);
}  // namespace GridDifficultyTypeExtension

namespace GridTypeExtension {
std::string ToTagsString(GridType type);
}  // namespace GridTypeExtension

}  // namespace quillory
