/*
 * Supplies the panel groups for recording videos, and finds the gameplay screen that the debug
 * keys act on.
 */
#include "settings/debug/options/capture_options.h"

#include "platform/scene/scene.h"
#include "play/gameplay/gameplay_menu.h"
#include "ui/theme_overrides.h"

namespace quillory {
namespace {

using namespace DebugBinding;
using enum ThemeOverrides::Role;

// Does nothing unless a grid is shown.
void PaintGreen(ThemeOverrides::Role role) {
  if (FindShownGameplayMenu()) ThemeOverrides::Instance().Set(role, Qt::green);
}

}  // namespace

GameplayMenu* FindShownGameplayMenu() {
  auto* screen = Scene::Current().Root().findChild<GameplayMenu*>();
  // The screen can exist while hidden, and then counts as absent.
  return screen && screen->isVisible() ? screen : nullptr;
}

DebugMembers DebugCaptureGreenBackgroundOptions::Members() {
  return {Action("Grid GreenBackground", [] { PaintGreen(GridBackground); }),
          Action("Keyboard GreenBackground", [] { PaintGreen(KeyboardBackground); })};
}

DebugMembers DebugCaptureColorOptions::Members() {
  DebugMembers members;
  // `colorTexts[label]` creates an empty text on first use, and the field keeps a reference to it.
  // A `std::map` does not move its entries when others are added, so the earlier references stay
  // valid; a container that relocates its elements would break them.
  for (const char* label :
       {"Def Bck Selected Color", "Def Bck Not Selected Color", "Def Text Color", "Letter Bck Not Selected Color",
        "Letter Bck Selected Color", "Letter Bck Word Selected Color", "Letter Bck Wrong Word Color",
        "Letter Bck Black Square Color", "Letter Text Color", "Valid Letter Marker Color"})
    members.push_back(Field(label, colorTexts[label]));
  for (const char* label : {"1- Load Grid Element", "2- Update Colors Element"})
    members.push_back(Action(label, [] {}));
  return members;
}

}  // namespace quillory
