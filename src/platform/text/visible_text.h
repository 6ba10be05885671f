#pragma once

#include <string>
#include <string_view>

// Names that other players typed, as a reader sees them. A character that draws nothing, or that turns the text
// around as it is drawn, would let a name pass for another or for none, so such characters are dropped, and names are
// counted in the characters that a reader counts. The game checks the names that it sends with these and shows the
// names that it receives through them.
namespace quillory::VisibleText {

// The text without controls, direction marks and other characters that draw nothing, with each run of blanks one
// space and none at either end. Empty when nothing of it shows.
std::string Of(std::string_view text);
// How many characters a reader counts in what shows of the text: an accented letter, a flag or a family of emoji is
// one.
int Length(std::string_view text);

}  // namespace quillory::VisibleText
