#pragma once

#include <map>

#include "settings/debug/debug_member.h"
#include "ui/theme_overrides.h"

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

struct DebugCaptureColorOptions {
  static constexpr auto CategoryName = "ZZ- Aquise ColorChange";
  DebugMembers Members();
  // A text that is no colour leaves its colour as it is.
  void UpdateColors() const;

  std::map<ThemeOverrides::Role, std::string> colorTexts;
};

}  // namespace quillory
