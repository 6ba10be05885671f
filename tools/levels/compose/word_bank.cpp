/*
 * Turns the lexicon into shelves of usable answers for one level, one shelf per length. CostOf
 * prices each answer from its tier and its past sightings, or rejects it when it rests or cannot
 * be clued, and SortAndIndex then orders each shelf by price. Bit i of a Selection stands for
 * words[i], so selections of one shelf can be intersected, and reordering its words afterwards
 * would make the index wrong.
 */
#include "levels/compose/word_bank.h"

#include <algorithm>
#include <optional>
#include <tuple>
#include <utility>

#include "levels/clue_text.h"
#include "levels/pack.h"

namespace quillory {
namespace {

constexpr int Barred = -1;
// By difficulty, then by tier.
constexpr int TierCosts[5][3] = {{0, 150, Barred}, {0, 20, Barred}, {0, 0, 40}, {10, 0, 10}, {25, 8, 0}};
constexpr int ReuseCost = 12;
constexpr int RepeatedClueCost = 12;
constexpr int JustSeenCost = 90;
constexpr int Jitter = 6;
constexpr int Lots = 1 << 20;

// A word may share its clue square, so one of its plain clues must be readable in half of one; and one with a blank
// will not do before blanks have been explained.
bool CanBeClued(const LexiconEntry& entry, const LevelPlan& plan) {
  return std::ranges::any_of(entry.clues, [&](const LexiconClue& clue) {
    return !clue.isIndirect && (plan.blankClues == BlankClues::Allowed || !ClueText::HasBlank(clue.text)) &&
           ClueText::Fits(clue.text, true, {plan.width, plan.height});
  });
}

// Gives nullopt for an answer that the level cannot use. With a tier cost of 0 and two clues, an
// answer met twice, the last time three levels ago, costs 2 * 12 + 1 * 12 + 90 / 3 = 66, since a
// third use must repeat a clue.
std::optional<int> CostOf(const std::string& answer, const LexiconEntry& entry, const SeriesHistory& history,
                          const RestingAnswers& resting, const LevelPlan& plan) {
  const int tierCost = TierCosts[std::to_underlying(plan.difficulty)][entry.tier - 1];
  if (tierCost == Barred || resting.contains(answer) || !CanBeClued(entry, plan)) return std::nullopt;
  const auto& sightings = history.Of(answer);
  if (sightings.empty()) return tierCost;

  // The history must end before this level: a sighting at plan.index itself would make this zero,
  // and it is a divisor below.
  const int levelsAgo = plan.index - sightings.back().level;
  const int uses = static_cast<int>(sightings.size());
  const int repeatedClues = std::max(0, uses + 1 - static_cast<int>(entry.clues.size()));
  return tierCost + uses * ReuseCost + repeatedClues * RepeatedClueCost + JustSeenCost / levelsAgo;
}

void SortAndIndex(WordShelf& shelf, int length) {
  std::ranges::sort(shelf.words, {},
                    [](const WordShelf::Word& word) { return std::tie(word.cost, word.lot, word.answer); });
  // Cutting after the sort drops the dearest words. The bits are set last because they name final
  // positions.
  shelf.words.resize(std::min(shelf.words.size(), WordShelf::Capacity));
  shelf.withLetterAt.resize(length);
  for (std::size_t index = 0; index < shelf.words.size(); ++index)
    for (int offset = 0; offset < length; ++offset)
      shelf.withLetterAt[offset][shelf.words[index].answer[offset] - 'A'].set(index);
}

}  // namespace

WordShelf::Selection WordShelf::StartingWith(std::string_view letters) const {
  Selection selection;
  for (std::size_t index = 0; index < words.size(); ++index)
    selection[index] = words[index].answer.starts_with(letters);
  return selection;
}

WordShelf::Selection WordShelf::CheaperThan(int cost) const {
  const auto count = std::ranges::lower_bound(words, cost, {}, &Word::cost) - words.begin();
  // The cheaper words are a prefix of the sorted shelf. For three of them the shift is 1021, which
  // leaves bits 0 to 2; for none it is 1024, which clears the set.
  return ~Selection() >> (Capacity - count);
}

RestingAnswers FindRestingAnswers(const Lexicon& lexicon, const SeriesHistory& history, const LevelPlan& plan) {
  const std::vector<std::string_view> recent = history.AnswersSince(plan.index - SeriesRules::RestingGrids);
  RestingAnswers resting;
  for (const auto& [answer, entry] : lexicon)
    if (std::ranges::any_of(recent, [&](std::string_view earlier) { return MustRest(answer, earlier); }))
      resting.insert(answer);
  return resting;
}

WordBank StockWordBank(const Lexicon& lexicon, const SeriesHistory& history, const RestingAnswers& resting,
                       const LevelPlan& plan, SeededDice& dice) {
  WordBank bank(LongestAnswer + 1);
  // The map iterates in sorted order and braces evaluate from left to right, so a seed gives an
  // answer the same jitter and lot each time. A rejected answer draws nothing.
  for (const auto& [answer, entry] : lexicon)
    if (const auto cost = CostOf(answer, entry, history, resting, plan))
      bank[answer.size()].words.push_back({answer, *cost + dice.Below(Jitter), dice.Below(Lots)});
  for (int length = 0; length <= LongestAnswer; ++length) SortAndIndex(bank[length], length);
  return bank;
}

}  // namespace quillory
