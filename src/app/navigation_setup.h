#pragma once

#include "navigation/navigation_manager.h"

namespace quillory {

// Every screen and popup of the game, with its layout and its rank among the others.
NavigationConfig MakeNavigationConfig();

}  // namespace quillory
