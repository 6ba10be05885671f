#include "levels/compose/clue_picker.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "levels/clue_text.h"

namespace quillory {
namespace {

// By difficulty: what each step away from the plainest clue costs, and what an indirect clue does.
constexpr int RankCosts[] = {20, 8, 2, 0, -2};
constexpr int IndirectCosts[] = {0, 0, 25, -12, -30};
// By difficulty: the share of a grid's clues that take a moment's thought, beyond which another one costs more.
constexpr double IndirectShares[] = {0, 0, 1, 0.22, 0.36};
constexpr double PaceAhead = 1.6;
constexpr int OverShareCost = 60;
constexpr int BlankCost = 6;  // For each one already in the grid.
constexpr int LateBlankCost = 20;
constexpr int SeenClueCost = 20;
constexpr int JustSeenClueCost = 100;
constexpr int GiveawayCost = 300;
constexpr int Jitter = 10;

// Two-letter answers are left out: they are the little words that no clue can avoid.
int GiveawayCostOf(std::string_view clue, const GridDraft& grid) {
  const auto isGivenAway = [&](const DraftWord& word) {
    return word.run.length > 2 && ClueText::HintsAt(clue, word.answer);
  };
  return GiveawayCost * static_cast<int>(std::ranges::count_if(grid.words, isGivenAway));
}

bool IsIndirect(const Lexicon& lexicon, const DraftWord& word) {
  const auto& clues = lexicon.at(word.answer).clues;
  return std::ranges::any_of(clues, [&](const LexiconClue& clue) { return clue.isIndirect && clue.text == word.clue; });
}

}  // namespace

std::optional<int> CluePicker::WriteClues(GridDraft& grid) {
  int cost = 0;
  if (plan.blankClues == BlankClues::ExactlyOne) {
    const auto takesBlank = [&](DraftWord& word) { return word.run.length > 2 && WriteBestClue(grid, word, true); };
    const auto blank = std::ranges::find_if(grid.words, takesBlank);
    if (blank == grid.words.end()) return std::nullopt;
    // Its tutorial waits for the word to be selected, which may never happen if the crossings solve it first.
    cost = LateBlankCost * static_cast<int>(blank - grid.words.begin());
  }
  for (DraftWord& word : grid.words) {
    if (word.clue.empty() && !WriteBestClue(grid, word, false)) return std::nullopt;
    cost += GiveawayCostOf(word.clue, grid);
  }
  return cost;
}

bool CluePicker::WriteBestClue(GridDraft& grid, DraftWord& word, bool needsBlank) {
  const std::vector<LexiconClue>& clues = lexicon.at(word.answer).clues;
  int bestCost = std::numeric_limits<int>::max();
  std::string best;
  for (int rank = 0; rank < std::ssize(clues); ++rank) {
    const LexiconClue& clue = clues[rank];
    if (!IsUsable(clue, grid, word, needsBlank)) continue;
    const int cost =
        StyleCost(clue, rank, grid) + RepetitionCost(clue, word) + GiveawayCostOf(clue.text, grid) + dice.Below(Jitter);
    if (cost >= bestCost) continue;
    bestCost = cost;
    best = clue.text;
  }
  word.clue = best;
  return !best.empty();
}

bool CluePicker::IsUsable(const LexiconClue& clue, const GridDraft& grid, const DraftWord& word,
                          bool needsBlank) const {
  if (clue.isIndirect && plan.difficulty <= GridDifficultyType::Easy) return false;
  if (plan.blankClues != BlankClues::Allowed && ClueText::HasBlank(clue.text) != needsBlank) return false;
  return ClueText::IsReadable(clue.text, grid.PlaceOf(word)) && !ClueText::HintsAt(clue.text, word.answer) &&
         std::ranges::count(grid.words, clue.text, &DraftWord::clue) == 0;
}

int CluePicker::StyleCost(const LexiconClue& clue, int rank, const GridDraft& grid) const {
  const int difficulty = std::to_underlying(plan.difficulty);
  const auto blanks = static_cast<int>(std::ranges::count_if(grid.words, ClueText::HasBlank, &DraftWord::clue));
  return rank * RankCosts[difficulty] + (clue.isIndirect ? IndirectCost(grid) : 0) +
         (ClueText::HasBlank(clue.text) ? blanks * BlankCost : 0);
}

// Harder grids want some clues that take a moment's thought, but a grid of nothing else is a chore. They are spread
// over the grid, and run ahead of their share only where later words may have none.
int CluePicker::IndirectCost(const GridDraft& grid) const {
  const int difficulty = std::to_underlying(plan.difficulty);
  const double share = IndirectShares[difficulty];
  const auto clued = std::ranges::count_if(grid.words, [](const DraftWord& word) { return !word.clue.empty(); });
  const auto indirect = std::ranges::count_if(
      grid.words, [&](const DraftWord& word) { return !word.clue.empty() && IsIndirect(lexicon, word); });
  const bool isOverShare = static_cast<double>(indirect) >= share * static_cast<double>(std::ssize(grid.words)) ||
                           static_cast<double>(indirect) >= PaceAhead * share * static_cast<double>(clued + 1);
  return IndirectCosts[difficulty] + (isOverShare ? OverShareCost : 0);
}

int CluePicker::RepetitionCost(const LexiconClue& clue, const DraftWord& word) const {
  int cost = 0;
  for (const auto& sighting : history.Of(word.answer))
    if (sighting.clue == clue.text) cost += SeenClueCost + JustSeenClueCost / (plan.index - sighting.level);
  return cost;
}

}  // namespace quillory
