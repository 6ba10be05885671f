/*
 * Turns a grid's difficulty and type into a star count, a configured cost and tag strings. Values
 * out of range are logged and then get a fallback, so callers carry on: the stars of Hard, no
 * cost, or an empty tag.
 */
#include "play/model/grid_labels.h"

#include <array>
#include <utility>

#include "common/config_value_service.h"
#include "platform/core/log.h"

namespace quillory {
namespace {

// Indexed by the enumerator's number, so the entries must keep the order of the enumeration.
// `TypeTags` follows the same rule.
constexpr std::array DifficultyTags{"Tuto", "Facile", "Normal", "Moyen", "Difficile"};
constexpr std::array TypeTags{"French", "Ruler", "Scandinavian", "Custom"};

// Guards the table lookup, and relies on Tuto and Hard being the lowest and highest difficulties.
bool IsKnown(GridDifficultyType difficulty) {
  return difficulty >= GridDifficultyType::Tuto && difficulty <= GridDifficultyType::Hard;
}

}  // namespace

int GridDifficultyTypeExtension::GetStarsFromDifficulty(GridDifficultyType difficulty) {
  if (IsKnown(difficulty)) return std::to_underlying(difficulty) + 1;
  Log::Exception("Invalid difficulty type {} for stars count, back to Hard", std::to_underlying(difficulty));
  // Recurses once at most, because Hard passes the range test.
  return GetStarsFromDifficulty(GridDifficultyType::Hard);
}

std::optional<int> GridDifficultyTypeExtension::GetCostForDifficulty(GridDifficultyType difficulty) {
  using namespace ConfigValueService;
  switch (difficulty) {
    case GridDifficultyType::Easy:
      return GridEasyCost;
    case GridDifficultyType::Normal:
      return GridNormalCost;
    case GridDifficultyType::Medium:
      return GridMediumCost;
    case GridDifficultyType::Hard:
      return GridHardlCost;
    default:
      break;
  }
  // Tuto ends up here too, although it is a known difficulty. The message gives its name, and a
  // number for a value out of range.
  Log::Exception("Invalid difficulty type for cost {}",
                 IsKnown(difficulty) ? "Tuto" : fmt::to_string(std::to_underlying(difficulty)));
  return std::nullopt;
}

std::string GridDifficultyTypeExtension::ToTagString(GridDifficultyType difficulty) {
  if (IsKnown(difficulty)) return DifficultyTags[std::to_underlying(difficulty)];
  Log::Exception("Invalid difficulty type {}", std::to_underlying(difficulty));
  return {};
}

std::string GridTypeExtension::ToTagsString(GridType type) {
  // The range test must come before the lookup, as the number is used directly as an array index.
  if (type >= GridType::FrenchGridAlternate && type <= GridType::Custom) return TypeTags[std::to_underlying(type)];
  Log::Exception("Invalid grid type {}", std::to_underlying(type));
  return {};
}

}  // namespace quillory
