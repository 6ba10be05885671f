#pragma once

#include "platform/tasks/task.h"

// Each scenario runs inside the real game and reports its figures.
namespace quillory::benchmark {

Task<> MeasureStart();
// Memory, idling, zooming and typing, on the grid that the game starts on.
Task<> MeasurePlay();
// Memory after a few grids, and after many grids and restarts.
Task<> MeasureEndurance();

}  // namespace quillory::benchmark
