/*
 * Builds the grid for a level from the selected language's design and keeps the current one. A
 * level index is first mapped to a grid of the design, which matters once the player has passed
 * its last grid. Loading then lays the stored save over the fresh grid.
 */
#include "play/model/grid_provider.h"

#include <stdexcept>

#include "common/config_value_service.h"
#include "platform/text/localization.h"
#include "play/model/level_designs.h"
#include "play/model/progress/in_game_save.h"
#include "play/model/progress/level_progression.h"

namespace quillory {
namespace {

LevelIndexData ChooseGrid(int levelIndex, int gridCount, const std::string& localeCode) {
  if (levelIndex < gridCount) return {levelIndex, {levelIndex, 0}};
  const auto& loopStarts = ConfigValueService::GameLoopLevelsForLanguages;
  const auto loop = loopStarts.find(localeCode);
  // Without a loop start the last grid is replayed: with 100 grids, level 103 gives grid 99 and a
  // count of 3.
  if (loop == loopStarts.end()) return {levelIndex, {gridCount - 1, levelIndex - gridCount}, true};
  return {levelIndex, LoopingLevelDesingProgressionService::GetCurrentLoopingLevelDesignIndex(gridCount, loop->second)};
}

}  // namespace

std::unique_ptr<GridData> GridProvider::GetGridFromLevelDesign(int levelIndex) {
  const std::string& localeCode = Localization::Instance().SelectedLocaleCode();
  const GameConfigAsset& design = LevelDesigns::Instance().Get(localeCode);
  const LevelIndexData level = ChooseGrid(levelIndex, design.GridCount(), localeCode);
  return std::make_unique<GridData>(design.GetConfig(level.configIndexData.configIndex), level,
                                    design.LevelDesignVersion, design.GetFirstFirsOptionalFirstDashDefInfo());
}

void GridProvider::LoadGridFromLevelDesign(int levelIndex) {
  // The new grid is complete before the assignment, so an exception while building it leaves the
  // old one in place.
  gridData = GetGridFromLevelDesign(levelIndex);
  // `ApplyTo` decides for itself whether the save belongs to this grid, and otherwise changes
  // nothing.
  if (const auto save = InGameSaveService::Load()) save->ApplyTo(*gridData);
}

GridData& GridProvider::Grid() const {
  if (!gridData) throw std::logic_error("No grid has been loaded");
  return *gridData;
}

}  // namespace quillory
