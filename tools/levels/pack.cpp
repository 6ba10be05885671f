/*
 * Checks a language's grids one by one and against each other, and turns them into the records of
 * the level format. CheckSeries is the common gate: ListFaults runs it with a Faults that
 * collects, PackLanguage with a default one before it encodes anything. The rules between grids
 * look backwards only, so the order of the grids matters: their index decides which rules apply
 * and which earlier grids count. The two Describe functions only measure and run no checks.
 */
#include "levels/pack.h"

#include <algorithm>
#include <map>
#include <set>

#include "levels/clue_text.h"
#include "levels/faults.h"
#include "levels/grid_rules.h"
#include "levels/source_text.h"

namespace quillory {
namespace {

using namespace SeriesRules;
using namespace SourceText;
using Grids = std::vector<GridDraft>;

// The tutorial has the player type the first word of the first grid.
void CheckTutorialGrid(const GridDraft& grid, Faults& faults) {
  if (grid.difficulty != GridDifficultyType::Tuto) faults.Add("the first grid must be of difficulty Tuto");
  // at() throws on a grid without words, where an index would read past the end.
  const WordRun& run = grid.words.at(0).run;
  for (int offset = 0; offset < run.length; ++offset)
    if (std::ranges::count(grid.givenLetters, run.SquareAt(offset)) > 0)
      faults.Add("square {}: the tutorial's word must have no given letter", run.SquareAt(offset));
}

void CheckCrossing(const LetterMatrix& matrix, Faults& faults) {
  if (matrix.CrossedPercent() < MinCrossedPercent)
    faults.Add("only {:.1f} % of the letters are crossed, not {} %", matrix.CrossedPercent(), MinCrossedPercent);
}

// A form of a word that the player met in the last grids would be a repeat, whether it is FRERE or FRERES.
void CheckAnswersHaveRested(const Grids& grids, int index, Faults& faults) {
  // The grid itself is left out, and max() keeps the start from going negative: grid 12 is held
  // against grids 2 to 11, grid 4 against 0 to 3.
  for (int earlier = std::max(0, index - RestingGrids); earlier < index; ++earlier)
    for (const DraftWord& word : grids[index].words)
      for (const DraftWord& before : grids[earlier].words)
        if (MustRest(word.answer, before.answer))
          faults.Add("square {}: {} was already in {}{}", word.run.start, word.answer, LanguageDraft::GridFile(earlier),
                     before.answer == word.answer ? "" : fmt::format(" as {}", before.answer));
}

void CheckGridInSeries(const Grids& grids, int index, Faults& faults) {
  CheckGridRules(grids[index], faults);
  if (index == 0) CheckTutorialGrid(grids[index], faults);
  // Indexes count from 0, so grids 0, 1 and 2 are exempt and grid 3 is the first that must be well
  // crossed.
  if (index >= WarmUpGrids) CheckCrossing(grids[index].matrix, faults);
  CheckAnswersHaveRested(grids, index, faults);
}

// A player who has met a clue may take it for the answer it had before, so among answers of one length it stays
// with one of them, in every grid of the language.
void CheckEachClueHasOneAnswer(const Grids& grids, Faults& faults) {
  // The answer is a view into the grids, which outlive the map.
  struct Use {
    std::string_view answer;
    int grid;
  };
  // With the length in the key, one clue may serve both a four-letter and a six-letter answer
  // without a fault.
  std::map<std::pair<std::string, std::size_t>, Use> uses;  // By the clue's text and the answer's length.
  for (int index = 0; index < std::ssize(grids); ++index)
    for (const DraftWord& word : grids[index].words) {
      // try_emplace leaves an existing entry alone, so the first use stays the reference: if grids
      // 5 and 7 both depart from the answer in grid 0, both are reported against grid 0.
      const auto [use, isNew] =
          uses.try_emplace({ClueText::Unhyphenated(word.clue), word.answer.size()}, Use{word.answer, index});
      if (isNew || use->second.answer == word.answer) continue;
      // The fault is placed under the later grid, and its message points back to the earlier one.
      faults.In(LanguageDraft::GridFile(index), [&] {
        faults.Add("square {}: \"{}\" clues {} here and {} in {}", word.ClueSquare(), word.clue, word.answer,
                   use->second.answer, LanguageDraft::GridFile(use->second.grid));
      });
    }
}

double AverageCrossedPercent(const Grids& grids) {
  // Signed, because with fewer grids than the warm-up the count is negative; the loop then does
  // not run and the average is 0.
  const int counted = static_cast<int>(grids.size()) - WarmUpGrids;
  double average = 0;
  // Each share is divided before it is added: with five grids, 80 % and 70 % in the last two give
  // 40 + 35 = 75.
  for (int i = 0; i < counted; ++i) average += grids[WarmUpGrids + i].matrix.CrossedPercent() / counted;
  return average;
}

void CheckSeries(const Grids& grids, Faults& faults) {
  // Nothing below has a meaning without grids, so this is then the only fault of the series.
  if (grids.empty()) return faults.Add("there is no grid");
  for (int index = 0; index < std::ssize(grids); ++index)
    faults.In(LanguageDraft::GridFile(index), [&] { CheckGridInSeries(grids, index, faults); });
  CheckEachClueHasOneAnswer(grids, faults);
  const double average = AverageCrossedPercent(grids);
  // The average is 0 when there are only warm-up grids, so without the size test a short series
  // would be faulted for it.
  if (std::ssize(grids) > WarmUpGrids && average < MinAverageCrossedPercent)
    faults.Add("on average only {:.1f} % of the letters are crossed, not {} %", average, MinAverageCrossedPercent);
}

// The definition is marked as not the first in just one case: its word shares the clue square with
// another and its arrow does not leave sideways.
Def ToDef(const GridDraft& grid, const DraftWord& word) {
  return {.position = word.ClueSquare(),
          .arrowType = word.arrow,
          .definition = ClueText::WithSoftHyphens(word.clue),
          .word = word.answer,
          .isFirstDefinition = LeavesSideways(word.arrow) || !grid.SharesSquare(word)};
}

// An empty answer in the notes means that the language names no such clue, which is no fault. Once
// an answer is named, it must be found.
OptionalFirstDashInfo FindFirstDash(const LanguageDraft& language) {
  const int index = language.notes.firstDashGrid;
  const std::string& answer = language.notes.firstDashAnswer;
  if (answer.empty()) return {};
  // The range is tested before the grid is indexed; an index past the last grid ends in the same
  // refusal as a missing word.
  const DraftWord* word = index < std::ssize(language.grids) ? language.grids[index].FindWord(answer) : nullptr;
  // Refuse throws, so below this `word` is not null.
  if (!word || !ClueText::HasBlank(word->clue))
    Refuse("{}: {} has no ___ clue for {}", LanguageDraft::NotesFile, LanguageDraft::GridFile(index), answer);
  return {.hasValue = true, .ConfigIndex = index, .def = ToDef(language.grids[index], *word)};
}

}  // namespace

// The longer of the two decides: lengths 3 and 4 are compared by stem, while two answers of 3
// letters never need rest, even when they are the same.
bool MustRest(std::string_view answer, std::string_view earlier) {
  return std::max(answer.size(), earlier.size()) >= RestingLength && ClueText::ShareStem(answer, earlier);
}

GridConfig ToConfig(const GridDraft& grid, std::string id) {
  GridConfig config{.ClasicGrid = true,
                    .GridId = std::move(id),
                    .GridDifficulty = grid.difficulty,
                    .GridType = GridType::SwedishGrid,
                    .width = grid.matrix.Width(),
                    .height = grid.matrix.Height(),
                    .arrows = {},
                    .letters = {}};
  // The definitions keep the order of the draft's words.
  for (const DraftWord& word : grid.words) config.arrows.push_back(ToDef(grid, word));
  for (const GridPosition square : grid.givenLetters)
    config.letters.push_back({square, static_cast<char16_t>(grid.matrix[square]), true});
  return config;
}

std::vector<std::string> ListFaults(const LanguageDraft& language) {
  Faults faults(Faults::Mode::ListAll);
  CheckSeries(language.grids, faults);
  // FindFirstDash refuses by throwing. Caught here, its message joins the list instead of ending
  // it.
  try {
    FindFirstDash(language);
  } catch (const std::exception& error) {
    faults.Add(error.what());
  }
  return faults.Listed();
}

GameConfigAsset PackLanguage(const LanguageDraft& language, std::string_view code) {
  Faults faults;
  CheckSeries(language.grids, faults);
  std::vector<GridConfig> configs;
  configs.reserve(language.grids.size());
  // The id takes the number of records made so far, so the code "fr" gives fr-000, fr-001 and so
  // on, in step with the grid's index.
  for (const GridDraft& grid : language.grids)
    configs.push_back(ToConfig(grid, fmt::format("{}-{:03}", code, configs.size())));

  GameConfigAsset asset;
  asset.GameConfigs.Serialize(configs);
  asset.LevelDesignVersion = language.notes.version;
  asset.firsOptionalFirstDashDefInfo = FindFirstDash(language);
  return asset;
}

// The crossed share leaves out the warm-up grids, as the check does, and so reads 0.0 when there
// are no others. The answers are counted over all grids.
std::string DescribeLanguage(const LanguageDraft& language) {
  std::vector<std::string> answers;
  for (const GridDraft& grid : language.grids)
    for (const DraftWord& word : grid.words) answers.push_back(word.answer);
  return fmt::format("{} grids, {:.1f} % crossed, {} answers of which {} distinct", language.grids.size(),
                     AverageCrossedPercent(language.grids), answers.size(),
                     std::set(answers.begin(), answers.end()).size());
}

std::string DescribeClueSizes(const LanguageDraft& language) {
  std::string text;
  for (const ClueType::ReadingScreen& screen : ClueType::ReadingScreens) {
    std::vector<double> sizes;
    for (const GridDraft& grid : language.grids)
      for (const DraftWord& word : grid.words)
        sizes.push_back(ClueText::ShownSize(word.clue, screen, grid.PlaceOf(word)));
    // Without words there is no smallest size and nothing to divide by, so the screen gets no
    // line.
    if (sizes.empty()) continue;
    // The smallest, the median and the search below all rely on this order.
    std::ranges::sort(sizes);
    // Counts the sizes strictly below the limit. For 9, 10, 12 and 14 with a limit of 10 that is
    // one, or 25.0 %; the median of an even number is the upper middle one, here 12.
    const auto below = std::ranges::lower_bound(sizes, screen.smallestSize) - sizes.begin();
    text += fmt::format("{}: smallest {:.1f} px, median {:.1f} px, {:.1f} % below {} px\n", screen.name, sizes.front(),
                        sizes[sizes.size() / 2], 100.0 * below / std::ssize(sizes), screen.smallestSize);
  }
  return text;
}

}  // namespace quillory
