#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "play/model/format/level_design.h"

// Small grids for tests, written inline in the text form of docs/levels.md.
namespace quillory::TestLevels {

// Two words that cross at their first letter, (1, 1): CAT across (word 0) and COW down (word 1).
inline constexpr std::string_view CatAndCow = R"(difficulty: Easy

# # # #
# C A T
# O # #
# W # #

right  CAT  Purring pet
down   COW  Milk giver
)";

GridConfig Parse(std::string_view grid, std::string id = "T");

// A level design of version 1 whose grids have the ids T0, T1...
GameConfigAsset Design(const std::vector<std::string_view>& grids);

// Replaces a language's level design until the process ends: call it again after a restart.
void Use(const GameConfigAsset& design, const std::string& language = "en");
inline void Use(const std::vector<std::string_view>& grids, const std::string& language = "en") {
  Use(Design(grids), language);
}

// The same grid at every level.
void UseEverywhere(std::string_view grid = CatAndCow, const std::string& language = "en");

}  // namespace quillory::TestLevels
