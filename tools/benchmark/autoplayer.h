#pragma once

#include "play/gameplay/gameplay_menu.h"

// Plays the game in its real window, by mouse clicks.
namespace quillory::benchmark {

// Null while the screen is not shown.
GameplayMenu* FindGameplay();
// False when no such button is shown.
bool Click(const QString& objectName);
// Clicks the key that the selected square needs.
void TypeNextLetter();
// Closes whatever is in the way until the grid takes input.
Task<> ReachGrid();

}  // namespace quillory::benchmark
