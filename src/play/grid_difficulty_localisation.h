#pragma once

#include <string>

#include "play/model/format/grid_types.h"

namespace quillory::GridDifficultyLocalisationService {

// The difficulty's name in the selected language, or nothing for one that has none.
std::string GetLocalisation(GridDifficultyType difficulty);

}  // namespace quillory::GridDifficultyLocalisationService
