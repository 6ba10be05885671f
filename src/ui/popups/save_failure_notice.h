#pragma once

#include "platform/tasks/task.h"

namespace quillory {

// While the preferences cannot be saved, as on a full disk, tries again every few seconds until they are. The first
// time in a run of the game, the player is told, so that nobody believes a grid saved that a kill would lose.
Task<> KeepSavingThroughFailures(CancellationToken token);

}  // namespace quillory
