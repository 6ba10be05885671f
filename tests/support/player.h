#pragma once

#include <string_view>

#include "play/gameplay/gameplay_menu.h"
#include "support/driver.h"

// What a player does on the gameplay screen, by real taps.
namespace quillory::Player {

// Stores the level, and marks every one-time message that would interrupt it as seen. Call it before `Launch`.
// The first word's tutorial needs no answer, so it stays.
void StartAtLevel(Driver& game, int levelIndex);
// `StartAtLevel`, `Launch` and `WaitForGrid`.
GameplayMenu& LaunchAtLevel(Driver& game, int levelIndex, QSize windowSize = Stage::ReferenceSize);
// Steps until the screen takes input. Throws when it does not, as behind a popup that needs an answer.
GameplayMenu& WaitForGrid(Driver& game, Seconds limit = 15s);

GridData& Grid();
// No time passes during these.
void TapSquare(Driver& game, GridPosition position);
void Type(Driver& game, std::string_view letters);
void SolveSelectedWord(Driver& game);
// Types every missing letter, answering the first-dash tutorial if it comes. The screen then starts to close.
void SolveGrid(Driver& game);

}  // namespace quillory::Player
