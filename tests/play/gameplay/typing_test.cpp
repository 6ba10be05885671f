/*
 * Plays a small ten-word grid through the on-screen keys, the desktop's keys and taps, and checks
 * the selection, the letters shown, the sounds, the save and the wallet. The fixture opens the
 * grid while it is being constructed, so a test starts with CAT selected at its first square. What
 * the player would see is read back as short strings, a word with its position or a row of
 * letters, and compared with the sample grid. Positions are column then row, both from zero. A
 * solved word locks its squares, and typing then moves on to a word that crosses it.
 */
#include "common/preference_service.h"
#include "economy/wallet/hint_currency_service.h"
#include "platform/core/device.h"
#include "support/advertising.h"
#include "support/kill_points.h"
#include "support/levels.h"
#include "support/player.h"
#include "support/sound_recorder.h"
#include "ui/popups/message_popups.h"

namespace quillory {
namespace {

using testing::Contains;
using testing::Not;

// The answers in clue order: CAT, LOOSE, COAL, OCEAN, WE, STONE, MELON, NOD, ENDED, NO. The C of COAL is given.
constexpr std::string_view Sample = R"(difficulty: Easy

# # c # W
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
down-right  MELON  Sum~mer fruit
down        NOD    Silent yes
down-right  ENDED  Finished
right       NO     Refusal
)";

// The driver must stay declared before the screen pointer, because the pointer's initialiser calls
// Open(), which launches the game through the driver.
struct Typing : testing::Test {
  // The sample has to be in place before the launch reads the level. After a restart this must be
  // called again and its result stored in the screen pointer, since the old menu is gone.
  GameplayMenu& Open() {
    TestLevels::UseEverywhere(Sample);
    return Player::LaunchAtLevel(game, 1);
  }

  // Gives the answer and the selected square in one string, such as "CAT (1, 2)" for the C in the
  // third row.
  std::string Selection() const {
    return fmt::format("{} {}", screen->CurrentWordDefinition().word, screen->CurrentLetterPosition());
  }

  // What the squares of a row show; a dot is an empty square.
  std::string Row(int y) const {
    // Squares without a letter part, those that hold clues, show as "#". With CAT solved and
    // nothing else typed, row 2 reads "#CAT#".
    std::string row;
    for (int x = 0; x < 5; ++x) {
      const LetterExposer* face = screen->GridView().GetSquareExposer({x, y}).LetterPart();
      row += !face ? "#" : face->Letter().isEmpty() ? "." : face->Letter().toStdString();
    }
    return row;
  }

  LetterExposer::VisualState Look(GridPosition position) const {
    return screen->GridView().GetSquareExposer(position).LetterPart()->CurrentVisualState();
  }

