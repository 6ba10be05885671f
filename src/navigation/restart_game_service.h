#pragma once

#include "platform/scene/stage.h"

namespace quillory::RestartGameService {

// Replaces every object of the scene at the end of this frame, so a task of the scene may ask for it.
inline void RestartGame() { Stage::Instance().ReloadScene(); }

}  // namespace quillory::RestartGameService
