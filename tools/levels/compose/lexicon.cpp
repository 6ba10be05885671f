#include "levels/compose/lexicon.h"

#include <algorithm>
#include <span>

#include "levels/source_text.h"

namespace quillory {
namespace {

using namespace SourceText;

bool IsAnswer(std::string_view text) {
  const auto isCapital = [](char letter) { return letter >= 'A' && letter <= 'Z'; };
  return text.size() >= 2 && text.size() <= LongestAnswer && std::ranges::all_of(text, isCapital);
}

LexiconClue ParseClue(std::string_view text) {
  const bool isIndirect = text.starts_with("* ");
  return {std::string(text.substr(isIndirect ? 2 : 0)), isIndirect};
}

void ParseLine(std::string_view line, Lexicon& lexicon) {
  const std::string_view answer = TakeWord(line);
  if (!IsAnswer(answer)) Refuse("an answer is 2 to {} letters from A to Z", LongestAnswer);

  LexiconEntry entry{ParseNumber(TakeWord(line)), {}};
  if (entry.tier < 1 || entry.tier > 3) Refuse("the tier is 1, 2 or 3");
  for (const std::string_view clue : Split(line, '|')) entry.clues.push_back(ParseClue(clue));
  if (!lexicon.emplace(answer, std::move(entry)).second) Refuse("the answer is listed twice");
}

}  // namespace

Lexicon ParseLexicon(std::string_view text) {
  Lexicon lexicon;
  for (const std::string_view line : Split(text, '\n'))
    if (!line.starts_with('#')) At(fmt::format("lexicon line \"{}\"", line), [&] { ParseLine(line, lexicon); });
  return lexicon;
}

}  // namespace quillory