  Driver game;
  GameplayMenu* screen = &Open();
};

TEST_F(Typing, ATapChoosesTheSquareAndTheMostLikelyWordThroughIt) {
  EXPECT_EQ(Selection(), "CAT (1, 2)");
  // The rows build on one another, as a tap depends on the selection before it. (3, 2) belongs to
  // CAT and STONE: the first tap stays in CAT, the second turns to STONE. (0, 2) holds two clues,
  // so repeated taps go from CAT to MELON. Only MELON runs through (0, 3), so tapping it there
  // changes nothing.
  for (const auto& [square, selection] : {std::pair<GridPosition, const char*>{{3, 2}, "CAT (3, 2)"},
                                          {{3, 2}, "STONE (3, 2)"},
                                          {{1, 1}, "OCEAN (1, 1)"},
                                          {{2, 3}, "MELON (2, 3)"},
                                          {{0, 2}, "CAT (1, 2)"},
                                          {{0, 2}, "MELON (0, 3)"},
                                          {{0, 3}, "MELON (0, 3)"}}) {
    Player::TapSquare(game, square);
    EXPECT_EQ(Selection(), selection);
  }
  // The sample writes this clue as "Sum~mer fruit"; the tilde must not reach the screen.
  EXPECT_TRUE(game.FindText("Summer fruit"));
  EXPECT_EQ(Look({0, 3}), LetterExposer::SquareSelected);
  EXPECT_EQ(Look({4, 3}), LetterExposer::WordSelected);
  EXPECT_EQ(Look({1, 2}), LetterExposer::NotSelected);
}

TEST_F(Typing, ASolvedWordLocksAndLeadsToOneThatCrossesItWithinTheSameFrame) {
  // CAT takes three letters and locks the C that OCEAN shares, so OEAN is enough to fill the rest
  // of OCEAN.
  Player::Type(game, "CATOEAN");
  EXPECT_TRUE(Player::Grid().Words()[0].isValidated && Player::Grid().Words()[3].isValidated);
  EXPECT_EQ(Selection(), "LOOSE (0, 1)");
  // Going back from LOOSE, the second word, passes over the solved CAT and wraps round to NO, the
  // last; going forward passes over CAT again.
  game.Tap("previousWordButton");
  EXPECT_EQ(Selection(), "NO (3, 4)");
  game.Tap("nextWordButton");
  EXPECT_EQ(Selection(), "LOOSE (0, 1)");

  // This square is locked by two solved words, so the hint button is off, and neither delete nor a
  // letter changes it.
  Player::TapSquare(game, {1, 2});
  EXPECT_FALSE(game.Find<HintButton>()->IsInteractable());
  game.Tap("deleteButton");
  Player::Type(game, "X");
  EXPECT_EQ(Row(2), "#CAT#");
}

TEST_F(Typing, AWrongWordTurnsRedSoundsOnceAndStaysCountedAsFailed) {
  SoundRecorder sounds;
  Player::Type(game, "COW");
  // The C is right, yet it turns red too: the whole word is marked, without giving away which
  // letter is wrong.
  EXPECT_EQ(Look({1, 2}), LetterExposer::Wrong);
  EXPECT_THAT(sounds.Take(), Contains("word_incorrect"));
  game.Advance(1s);
  game.Screenshot("gameplay-wrong");
  // In a full word the last square stays selected, so B replaces W. COB is wrong as well, but the
  // word has already been reported and makes no second sound.
  Player::Type(game, "B");
  EXPECT_EQ(Row(2), "#COB#");
  EXPECT_THAT(sounds.Take(), Not(Contains("word_incorrect")));

  // The two deletes clear B and O and bring the selection back to the C, so CAT can be typed from
  // its start.
  game.Tap("deleteButton");
  game.Tap("deleteButton");
  EXPECT_EQ(Row(2), "#C..#");
  Player::Type(game, "CAT");
  EXPECT_THAT(sounds.Take(), Contains("word_correct"));
  // Two wrong answers and a later solution still count as one failed word.
  EXPECT_EQ(Player::Grid().GetFailedWordCount(), 1);
}

TEST_F(Typing, LettersHintsAndTheWalletComeBackAfterARestart) {
  // CAT is solved, X goes to the first square of OCEAN, and the hint fills the next open one, its
  // E, passing over the locked C.
  Player::Type(game, "CATX");
  game.Tap("hintButton");
  EXPECT_EQ(game.Find<HintButton>()->TokenAmount(), 5);

  game.RestartProcess();
  screen = &Open();
  EXPECT_EQ(Row(1) + Row(2) + Row(3), ".X...#CAT#.E...");
  EXPECT_FALSE(Player::Grid().IsModifiable({1, 3}));
  // This is the C of COAL, given by the grid itself and locked like a hint.
  EXPECT_FALSE(Player::Grid().IsModifiable({2, 0}));
  EXPECT_EQ(game.log.Take("already hinted"), 0);
  EXPECT_EQ(game.Find<HintButton>()->TokenAmount(), 5);
}

// With a token, and with a video when there is none.
TEST_F(Typing, AKillAtAnyWriteOfAHintLeavesItWholeOrUntaken) {
  for (const int tokens : {5, 0}) {
    SCOPED_TRACE(tokens);
    game.Quit();
    game.StartProcess();
    // The token count is set between the start of the process and the launch of the level, so the
    // grid opens with it. At 0 the hint has to be earned with a video, which is loaded before the
    // tap.
    game.Preferences().SetInt("HintTokenAmount", tokens);
    screen = &Open();
    if (tokens == 0) LoadAds(game);
    KillPoints kills(game);
    game.Tap("hintButton");
    if (tokens == 0) WatchAd(game);
    game.Advance(1s);
    // The payment, in tokens or by video, and the hint in the save have to agree wherever the
    // writing stops.
    kills.ExpectEachWholeOrNotBegun({"HintTokenAmount", "RewardedSeen", "InGameSave"});
  }
}

// The desktop's keys are the on-screen keys: letters in either case, Backspace, and the clue bar's arrows.
TEST_F(Typing, TheDesktopsKeysTypeDeleteAndMoveBetweenWords) {
  SoundRecorder sounds;
  game.PressKey(Qt::Key_C);
  game.PressKey(Qt::Key_A, Qt::ShiftModifier);
  for (const Qt::Key key : {Qt::Key_T, Qt::Key_O, Qt::Key_E, Qt::Key_A, Qt::Key_N}) game.PressKey(key);
  EXPECT_EQ(Row(1) + Row(2) + Row(3), ".O...#CAT#.E...");
  EXPECT_THAT(sounds.Take(), Contains("keyboard_letter_click"));
  EXPECT_EQ(Selection(), "LOOSE (0, 1)");
  game.PressKey(Qt::Key_Left);
  EXPECT_EQ(Selection(), "NO (3, 4)");
  game.PressKey(Qt::Key_Right);
  EXPECT_EQ(Selection(), "LOOSE (0, 1)");

  game.PressKey(Qt::Key_X);
  // The O comes from the solved OCEAN. The two backspaces that follow remove the X but must leave
  // the O.
  EXPECT_EQ(Row(1), "XO...");
  game.PressKey(Qt::Key_Backspace);
  game.PressKey(Qt::Key_Backspace);
  EXPECT_EQ(Row(1), ".O...");
  // Chords are the desktop's own.
  game.PressKey(Qt::Key_L, Qt::ControlModifier);
  EXPECT_EQ(Row(1), ".O...");
}

TEST_F(Typing, AKeyOfTheDesktopTypesOnceHoweverLongItIsHeld) {
  // Had the held key typed more than once, the squares after the C would have filled as well.
  game.HoldKey(Qt::Key_C, 5);
  game.Advance(1s);
  EXPECT_TRUE(game.Find("keyC")->property("pressed").toBool());
  game.LiftKey(Qt::Key_C);
  EXPECT_EQ(Row(2), "#C..#");
  EXPECT_FALSE(game.Find("keyC")->property("pressed").toBool());
}

// A key types as it goes down, as in any text field, whatever order the keys come up in.
TEST_F(Typing, KeysLandInTheOrderTheyGoDown) {
  // C is still down when A goes down, and A comes up first. Typing on release would give A before
  // C and a wrong word.
  game.HoldKey(Qt::Key_C);
  game.HoldKey(Qt::Key_A);
  EXPECT_EQ(Row(2), "#CA.#");
  game.LiftKey(Qt::Key_A);
  game.LiftKey(Qt::Key_C);
  game.HoldKey(Qt::Key_T);
  game.LiftKey(Qt::Key_T);
  EXPECT_EQ(Row(2), "#CAT#");
  EXPECT_TRUE(Player::Grid().GetDefinition(0).isValidated);
  EXPECT_EQ(Player::Grid().GetFailedWordCount(), 0);
}

// Behind a message with a grey zone the keys are out of reach; Enter presses its one button.
TEST_F(Typing, AKeyTypesNothingBehindAPopupThatHoldsTheInput) {
  const Task<> message = PopupWithOneButton::ShowPopupFromText("One moment", true, nullptr, {});
  game.Advance(1s);
  game.PressKey(Qt::Key_C);
  game.PressKey(Qt::Key_Right);
  EXPECT_EQ(Row(2), "#...#");
  EXPECT_EQ(Selection(), "CAT (1, 2)");

  game.PressKey(Qt::Key_Return);
  game.Advance(1s);
  EXPECT_TRUE(message.IsCompleted());
  // The same key that did nothing behind the popup types now, so it was the popup that held it
  // back.
  game.PressKey(Qt::Key_C);
  EXPECT_EQ(Row(2), "#C..#");
}

TEST(KeyboardLayout, IsChosenOnceFromTheCultureAndTheLanguage) {
  using enum KeyboardType;
  for (const auto [culture, layout] :
       {std::pair{"fr-FR", AZERTY}, {"fr-CA", QWERTY}, {"de-AT", QWERTZ}, {"pt-BR", QWERTY}}) {
    // A new driver for each culture, because the first call stores its choice and later calls read
    // that.
    Driver game;
    Device::Instance().cultureName = culture;
    EXPECT_EQ(KeyboardTypeService::GetKeyboardType(), layout) << culture;
    EXPECT_EQ(PreferenceService::KeyBoardType(), static_cast<int>(layout));
    // Replaces the stored choice. The answer is then QWERTY even for fr-FR, so the culture is not
    // consulted a second time.
    PreferenceService::SetKeyBoardType(5);
    EXPECT_EQ(KeyboardTypeService::GetKeyboardType(), QWERTY);
  }
}

}  // namespace
}  // namespace quillory
