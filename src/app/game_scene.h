#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/scene/scene.h"

namespace quillory {

// The one scene of the game, with its managers awake.
std::unique_ptr<Scene> MakeGameScene(QQuickItem& parent);
// The layouts that the game's scene opens first, in their order.
std::vector<std::string> FirstLayouts();
// A scene with the registry and navigation alone: nothing else wakes or starts until it is asked for.
std::unique_ptr<Scene> MakeEmptyScene(QQuickItem& parent);

}  // namespace quillory
