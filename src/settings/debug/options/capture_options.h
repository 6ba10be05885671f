#pragma once

#include <map>

#include "settings/debug/debug_member.h"

// For recording videos of the game.
namespace quillory {

class GameplayMenu;

// Null unless a grid is on the screen.
GameplayMenu* FindShownGameplayMenu();

// The auto-play is started by a key instead, so that the panel stays out of the picture.
struct DebugCaptureAutoPlayOptions {
  static constexpr auto CategoryName = "ZZ- Aquise AutoPlay";
  static DebugMembers Members() { return {}; }
};

struct DebugCaptureGreenBackgroundOptions {
  static constexpr auto CategoryName = "ZZ- Aquise GreenBackground";
  static DebugMembers Members();
};

// The released game hands this group no squares to recolour, so its buttons do nothing.
struct DebugCaptureColorOptions {
  static constexpr auto CategoryName = "ZZ- Aquise ColorChange";
  DebugMembers Members();

  std::map<std::string, std::string> colorTexts;
};

}  // namespace quillory
