/*
 * Composes a series of grids from a lexicon, one level after another. For each level, parallel
 * attempts each anneal a layout, fill it and write its clues, and the cheapest of the resulting
 * candidates gets its given letters. The chosen grid is then recorded in a history that the word
 * bank and clue picker of later levels read, so levels have to be composed in order. One seeded
 * dice drives everything: it hands a seed to each attempt and places the given letters, so adding
 * or moving a draw changes all that follows.
 */
#include "levels/compose/composer.h"

#include <algorithm>
#include <thread>

#include "levels/clue_text.h"
#include "levels/compose/clue_picker.h"
#include "levels/compose/grid_filler.h"
#include "levels/compose/layout_annealer.h"
#include "levels/source_text.h"

namespace quillory {
namespace {

// Counted in steps of AttemptsAtOnce, so a level gets at most 250 batches of 12.
constexpr int MaxAttempts = 3000;
// Attempts run side by side, each with dice of its own, and are taken in their order: the grids do not depend on how
// many cores the machine has.
constexpr int AttemptsAtOnce = 12;
// Upper bound for the seeds drawn for attempts; 2^30 still fits in an int.
constexpr int Lots = 1 << 30;

// The cost adds up the answers and the clues, and lower is better.
struct Candidate {
  GridDraft grid;
  int cost;
};

// Small grids are quick to make and are a player's first impression, so they are chosen among more.
int CandidatesWanted(const LevelPlan& plan) { return plan.index < 6 ? 24 : 4; }

// A run is one square wide, so testing the box between its first and last squares is exact.
bool PassesThrough(const DraftWord& word, GridPosition square) {
  const GridPosition last = word.run.SquareAt(word.run.length - 1);
  return square.x >= word.run.start.x && square.x <= last.x && square.y >= word.run.start.y && square.y <= last.y;
}

// A word gets one given letter at most. Those that a tutorial is about, and the two-letter ones, get none.
bool MayBeGiven(const GridDraft& grid, GridPosition square, const LevelPlan& plan) {
  // Either word through a square can object, so a crossing needs the consent of both.
  const auto objects = [&](const DraftWord& word) {
    // The tutorial's word is recognised by its address, which works because AnnealLayout puts it
    // first and the words are taken by reference here.
    const bool isTaught = plan.IsTutorial() ? &word == &grid.words.front() : ClueText::HasBlank(word.clue);
    const bool hasOne =
        std::ranges::any_of(grid.givenLetters, [&](GridPosition given) { return PassesThrough(word, given); });
    return PassesThrough(word, square) && (isTaught || hasOne || word.run.length == 2);
  };
  return grid.matrix.IsLetter(square) && std::ranges::none_of(grid.words, objects);
}

// Draws as many squares as the grid has, at most, so a grid with few eligible squares ends up with
// fewer letters than planned instead of looping forever. A square drawn twice is turned down,
// since its word already has a letter.
void GiveLetters(GridDraft& grid, const LevelPlan& plan, SeededDice& dice) {
  for (int tries = grid.matrix.Area(); tries > 0 && std::ssize(grid.givenLetters) < plan.givenLetters; --tries) {
    const GridPosition square = grid.matrix.SquareAt(dice.Below(grid.matrix.Area()));
    if (MayBeGiven(grid, square, plan)) grid.givenLetters.push_back(square);
  }
}

class SeriesComposer {
 public:
  // A clue that gives its answer away is never used.
  SeriesComposer(const Lexicon& lexicon, int seed) : lexicon(WithoutGiveaways(lexicon)), dice(seed) {}

  GridDraft ComposeNext(const LevelPlan& plan) {
    // Must be set before the attempts start, because their threads read it without a lock.
    resting = FindRestingAnswers(lexicon, history, plan);
    const std::vector<Candidate> candidates = GatherCandidates(plan);
    if (candidates.empty()) SourceText::Refuse("the lexicon has too few words to fill grid {}", plan.index);
    // On equal costs the earliest candidate wins, which keeps the choice repeatable.
    GridDraft grid = std::ranges::min(candidates, {}, &Candidate::cost).grid;
    GiveLetters(grid, plan, dice);
    history.Record(plan.index, grid);
    return grid;
  }

