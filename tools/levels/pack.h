#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "levels/language_draft.h"
#include "play/model/format/level_design.h"

namespace quillory {

// The rules that hold across the grids of a language.
namespace SeriesRules {
constexpr int WarmUpGrids = 3;  // The first grids are too small to be well crossed.
constexpr int MinCrossedPercent = 70;
constexpr int MinAverageCrossedPercent = 75;
constexpr int RestingGrids = 10;  // An answer and its forms sit out this many grids...
constexpr int RestingLength = 4;  // ...when it or the earlier form has at least this many letters.
}  // namespace SeriesRules

// Whether `answer` may not follow `earlier` within the resting grids.
bool MustRest(std::string_view answer, std::string_view earlier);

// The record of one grid, unchecked.
GridConfig ToConfig(const GridDraft& grid, std::string id);

// Checks every rule, then encodes the grids. Throws std::runtime_error naming the file and the square at fault.
GameConfigAsset PackLanguage(const LanguageDraft& language, std::string_view code);

// Every fault that PackLanguage would refuse, one a line, each naming its file and square.
std::vector<std::string> ListFaults(const LanguageDraft& language);

// One line of figures for the author.
std::string DescribeLanguage(const LanguageDraft& language);

// For each window in which clues must be readable, the smallest and the median size of the clues' type, and the share
// below the least that may be seen there. The grids need not pass their checks.
std::string DescribeClueSizes(const LanguageDraft& language);

}  // namespace quillory
