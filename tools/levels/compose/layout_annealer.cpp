#include "levels/compose/layout_annealer.h"

#include <algorithm>
#include <array>

#include "levels/compose/grid_layout.h"
#include "levels/compose/lexicon.h"
#include "levels/grid_rules.h"

namespace quillory {
namespace {

constexpr char Unknown = '?';
constexpr int LongWord = 7;
constexpr int StepsPerSquare = 300;
constexpr int CrossedPercentSlack = 3;

// All costs are on one scale, and were tuned by eye and by how often a layout can be filled.
constexpr int StartTolerance = 110;
constexpr int FaultCost = 110;
constexpr int MissingCrossingCost = 22;
constexpr int MissingLongWordCost = 45;
constexpr int ExcessLetterCost = 20;
constexpr int BackwardArrowCost = 60;
constexpr int LooseEndCost = 15;
constexpr int ClueClusterCost = 20;
// Short words are few and would come back all the time; very long ones rarely fit.
constexpr std::array<int, LongestAnswer + 1> LengthCosts = {0, 0, 26, 12, 4, 0, 0, 4, 4, 8, 20, 35};
// Every crossing divides the words that fit, so a word with many is what makes a fill fail.
constexpr std::array<int, LongestAnswer + 1> CrossingCosts = {100, 30, 0, 0, 0, 3, 12, 30, 60, 100, 150, 200};

int WordCost(const LetterMatrix& matrix, const GridLayout& layout, const WordRun& run) {
  if (run.length > LongestAnswer) return 2 * FaultCost;
  int crossings = 0;
  int looseEnds = 0;  // Two uncrossed letters in a row leave a stuck player with nothing to go on.
  bool wasCrossed = true;
  for (int offset = 0; offset < run.length; ++offset) {
    const bool isCrossed = layout.coverage[matrix.IndexOf(run.SquareAt(offset))] == 2;
    crossings += isCrossed;
    looseEnds += !isCrossed && !wasCrossed;
    wasCrossed = isCrossed;
  }
  return LengthCosts[run.length] + CrossingCosts[crossings] + looseEnds * LooseEndCost;
}

int TouchingClues(const LetterMatrix& matrix) {
  int pairs = 0;
  for (int y = 0; y < matrix.Height(); ++y)
    for (int x = 0; x < matrix.Width(); ++x)
      if (matrix.IsClue({x, y})) pairs += matrix.IsClue({x + 1, y}) + matrix.IsClue({x, y + 1});
  return pairs;
}

// In hundredths of a letter, so that the annealing has a slope to follow.
int MissingCrossings(const GridLayout& layout, const LevelPlan& plan) {
  const auto crossed = std::ranges::count(layout.coverage, 2);
  const auto letters = crossed + std::ranges::count(layout.coverage, 1);
  return std::max(0, static_cast<int>(letters * plan.crossedPercent - crossed * 100));
}

int MissingLongWords(const GridLayout& layout, const LevelPlan& plan) {
  const auto present = std::ranges::count_if(layout.runs, [](const WordRun& run) { return run.length >= LongWord; });
  return std::max(0, plan.longWords - static_cast<int>(present));
}

// A beginner has enough to learn with the four arrows that lead right and down.
int BackwardArrows(const GridLayout& layout) {
  return static_cast<int>(std::ranges::count(layout.words, GridArrowType::LeftDown, &DraftWord::arrow) +
                          std::ranges::count(layout.words, GridArrowType::UpRight, &DraftWord::arrow));
}

auto FindFirstWord(auto& words, const LevelPlan& plan) {
  return std::ranges::find_if(words, [&](const DraftWord& place) { return plan.SuitsFirstWord(place); });
}

int Faults(const GridLayout& layout, const LevelPlan& plan) {
  return layout.faults + (plan.IsTutorial() && FindFirstWord(layout.words, plan) == layout.words.end());
}

int LayoutCost(const LetterMatrix& matrix, const LevelPlan& plan) {
  const GridLayout layout(matrix);
  int cost = Faults(layout, plan) * FaultCost + TouchingClues(matrix) * ClueClusterCost +
             MissingCrossings(layout, plan) * MissingCrossingCost / 100 +
             MissingLongWords(layout, plan) * MissingLongWordCost;
  for (const WordRun& run : layout.runs)
    cost += WordCost(matrix, layout, run) + std::max(0, run.length - plan.comfortableLength) * ExcessLetterCost;
  if (plan.avoidsBackwardArrows) cost += BackwardArrows(layout) * BackwardArrowCost;
  return cost;
}

void Flip(LetterMatrix& matrix, GridPosition square) {
  if (matrix.Contains(square) && square != GridPosition{0, 0})
    matrix[square] = matrix.IsClue(square) ? Unknown : LetterMatrix::Clue;
}

// Adds or removes a clue square, or moves one by a step.
LetterMatrix Mutated(LetterMatrix matrix, SeededDice& dice) {
  const GridPosition square = matrix.SquareAt(dice.Below(matrix.Area()));
  const GridPosition neighbour = square + GridPosition{dice.Below(3) - 1, dice.Below(3) - 1};
  if (matrix.IsClue(square) != matrix.IsClue(neighbour)) Flip(matrix, neighbour);
  Flip(matrix, square);
  return matrix;
}

// The classic border, clues and letters in turn, is a good place to start from.
LetterMatrix StartingPattern(const LevelPlan& plan) {
  LetterMatrix matrix(plan.width, plan.height, Unknown);
  for (int x = 0; x < plan.width; x += 2) matrix[{x, 0}] = LetterMatrix::Clue;
  for (int y = 0; y < plan.height; y += 2) matrix[{0, y}] = LetterMatrix::Clue;
  return matrix;
}

LetterMatrix Anneal(const LevelPlan& plan, SeededDice& dice) {
  LetterMatrix matrix = StartingPattern(plan);
  int cost = LayoutCost(matrix, plan);
  const int steps = StepsPerSquare * matrix.Area();
  for (int stepsLeft = steps; stepsLeft > 0; --stepsLeft) {
    LetterMatrix candidate = Mutated(matrix, dice);
    const int candidateCost = LayoutCost(candidate, plan);
    if (candidateCost > cost + dice.Below(1 + StartTolerance * stepsLeft / steps)) continue;
    matrix = std::move(candidate);
    cost = candidateCost;
  }
  return matrix;
}

bool IsProper(const LetterMatrix& matrix, const GridLayout& layout, const LevelPlan& plan) {
  return Faults(layout, plan) == 0 && matrix.CrossedPercent() >= plan.crossedPercent - CrossedPercentSlack &&
         HasFewTwoLetterWords(layout.runs) && MissingLongWords(layout, plan) <= 1 &&
         std::ranges::max(layout.runs, {}, &WordRun::length).length <= LongestAnswer && !matrix.FindCutOffLetter();
}

void LeadWithFirstWord(std::vector<DraftWord>& words, const LevelPlan& plan) {
  const auto first = FindFirstWord(words, plan);
  first->answer = plan.firstWord;
  std::rotate(words.begin(), first, first + 1);
}

}  // namespace

std::optional<GridDraft> AnnealLayout(const LevelPlan& plan, SeededDice& dice) {
  const LetterMatrix matrix = Anneal(plan, dice);
  GridLayout layout(matrix);
  if (!IsProper(matrix, layout, plan)) return std::nullopt;
  std::ranges::sort(layout.words, {}, [&](const DraftWord& word) {
    return std::pair(matrix.IndexOf(word.ClueSquare()), !LeavesSideways(word.arrow));
  });
  if (plan.IsTutorial()) LeadWithFirstWord(layout.words, plan);
  return GridDraft{.difficulty = plan.difficulty, .matrix = matrix, .words = std::move(layout.words)};
}

}  // namespace quillory
