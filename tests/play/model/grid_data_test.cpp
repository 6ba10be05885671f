/*
 * Tests the grid model directly, without a screen, on two words that cross: CAT runs right from
 * (1, 1) and COW runs down from the same C. Tests set letters or mark words as failed or solved,
 * then ask for the next square, the next word or the hint that play would use. Bad input is either
 * logged and ignored or, when a grid is built, refused with an exception.
 */
#include "play/model/grid_data.h"

#include "support/driver.h"
#include "support/levels.h"

namespace quillory {
namespace {

// Both constants are positions in Words(), which keeps the order of the configuration.
constexpr int Cat = 0;
constexpr int Cow = 1;

class GridModel : public testing::Test {
 protected:
  Driver game;
  // The configuration comes before the grid because the grid is built from it.
  GridConfig config = TestLevels::Parse(TestLevels::CatAndCow);
  GridData grid{config};
};

TEST_F(GridModel, SolvingAWordCorrectsAndLocksItsSquares) {
  // The X is wrong on purpose: marking CAT as solved must put the C back. That locks the square
  // for COW too, whose first open square becomes (1, 2), while the earlier failure stays counted.
  grid.SetLetter({1, 1}, 'X');
  grid.SetWordAsFailed(Cat);
  grid.SetWordAsValidated(Cat);

  EXPECT_EQ(grid.GetSquare({1, 1}).letter, 'C');
  EXPECT_EQ(grid.GetLetterForHint({1, 1}), std::nullopt);
  EXPECT_EQ(grid.GetLetterForHint({1, 3}), 'W');
  EXPECT_EQ(grid.GetFirstModifiableLetterFromWord(grid.Words()[Cow]), (GridPosition{1, 2}));
  EXPECT_EQ(grid.GetFailedWordCount(), 1);
  EXPECT_FALSE(grid.IsCompleted());
  grid.SetWordAsValidated(Cow);
  EXPECT_TRUE(grid.IsCompleted());
}

TEST_F(GridModel, WalksSkipWhatTheyShouldAndStopAtTheEndsOfTheWord) {
  const GridWordDefinition cat = grid.Words()[Cat];
  // With the middle square filled, a walk over empty squares goes from (1, 1) straight to (3, 1),
  // while a walk over modifiable ones stops at (2, 1).
  grid.SetLetter({2, 1}, 'X');

  EXPECT_EQ(grid.GetNextNotFieldLetterFromWordIn(cat, {1, 1}, true), (GridPosition{3, 1}));
  EXPECT_EQ(grid.GetNextNotFieldLetterFromWordIn(cat, {3, 1}, false), (GridPosition{1, 1}));
  EXPECT_EQ(grid.GetNextModifiableLetterFromWord(cat, {1, 1}, true), (GridPosition{2, 1}));
  EXPECT_EQ(grid.GetNextLetterFromWord(cat, {3, 1}, true), std::nullopt);
  EXPECT_EQ(grid.GetNextLetterFromWord(cat, {1, 1}, false), std::nullopt);
  // (1, 2) belongs to COW, so a walk along CAT from there finds nothing.
  EXPECT_EQ(grid.GetNextLetterFromWord(cat, {1, 2}, true), std::nullopt);
}

TEST_F(GridModel, PlayCarriesOnAtAnEmptySquareBeforeAWrongOne) {
  const auto next = [this] { return grid.GetFirstNoFiledLetterFromWordThenModifiableLetterFromWords().value(); };
  for (const GridPosition position : GridData::GetWordSquarePose(grid.Words()[Cat])) grid.SetLetter(position, 'X');
  // CAT is full but wrong. The empty square in COW comes first; once no square is empty, play
  // returns to the first one that can still be changed.
  EXPECT_EQ(next().position, (GridPosition{1, 2}));

  for (const GridPosition position : GridData::GetWordSquarePose(grid.Words()[Cow])) grid.SetLetter(position, 'X');
  EXPECT_EQ(next().position, (GridPosition{1, 1}));
  EXPECT_EQ(next().word.wordIndex, Cat);
}

TEST_F(GridModel, TheFollowingWordWrapsAroundAndFallsBackOnTheCurrentOne) {
  EXPECT_EQ(grid.GetFollowingUncompletedWordDefinitionOrCurrent(Cow, true).wordIndex, Cat);
  EXPECT_EQ(grid.GetFollowingUncompletedWordDefinitionOrCurrent(Cat, false).wordIndex, Cow);
  // With CAT solved, COW is the one word left and follows itself. With both solved there is
  // nothing left to find, and the current word is returned.
  for (const int solved : {Cat, Cow}) {
    grid.SetWordAsValidated(solved);
    EXPECT_EQ(grid.GetFollowingUncompletedWordDefinitionOrCurrent(Cow, true).wordIndex, Cow);
  }
}

TEST_F(GridModel, ImpossibleChangesAreLoggedAndIgnored) {
  // Four bad calls, one log line each: a column outside the grid, a square that holds a clue, a
  // hint on a square without a letter, and index 2 where there are two words.
  grid.SetLetter({4, 0}, 'A');
  grid.SetLetter({0, 1}, 'A');
  grid.SetLetterHinted({1, 1});
  grid.SetWordAsValidated(2);

  for (const char* line : {"out of the grid", "to definition square", "a empty square", "index 2 that is out of range"})
    EXPECT_EQ(game.log.Take(line), 1) << line;
  EXPECT_TRUE(grid.IsModifiable({1, 1}));
}

TEST_F(GridModel, AGridThatCouldNotBeSolvedIsRefused) {
  // CATS has one letter more than its arrow has squares. The second case has no words at all.
  config.arrows[Cat].word = "CATS";
  EXPECT_THROW(GridData{config}, std::runtime_error);
  config.arrows.clear();
  EXPECT_THROW(GridData{config}, std::runtime_error);
}

TEST_F(GridModel, TheFirstDashClueBelongsToOneGridOnly) {
  const auto clueFor = [this](int gridIndex) {
    // The grid keeps its default index while the dash information names index 0 or 1; only a match
    // gives it the clue.
    return GridData(config, {}, 1, {true, gridIndex, config.arrows[Cow]}).GetFirstDashDefinition();
  };
  EXPECT_EQ(clueFor(0).value().word, "COW");
  EXPECT_FALSE(clueFor(1));
}

TEST_F(GridModel, TheTimerCountsWholeSecondsAndItsStopsAddNone) {
  InGameTimer& timer = grid.Timer();
  timer.RunTimer({});
  game.Advance(61.5s);
  timer.StopTimer();
  // 61.5 s are one minute and one second; the half second is dropped.
  EXPECT_EQ(timer.GetMinuteAndSecond(), std::pair(1, 1));

  for (int run = 0; run < 3; ++run) {
    CancellationSource screen;
    timer.RunTimer(screen.Token());
    game.Advance(1.5s);
    screen.Cancel();
    // Lets the cancelled run finish before the next one starts.
    game.Step();
  }
  // Each run of 1.5 s adds one whole second: 61 + 3 = 64, although 66 s have passed.
  EXPECT_EQ(timer.GetTotalDurationSecond(), 64);
}

}  // namespace
}  // namespace quillory
