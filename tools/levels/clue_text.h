#pragma once

#include <string>
#include <string_view>

// Clues as they are written in our files, where `~` stands for a soft hyphen and `___` for a blank to fill in.
namespace quillory::ClueText {

// The text that the game shows.
std::string WithSoftHyphens(std::string_view clue);

bool HasBlank(std::string_view clue);

// Whether the clue stays legible in a square of its own, or in half of one.
bool Fits(std::string_view clue, bool isSquareShared);

// Whether one of the clue's words spells `answer`, whatever its case and accents.
bool Mentions(std::string_view clue, std::string_view answer);

// Whether one of the clue's words is `answer` or shares its stem.
bool HintsAt(std::string_view clue, std::string_view answer);

// A rough test that suits all our languages: one word is the other with a short ending.
bool ShareStem(std::string_view a, std::string_view b);

}  // namespace quillory::ClueText
