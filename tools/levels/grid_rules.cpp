/*
 * Checks a parsed grid against the rules of an arrow-word and hands each breach to Faults.
 * CheckGridRules runs the checks one after another over the same unchanged grid. Whether a breach
 * ends the run or joins a list is decided by the mode of the Faults object, so the checks are
 * written to carry on after adding one. In the mode that stops, their order decides which fault is
 * reported.
 */
#include "levels/grid_rules.h"

#include <algorithm>
#include <set>

#include "levels/clue_text.h"
#include "levels/source_text.h"

namespace quillory {
namespace {

// Works from the matrix towards the clues, which catches a run that nobody clued. Clues are
// counted by answer: if a word stands twice with a single clue, its first run passes and its
// second is reported as a repeat.
void CheckEveryRunIsOneWord(const GridDraft& grid, Faults& faults) {
  std::set<std::string> seen;
  for (const WordRun& run : grid.matrix.Runs()) {
    const std::string answer = grid.matrix.WordAt(run);
    if (!seen.insert(answer).second) faults.Add("square {}: {} is in the grid twice", run.start, answer);
    const auto clues = std::ranges::count(grid.words, answer, &DraftWord::answer);
    if (clues != 1) faults.Add("square {}: {} has {} clues", run.start, answer, clues);
  }
}

// Compares words by address, so `word` must be an element of grid.words and not a copy. A clash is
// found once from each of its two words. As a square has room for one sideways arrow and one
// other, a third clue in it must clash.
void CheckArrow(const GridDraft& grid, const DraftWord& word, Faults& faults) {
  const GridPosition square = word.ClueSquare();
  if (!grid.matrix.IsClue(square))
    faults.Add("square {}: the arrow of {} starts here, in no clue square", square, word.answer);
  for (const DraftWord& other : grid.words)
    if (&other != &word && other.ClueSquare() == square && LeavesSideways(other.arrow) == LeavesSideways(word.arrow))
      faults.Add("square {}: of {} and {}, exactly one arrow must leave sideways", square, word.answer, other.answer);
}

void CheckNoStemTwice(const GridDraft& grid, Faults& faults) {
  // The inner loop starts after the outer word, so each pair is compared once and the fault is
  // placed at the later word.
  for (auto word = grid.words.begin(); word != grid.words.end(); ++word)
    for (auto other = std::next(word); other != grid.words.end(); ++other)
      if (ClueText::ShareStem(word->answer, other->answer))
        faults.Add("square {}: {} and {} share a stem", other->run.start, word->answer, other->answer);
}

void CheckClue(const GridDraft& grid, const DraftWord& word, Faults& faults) {
  const GridPosition square = word.ClueSquare();
  // Nothing further can be said of an empty clue, so the remaining checks are skipped.
  if (word.clue.empty()) return faults.Add("square {}: the clue of {} is empty", square, word.answer);
  if (const std::string fault = ClueText::StraightQuoteIn(word.clue); !fault.empty())
    faults.Add("square {}, line {}: \"{}\" has {}", square, word.line, word.clue, fault);
  // Each screen has its own smallest size, so one clue may be reported for several of them.
  // PlaceOf matters here, as a shared square leaves a clue less room.
  for (const ClueType::ReadingScreen& screen : ClueType::ReadingScreens)
    if (const double size = ClueText::ShownSize(word.clue, screen, grid.PlaceOf(word)); size < screen.smallestSize)
      faults.Add("square {}: \"{}\" is read at {} px at {}, not {}", square, word.clue, size, screen.name,
                 screen.smallestSize);
  if (ClueText::Mentions(word.clue, word.answer))
    faults.Add("square {}: \"{}\" contains its answer", square, word.clue);
  else if (const std::string giveaway = ClueText::GivenAwayBy(word.clue, word.answer); !giveaway.empty())
    faults.Add("square {}: \"{}\" gives {} away with {}", square, word.clue, word.answer, giveaway);
}

// Adds up the words through each square and the clues that start in it. A zero is therefore either
// a clue square without a clue or a letter that belongs to no run of two or more.
void CheckEverySquareIsUsed(const GridDraft& grid, Faults& faults) {
  std::vector<int> uses = grid.matrix.Coverage(grid.matrix.Runs());
  for (const DraftWord& word : grid.words) ++uses[grid.matrix.IndexOf(word.ClueSquare())];
  for (int index = 0; index < grid.matrix.Area(); ++index)
    if (uses[index] == 0)
      faults.Add("square {}: it holds neither a clue nor a letter of a word", grid.matrix.SquareAt(index));
}

void CheckTwoLetterWords(const std::vector<WordRun>& runs, Faults& faults) {
  if (HasFewTwoLetterWords(runs)) return;
  // The search cannot come back empty: more than a fifth of the runs being short means that there
  // is at least one.
  faults.Add("square {}: more than a fifth of the words have two letters",
             std::ranges::find(runs, 2, &WordRun::length)->start);
}

}  // namespace

void CheckGridRules(const GridDraft& grid, Faults& faults) {
  CheckEveryRunIsOneWord(grid, faults);
  CheckNoStemTwice(grid, faults);
  for (const DraftWord& word : grid.words) CheckArrow(grid, word, faults);
  for (const DraftWord& word : grid.words) CheckClue(grid, word, faults);
  if (const auto square = grid.matrix.FindCutOffLetter()) faults.Add("square {}: it is cut off from the rest", *square);
  CheckTwoLetterWords(grid.matrix.Runs(), faults);
  CheckEverySquareIsUsed(grid, faults);
}

bool HasFewTwoLetterWords(const std::vector<WordRun>& runs) {
  // Multiplying keeps the comparison in whole numbers. Of 10 words, 2 may be short, as 10 <= 10,
  // but not 3, as 15 > 10; no words at all also pass.
  return 5 * std::ranges::count(runs, 2, &WordRun::length) <= std::ssize(runs);
}

}  // namespace quillory
