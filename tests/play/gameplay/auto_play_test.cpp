/*
 * Runs the gameplay screen's automatic typing on one small fixed level, under simulated time, and
 * checks when it starts, lingers, stops and refuses to start. The fixture opens the level with the
 * debug panel on; the tests then act through debug hooks or function keys and read the outcome
 * from the grid, the selection and the faces of the squares.
 */
#include "support/levels.h"
#include "support/player.h"

namespace quillory {
namespace {

constexpr std::string_view Sample = R"(difficulty: Easy

# # C # W
L O O S E
# C A T #
M E L O N
# A # N O
E N D E D

right       CAT    Purring pet
down-right  LOOSE  Not tight
right-down  COAL   Black fuel
down        OCEAN  Vast sea
right-down  WE     You and I
down        STONE  Rock
down-right  MELON  Summer fruit
down        NOD    Silent yes
down-right  ENDED  Finished
right       NO     Refusal
)";

// The first square of CAT, where the selection starts.
constexpr GridPosition Start{1, 2};

struct AutoPlay : testing::Test {
  GameplayMenu& Open() {
    game.UseSettings(R"({"debugPanel": true})");
    TestLevels::UseEverywhere(Sample);
    return Player::LaunchAtLevel(game, 1);
  }

  static auto FilledSquares() {
    return std::ranges::count_if(Player::Grid().Positions(), [](auto at) { return Player::Grid().IsFiledLetter(at); });
  }

  const LetterExposer& Face(GridPosition position) const {
    return *screen.GridView().GetSquareExposer(position).LetterPart();
  }

  // The order of these members matters: Open() uses the game, and the hooks are taken from the
  // opened screen.
  Driver game;
  GameplayMenu& screen = Open();
  GameplayDebugHooks& hooks = screen.DebugHooks();
};

TEST_F(AutoPlay, SolvesTheGridAfterItsStartDelay) {
  game.PressKey(Qt::Key_F9);
  game.Advance(900ms);
  EXPECT_EQ(FilledSquares(), 0);
  EXPECT_TRUE(game.RunUntil([] { return Player::Grid().IsCompleted(); }, 20s));
  EXPECT_EQ(Player::Grid().GetFailedWordCount(), 0);
  game.Advance(300ms);
}

TEST_F(AutoPlay, TypesAPlantedMistakeLingersOnItAndStopsWhenTheGridIsFull) {
  hooks.debugAutoPlayDelayWrongWord = 2s;
  hooks.DebugChangeCurrentLetter(u'X');
  hooks.DebugAutoPlay({});
  ASSERT_TRUE(game.RunUntil([&] { return screen.CurrentWordDefinition().wordFailed; }));
  // Just short of the two seconds set above, so the selection must still be on CAT, the word with
  // the X.
  game.Advance(1900ms);
  EXPECT_EQ(screen.CurrentWordDefinition().word, "CAT");

  ASSERT_TRUE(game.RunUntil([] { return Player::Grid().IsAllLettersFilled(); }, 30s));
  game.Advance(3s);
  const GridPosition last = screen.CurrentLetterPosition();
  game.Advance(3s);
  EXPECT_EQ(screen.CurrentLetterPosition(), last);
  EXPECT_EQ(Player::Grid().GetSquare(Start).letter, u'X');
}

TEST_F(AutoPlay, StopsAtItsKeyOrItsTokenAndCanBeStartedAgain) {
  CancellationSource source;
  // The key goes first because both rounds share one source: once cancelled, it would give the
  // second round a token that is cancelled already. The rounds stop at one and then two filled
  // squares, as the first letter stays.
  const std::function<void()> stops[] = {[&] { game.PressKey(Qt::Key_F10); }, [&] { source.Cancel(); }};
  for (int typed = 1; const auto& stop : stops) {
    hooks.DebugAutoPlay(source.Token());
    ASSERT_TRUE(game.RunUntil([&] { return FilledSquares() == typed; }));
    stop();
    game.Advance(2s);
    EXPECT_EQ(FilledSquares(), typed++);
  }
}

TEST_F(AutoPlay, RefusesToStartInTheMiddleOfAWord) {
  // The A at (2, 2) is the second letter of CAT and the third of COAL, so neither word starts
  // there.
  Player::TapSquare(game, {2, 2});
  hooks.DebugAutoPlay({});
  game.Advance(2s);
  EXPECT_EQ(game.log.Take("Can't autoplay when the start letter is not the first letter of the word"), 1);
  EXPECT_EQ(FilledSquares(), 0);
}

TEST_F(AutoPlay, APlantedLetterIsShownForAMomentAndKeptUntilItIsTakenBack) {
  hooks.DebugChangeCurrentLetter(u'X');
  // This second letter must not replace the X.
  hooks.DebugChangeCurrentLetter(u'C');
  EXPECT_EQ(hooks.DebugGetCurrentLetter(), u'X');

  hooks.DebugShowChangedLetters();
  // The X is still up after 1.9 seconds and gone after 2.1, though it stays planted until the
  // reset below.
  game.Advance(1900ms);
  EXPECT_EQ(Face(Start).Letter(), "X");
  EXPECT_EQ(Face(Start).CurrentVisualState(), LetterExposer::Wrong);
  game.Advance(200ms);
  EXPECT_EQ(Face(Start).Letter(), "");
  EXPECT_EQ(Face(Start).CurrentVisualState(), LetterExposer::SquareSelected);

  hooks.DebugResetCurrentLetterInChangedLetters();
  EXPECT_EQ(hooks.DebugGetCurrentLetter(), u'C');
}

TEST_F(AutoPlay, PlantedLettersDoNotOutliveTheScreensOpening) {
  hooks.DebugChangeCurrentLetter(u'X');
  hooks.DebugShowChangedLetters();
  game.Tap("settingsButton");
  game.Advance(3s);
  EXPECT_EQ(hooks.DebugGetCurrentLetter(), 0);
  game.PressBack();
  Player::WaitForGrid(game);
  // C is the grid's own letter here, so the planted X is gone.
  EXPECT_EQ(hooks.DebugGetCurrentLetter(), u'C');
}

}  // namespace
}  // namespace quillory
