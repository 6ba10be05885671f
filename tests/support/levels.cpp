/*
 * Turns grids written as text into a level design, and overrides a language's config asset with
 * that design as JSON.
 */
#include "support/levels.h"

#include "levels/pack.h"
#include "platform/storage/assets.h"

namespace quillory {

GridConfig TestLevels::Parse(std::string_view grid, std::string id) {
  return ToConfig(GridDraft::Parse(grid), std::move(id));
}

GameConfigAsset TestLevels::Design(const std::vector<std::string_view>& grids) {
  std::vector<GridConfig> configs;
  // The size is read before the push, so the first grid becomes T0 and the second T1.
  for (const std::string_view grid : grids) configs.push_back(Parse(grid, fmt::format("T{}", configs.size())));
  GameConfigAsset design;
  design.LevelDesignVersion = 1;
  design.GameConfigs.Serialize(configs);
  return design;
}

void TestLevels::Use(const GameConfigAsset& design, const std::string& language) {
  Assets::Instance().Override(Assets::ConfigPath("GridConfig_" + language), design.ToJson());
}

void TestLevels::UseEverywhere(std::string_view grid, const std::string& language) {
  constexpr std::size_t CountBeyondLoopStart = 100;
  // The copies share their text but not their ids, which run from T0 to T99.
  Use(std::vector(CountBeyondLoopStart, grid), language);
}

}  // namespace quillory
