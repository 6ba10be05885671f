#pragma once

#include "platform/tasks/task.h"

namespace quillory::NativeShareService {

// Shares a picture of the current level's empty grid, with an invitation to solve it.
Task<> ShareGame(CancellationToken token);

}  // namespace quillory::NativeShareService
