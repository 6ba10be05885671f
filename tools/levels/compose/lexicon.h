#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace quillory {

class Faults;

struct LexiconClue {
  std::string text;
  bool isIndirect = false;
};

struct LexiconEntry {
  int tier = 1;                    // From 1, which a child knows, to 3.
  std::vector<LexiconClue> clues;  // The plainest first.
};

// By answer.
using Lexicon = std::map<std::string, LexiconEntry, std::less<>>;

constexpr int LongestAnswer = 11;

// Throws std::runtime_error quoting the line at fault.
Lexicon ParseLexicon(std::string_view text);
Lexicon ParseLexicon(std::string_view text, Faults& faults);

// What an author should mend: every fault of the lexicon, and every clue that gives its own answer away, which the
// composer cannot use. One a line, each naming its line or answer.
std::vector<std::string> LintLexicon(std::string_view text);

// The lexicon less the clues that give their answers away, which no grid may use.
Lexicon WithoutGiveaways(Lexicon lexicon);

}  // namespace quillory
