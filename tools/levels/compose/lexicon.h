#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace quillory {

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

}  // namespace quillory
