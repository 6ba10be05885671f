#include "levels/grid_rules.h"

#include <algorithm>
#include <set>

#include "levels/clue_text.h"
#include "levels/source_text.h"

namespace quillory {
namespace {

using SourceText::Refuse;

void CheckEveryRunIsOneWord(const GridDraft& grid) {
  std::set<std::string> seen;
  for (const WordRun& run : grid.matrix.Runs()) {
    const std::string answer = grid.matrix.WordAt(run);
    if (!seen.insert(answer).second) Refuse("square {}: {} is in the grid twice", run.start, answer);
    const auto clues = std::ranges::count(grid.words, answer, &DraftWord::answer);
    if (clues != 1) Refuse("square {}: {} has {} clues", run.start, answer, clues);
  }
}

void CheckArrow(const GridDraft& grid, const DraftWord& word) {
  const GridPosition square = word.ClueSquare();
  if (!grid.matrix.IsClue(square))
    Refuse("square {}: the arrow of {} starts here, in no clue square", square, word.answer);
  for (const DraftWord& other : grid.words)
    if (&other != &word && other.ClueSquare() == square && LeavesSideways(other.arrow) == LeavesSideways(word.arrow))
      Refuse("square {}: of {} and {}, exactly one arrow must leave sideways", square, word.answer, other.answer);
}

void CheckNoStemTwice(const GridDraft& grid) {
  for (auto word = grid.words.begin(); word != grid.words.end(); ++word)
    for (auto other = std::next(word); other != grid.words.end(); ++other)
      if (ClueText::ShareStem(word->answer, other->answer))
        Refuse("square {}: {} and {} share a stem", other->run.start, word->answer, other->answer);
}

void CheckClue(const GridDraft& grid, const DraftWord& word) {
  const GridPosition square = word.ClueSquare();
  if (word.clue.empty()) Refuse("square {}: the clue of {} is empty", square, word.answer);
  for (const ClueType::ReadingScreen& screen : ClueType::ReadingScreens)
    if (const double size = ClueText::ShownSize(word.clue, screen, grid.PlaceOf(word)); size < screen.smallestSize)
      Refuse("square {}: \"{}\" is read at {} px at {}, not {}", square, word.clue, size, screen.name,
             screen.smallestSize);
  if (ClueText::Mentions(word.clue, word.answer)) Refuse("square {}: \"{}\" contains its answer", square, word.clue);
}

void CheckEverySquareIsUsed(const GridDraft& grid) {
  std::vector<int> uses = grid.matrix.Coverage(grid.matrix.Runs());
  for (const DraftWord& word : grid.words) ++uses[grid.matrix.IndexOf(word.ClueSquare())];
  for (int index = 0; index < grid.matrix.Area(); ++index)
    if (uses[index] == 0)
      Refuse("square {}: it holds neither a clue nor a letter of a word", grid.matrix.SquareAt(index));
}

void CheckTwoLetterWords(const std::vector<WordRun>& runs) {
  if (HasFewTwoLetterWords(runs)) return;
  Refuse("square {}: more than a fifth of the words have two letters",
         std::ranges::find(runs, 2, &WordRun::length)->start);
}

}  // namespace

void CheckGridRules(const GridDraft& grid) {
  CheckEveryRunIsOneWord(grid);
  CheckNoStemTwice(grid);
  for (const DraftWord& word : grid.words) CheckArrow(grid, word);
  for (const DraftWord& word : grid.words) CheckClue(grid, word);
  if (const auto square = grid.matrix.FindCutOffLetter()) Refuse("square {}: it is cut off from the rest", *square);
  CheckTwoLetterWords(grid.matrix.Runs());
  CheckEverySquareIsUsed(grid);
}

bool HasFewTwoLetterWords(const std::vector<WordRun>& runs) {
  return 5 * std::ranges::count(runs, 2, &WordRun::length) <= std::ssize(runs);
}

}  // namespace quillory
