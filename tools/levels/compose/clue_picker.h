#pragma once

#include <optional>

#include "levels/compose/level_plan.h"
#include "levels/compose/lexicon.h"
#include "levels/compose/seeded_dice.h"
#include "levels/compose/series_history.h"

namespace quillory {

// Gives every answer of a filled grid the clue that suits its square and its level best.
class CluePicker {
 public:
  CluePicker(const Lexicon& lexicon, const SeriesHistory& history, const LevelPlan& plan, SeededDice& dice)
      : lexicon(lexicon), history(history), plan(plan), dice(dice) {}

  // The cost of the compromises made, on the scale of the word costs; none when some answer has no usable clue.
  std::optional<int> WriteClues(GridDraft& grid);

 private:
  bool WriteBestClue(GridDraft& grid, DraftWord& word, bool needsBlank);
  bool IsUsable(const LexiconClue& clue, const GridDraft& grid, const DraftWord& word, bool needsBlank) const;
  int StyleCost(const LexiconClue& clue, int rank, const GridDraft& grid) const;
  int IndirectCost(const GridDraft& grid) const;
  int RepetitionCost(const LexiconClue& clue, const DraftWord& word) const;

  const Lexicon& lexicon;
  const SeriesHistory& history;
  const LevelPlan& plan;
  SeededDice& dice;
};

}  // namespace quillory
