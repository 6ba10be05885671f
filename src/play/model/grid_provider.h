#pragma once

#include <memory>

#include "play/model/grid_data.h"

namespace quillory {

// Holds the grid being played, taken from the level design of the selected language.
class GridProvider {
 public:
  static GridProvider& Instance();

  // A fresh grid for the level, without the save. Throws when the level design is missing or damaged.
  static std::unique_ptr<GridData> GetGridFromLevelDesign(int levelIndex);

  // Makes the level's grid the current one, with the save if that belongs to it. A failure keeps the previous grid.
  void LoadGridFromLevelDesign(int levelIndex);

  bool HasGrid() const { return gridData != nullptr; }
  // Valid until the next load, so do not keep it across a wait. Throws before the first load.
  GridData& Grid() const;

 private:
  std::unique_ptr<GridData> gridData;
};

}  // namespace quillory
