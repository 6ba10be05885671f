/*
 * Works out what a level should be like from its index alone, using fixed tables and thresholds
 * and keeping no state. The difficulty is looked up first, because the size and the number of
 * given letters depend on it. The first word is left empty for the caller to fill in.
 */
#include "levels/compose/level_plan.h"

#include <algorithm>
#include <string_view>

#include "levels/pack.h"

namespace quillory {
namespace {

constexpr int FirstDashLevel = 4;

// One letter a level: the climb is broken by an easier grid after each effort. The last line repeats.
constexpr std::string_view DifficultyLetters = "TENMH";
// Each row stands for ten levels, and DifficultyOf counts on the last one having ten letters.
constexpr std::string_view Rhythm =
    "TEEEENEENE"
    "NNEMNENMNE"
    "NMNHENMNMH"
    "ENMMNHNMEH"
    "MNMHENMHNM"
    "HNMMHEMNHM"
    "NHMHNMHEMH";

struct GridSize {
  int fromLevel;
  int width;
  int height;
};

// Must stay sorted by level and start at 0, because SizeOf finds its entry by counting.
constexpr GridSize Sizes[] = {{0, 5, 6},  {1, 6, 7},   {4, 6, 8},   {6, 7, 8},   {9, 7, 9},
                              {14, 8, 9}, {19, 8, 10}, {27, 8, 11}, {35, 9, 11}, {45, 9, 12}};

GridDifficultyType DifficultyOf(int index) {
  // The 70 letters make the last line start at 60, so level 73 reads letter 63, an H.
  const int lastLine = static_cast<int>(Rhythm.size()) - 10;
  const char letter = Rhythm[index < lastLine ? index : lastLine + index % 10];
  // The position in DifficultyLetters becomes the enum's value, so the two must keep the same
  // order.
  return static_cast<GridDifficultyType>(DifficultyLetters.find(letter));
}

GridSize SizeOf(int index, GridDifficultyType difficulty) {
  // Index 7 has four entries at or below it, so step 3 applies: 7 by 8.
  auto step = std::ranges::count_if(Sizes, [&](const GridSize& size) { return size.fromLevel <= index; }) - 1;
  // Once the grids are large, an easy one is a breather in size too.
  if (index >= 20 && difficulty == GridDifficultyType::Easy) step -= 2;
  // From level 20 on the step is at least 6, so going back 2 stays within the table. Level 24, an
  // easy one, gets 7 by 9 instead of 8 by 10.
  return Sizes[step];
}

// Much of a small grid is border, where letters cannot cross.
int CrossedPercentOf(int index) {
  if (index < SeriesRules::WarmUpGrids) return index == 0 ? 60 : 68;
  return index < 12 ? 77 : 80;
}

int GivenLettersOf(int index, GridDifficultyType difficulty) {
  if (index < 6) return 4;
  if (index < 12) return 3;
  return index < 25 && difficulty == GridDifficultyType::Easy ? 2 : 0;
}

BlankClues BlankCluesOf(int index) {
  if (index < FirstDashLevel) return BlankClues::None;
  return index == FirstDashLevel ? BlankClues::ExactlyOne : BlankClues::Allowed;
}

}  // namespace

bool LevelPlan::SuitsFirstWord(const DraftWord& place) const {
  const int length = firstWord.empty() ? 4 : static_cast<int>(firstWord.size());
  return place.run.length == length && place.arrow == GridArrowType::Right && place.run.start.y <= 2;
}

LevelPlan PlanLevel(int index) {
  const GridDifficultyType difficulty = DifficultyOf(index);
  const GridSize size = SizeOf(index, difficulty);
  // The divisions round down: an 8 by 10 grid asks for (80 - 30) / 24 = 2 long words, and level 12
  // is comfortable up to 5 + 2 = 7 letters.
  return {.index = index,
          .width = size.width,
          .height = size.height,
          .difficulty = difficulty,
          .crossedPercent = CrossedPercentOf(index),
          .comfortableLength = 5 + index / 5,
          .longWords = std::max(0, (size.width * size.height - 30) / 24),
          .givenLetters = GivenLettersOf(index, difficulty),
          .avoidsBackwardArrows = index < 7,
          .blankClues = BlankCluesOf(index)};
}

}  // namespace quillory