 private:
  std::vector<Candidate> GatherCandidates(const LevelPlan& plan) {
    std::vector<Candidate> candidates;
    // A batch is finished even when fewer candidates are needed, and the surplus is dropped in
    // attempt order. Which thread ends first therefore has no influence on the result.
    for (int attempt = 0; attempt < MaxAttempts && std::ssize(candidates) < CandidatesWanted(plan);
         attempt += AttemptsAtOnce)
      for (auto& candidate : AttemptSideBySide(plan))
        if (candidate && std::ssize(candidates) < CandidatesWanted(plan)) candidates.push_back(std::move(*candidate));
    return candidates;
  }

  std::vector<std::optional<Candidate>> AttemptSideBySide(const LevelPlan& plan) {
    // Sized once and never resized while threads run: each writes to its own element, so no lock
    // is needed. An attempt that fails leaves its element empty.
    std::vector<std::optional<Candidate>> candidates(AttemptsAtOnce);
    std::vector<std::jthread> attempts;
    attempts.reserve(candidates.size());
    // The seeds are drawn in the capture, on this thread and in order, so the workers never touch
    // the shared dice.
    for (auto& candidate : candidates)
      attempts.emplace_back([this, &plan, &candidate, seed = static_cast<unsigned>(dice.Below(Lots))] {
        SeededDice attemptDice(seed);
        if (auto layout = AnnealLayout(plan, attemptDice)) candidate = Complete(std::move(*layout), plan, attemptDice);
      });
    attempts.clear();  // Each has written its candidate once this returns.
    return candidates;
  }

  // Runs in several threads at once, so it may only read the members; the dice it uses belongs to
  // the attempt.
  std::optional<Candidate> Complete(GridDraft grid, const LevelPlan& plan, SeededDice& attemptDice) const {
    // The filler keeps pointers into this bank, which must outlive it.
    const WordBank bank = StockWordBank(lexicon, history, resting, plan, attemptDice);
    GridFiller filler(grid, bank);
    if (!filler.Fill()) return std::nullopt;
    filler.Polish();
    // The answers have to be in the grid before clues can be picked for them.
    filler.WriteInto(grid);
    const auto clueCost = CluePicker(lexicon, history, plan, attemptDice).WriteClues(grid);
    if (!clueCost) return std::nullopt;
    return Candidate{std::move(grid), filler.Cost() + *clueCost};
  }

  const Lexicon lexicon;
  SeededDice dice;
  SeriesHistory history;
  RestingAnswers resting;  // Of the level being composed.
};

}  // namespace

LanguageDraft ComposeLanguage(const Lexicon& lexicon, DesignNotes notes) {
  // An empty first word is allowed and leaves the tutorial free to teach any word of four letters.
  if (!notes.firstWord.empty() && !lexicon.contains(notes.firstWord))
    SourceText::Refuse("the first word, {}, is not in the lexicon", notes.firstWord);
  notes.firstDashAnswer.clear();
  LanguageDraft language{notes, {}};
  SeriesComposer composer(lexicon, notes.seed);
  for (int index = 0; index < notes.count; ++index) {
    LevelPlan plan = PlanLevel(index);
    if (plan.IsTutorial()) plan.firstWord = notes.firstWord;
    // The reference holds for this pass only, as the next emplace_back may move the grids.
    const GridDraft& grid = language.grids.emplace_back(composer.ComposeNext(plan));
    // PlanLevel asks for ExactlyOne at a single index, so the notes below are written at most
    // once.
    if (plan.blankClues != BlankClues::ExactlyOne) continue;
    language.notes.firstDashGrid = index;
    language.notes.firstDashAnswer = std::ranges::find_if(grid.words, ClueText::HasBlank, &DraftWord::clue)->answer;
  }
  return language;
}

}  // namespace quillory
