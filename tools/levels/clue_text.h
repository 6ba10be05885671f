#pragma once

#include <string>
#include <string_view>

#include "play/grid/clue_type.h"

// Clues as they are written in our files, where `~` stands for a soft hyphen and `___` for a blank to fill in.
namespace quillory::ClueText {

// The text that the game shows.
std::string WithSoftHyphens(std::string_view clue);

bool HasBlank(std::string_view clue);

// The text by which clues are told apart: the player sees no soft hyphen until a line breaks there.
std::string Unhyphenated(std::string_view clue);

// Where a clue stands: in a grid of that many squares, in which square, and as which of how many clues there.
struct CluePlace {
  QSize grid;
  GridPosition square;
  int slot = 0;
  int clues = 1;
};

// The size of the clue's type, in logical pixels, as the player sees it there in that window.
double ShownSize(std::string_view clue, const ClueType::ReadingScreen& screen, const CluePlace& place);

// Whether the player reads the clue there at no less than the smallest type of every window in which it must be read.
bool IsReadable(std::string_view clue, const CluePlace& place);

// Whether it is readable wherever it stands in such a grid, in a square of its own or in half of one.
bool Fits(std::string_view clue, bool isSquareShared, QSize grid);

// Whether one of the clue's words spells `answer`, whatever its case and accents.
bool Mentions(std::string_view clue, std::string_view answer);

// The word of the clue, spelled as an answer, that gives `answer` away: the answer itself, a form of it, a longer word
// that holds it, or its root; empty when there is none. See docs/levels.md.
std::string GivenAwayBy(std::string_view clue, std::string_view answer);
bool HintsAt(std::string_view clue, std::string_view answer);

// Whether two words, written as answers, are one stem with different endings: see docs/levels.md.
bool ShareStem(std::string_view a, std::string_view b);

// What is wrong with the clue's typography, which must be that of the interface: empty when nothing is.
std::string StraightQuoteIn(std::string_view clue);

}  // namespace quillory::ClueText
