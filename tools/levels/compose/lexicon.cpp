/*
 * Reads a lexicon from text, one answer a line followed by its tier and its clues, and checks it
 * line by line and then as a whole. Problems go through a Faults object; linting uses one in
 * ListAll mode and returns its list. Clues that give their answer away do not count as faults in
 * parsing: LintLexicon reports them, and WithoutGiveaways removes them.
 */
#include "levels/compose/lexicon.h"

#include <algorithm>
#include <span>
#include <utility>

#include "levels/clue_text.h"
#include "levels/faults.h"
#include "levels/source_text.h"

namespace quillory {
namespace {

using namespace SourceText;

// Plain A to Z only, so an accented letter is refused. The upper limit matters elsewhere too: the
// layout costs are tables indexed by word length up to LongestAnswer.
bool IsAnswer(std::string_view text) {
  const auto isCapital = [](char letter) { return letter >= 'A' && letter <= 'Z'; };
  return text.size() >= 2 && text.size() <= LongestAnswer && std::ranges::all_of(text, isCapital);
}

LexiconClue ParseClue(std::string_view text, Faults& faults) {
  // The marker is cut off, so "* Some clue" is stored as "Some clue" and flagged as indirect.
  const bool isIndirect = text.starts_with("* ");
  LexiconClue clue{std::string(text.substr(isIndirect ? 2 : 0)), isIndirect};
  if (const std::string fault = ClueText::StraightQuoteIn(clue.text); !fault.empty())
    faults.Add("\"{}\" has {}", clue.text, fault);
  return clue;
}

void ParseLine(std::string_view line, Lexicon& lexicon, Faults& faults) {
  // TakeWord moves the line past what it returns, so the order of the calls is the format: answer,
  // tier, then clues separated by bars.
  const std::string_view answer = TakeWord(line);
  if (!IsAnswer(answer)) Refuse("an answer is 2 to {} letters from A to Z", LongestAnswer);

  LexiconEntry entry{ParseNumber(TakeWord(line)), {}};
  if (entry.tier < 1 || entry.tier > 3) Refuse("the tier is 1, 2 or 3");
  for (const std::string_view clue : Split(line, '|')) entry.clues.push_back(ParseClue(clue, faults));
  // emplace never overwrites, so a second listing cannot replace the first.
  if (!lexicon.emplace(answer, std::move(entry)).second) Refuse("the answer is listed twice");
}

// The grids may clue an answer by any of its clues, and a clue of two answers of one length would fit either.
void CheckEachClueHasOneAnswer(const Lexicon& lexicon, Faults& faults) {
  // The views point at the lexicon's own keys, which stay put as long as the lexicon is unchanged.
  std::map<std::pair<std::string, std::size_t>, std::string_view> answers;  // By the clue's text and length.
  for (const auto& [answer, entry] : lexicon)
    for (const LexiconClue& clue : entry.clues) {
      const auto [found, isNew] = answers.try_emplace({ClueText::Unhyphenated(clue.text), answer.size()}, answer);
      // The first answer to use a clue stays in the map. The same clue repeated under one answer
      // is no conflict.
      if (!isNew && found->second != answer)
        faults.Add("the clue \"{}\" serves both {} and {}: give one of them another", clue.text, found->second, answer);
    }
}

}  // namespace

Lexicon ParseLexicon(std::string_view text, Faults& faults) {
  Lexicon lexicon;
  for (const std::string_view line : Split(text, '\n')) {
    if (!line.starts_with('#'))
      faults.In(fmt::format("line {} \"{}\"", LineNumberOf(text, line), line),
                [&] { ParseLine(line, lexicon, faults); });
  }
  // Comes after all lines, since a clash can involve any two answers.
  faults.In("lexicon", [&] { CheckEachClueHasOneAnswer(lexicon, faults); });
  return lexicon;
}

Lexicon ParseLexicon(std::string_view text) {
  Faults faults;
  return ParseLexicon(text, faults);
}

std::vector<std::string> LintLexicon(std::string_view text) {
  Faults faults(Faults::Mode::ListAll);
  for (const auto& [answer, entry] : ParseLexicon(text, faults))
    for (const LexiconClue& clue : entry.clues)
      if (const std::string giveaway = ClueText::GivenAwayBy(clue.text, answer); !giveaway.empty())
        faults.Add("{}: \"{}\" gives it away with {}", answer, clue.text, giveaway);
  return faults.Listed();
}

Lexicon WithoutGiveaways(Lexicon lexicon) {
  // An answer that loses all its clues keeps its entry, with an empty list.
  for (auto& [answer, entry] : lexicon)
    std::erase_if(entry.clues, [&](const LexiconClue& clue) { return ClueText::HintsAt(clue.text, answer); });
  return lexicon;
}

}  // namespace quillory
