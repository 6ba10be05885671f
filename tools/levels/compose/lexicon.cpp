#include "levels/compose/lexicon.h"

#include <algorithm>
#include <span>
#include <utility>

#include "levels/clue_text.h"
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

// The grids may clue an answer by any of its clues, and a clue of two answers of one length would fit either.
void CheckEachClueHasOneAnswer(const Lexicon& lexicon) {
  std::map<std::pair<std::string, std::size_t>, std::string_view> answers;  // By the clue's text and length.
  for (const auto& [answer, entry] : lexicon)
    for (const LexiconClue& clue : entry.clues) {
      const auto [found, isNew] = answers.try_emplace({ClueText::Unhyphenated(clue.text), answer.size()}, answer);
      if (!isNew && found->second != answer)
        Refuse("the clue \"{}\" serves both {} and {}: give one of them another", clue.text, found->second, answer);
    }
}

}  // namespace

Lexicon ParseLexicon(std::string_view text) {
  Lexicon lexicon;
  for (const std::string_view line : Split(text, '\n'))
    if (!line.starts_with('#')) At(fmt::format("lexicon line \"{}\"", line), [&] { ParseLine(line, lexicon); });
  At("lexicon", [&] { CheckEachClueHasOneAnswer(lexicon); });
  return lexicon;
}

}  // namespace quillory
