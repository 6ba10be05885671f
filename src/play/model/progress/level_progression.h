#pragma once

#include "play/model/grid_parts.h"

namespace quillory {

// The level that the player is at, counted from 0 and shown plus one.
namespace LevelProgressionService {
int GetCurrentLevelIndex();
void SetCurrentLevelIndex(int index);
// Once for each finished grid.
void IncrementCurrentLevelIndex();
}  // namespace LevelProgressionService

// The player's place in the part of a level design that repeats once the levels have outrun it.
namespace LoopingLevelDesingProgressionService {
// Wraps to `loopStart` when the place has passed the last grid.
LevelCycleConfigData GetCurrentLoopingLevelDesignIndex(int gridCount, int loopStart);
}  // namespace LoopingLevelDesingProgressionService

}  // namespace quillory
