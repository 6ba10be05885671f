#pragma once

#include <memory>

#include "platform/scene/scene.h"

namespace quillory {

// The one scene of the game, with its managers awake.
std::unique_ptr<Scene> MakeGameScene(QQuickItem& parent);
// A scene with the registry and navigation alone: nothing else wakes or starts until it is asked for.
std::unique_ptr<Scene> MakeEmptyScene(QQuickItem& parent);

}  // namespace quillory
