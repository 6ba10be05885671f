/*
 * Drives the game through its tutorials on a simulated clock and checks when a message comes up,
 * what it covers, what stays out of reach beneath it and whether it returns after a restart. Most
 * of the tests store a level, delete one preference key so that its tutorial is due again, launch,
 * and then wait for the popup or panel. Two suites outside the fixture build a new driver for each
 * window size and compare rectangles in scene coordinates. References to screens hold only until
 * the next relaunch, after which they have to be looked up again.
 */
#include "common/localisation_pref_service.h"
#include "common/user_info_service.h"
#include "economy/wallet/hint_currency_service.h"
#include "platform/text/localization.h"
#include "play/model/progress/in_game_save.h"
#include "play/tutorials/pinch_exposer.h"
#include "support/player.h"
#include "ui/dark_mode_manager.h"
#include "ui/popups/message_popups.h"

namespace quillory {
namespace {

struct Tutorials : testing::Test {
  // Launches with only that tutorial still to come.
  void LaunchWith(const char* key, int level) {
    // The level is stored first and the key deleted after it, both before the launch, so the game
    // already finds the tutorial due when it starts.
    Player::StartAtLevel(game, level);
    game.Preferences().DeleteKey(key);
    game.Launch();
  }

  // Counts any message popup as a return, so the answer means something only while a single
  // tutorial is due. The 7 s leave room for the hint's five idle seconds after the grid has
  // opened; a false answer uses up the whole wait.
  bool ComesBackAfterARestart() {
    game.Advance(1s);
    game.Relaunch();
    return game.RunUntil([&] { return game.Find<MessagePopup>(); }, 7s);
  }

  Driver game;
};

TEST_F(Tutorials, TheFirstWordIsTaughtWithEverythingElseOutOfReach) {
  game.Launch();
  game.WaitFor<PopupWithOneButton>();
  game.Screenshot("tutorial-first-word");
  const GameplayMenu& screen = *game.Find<GameplayMenu>();
  const GridWordDefinition word = screen.CurrentWordDefinition();
  EXPECT_TRUE(game.Shows(Localize("FirstLevelTuto_0", word.Definition)));

  // These taps, and the two on the grid below, must change nothing. The letter typed next still
  // has to land in the taught word, or the second message would not come.
  for (const char* button : {"nextWordButton", "settingsButton", "hintButton"}) game.Tap(button);
  Player::TapSquare(game, Player::Grid().Words().back().definitionSquarePosition);
  Player::TapSquare(game, word.firstLetterPosition);
  Player::Type(game, word.word.substr(0, 1));
  game.WaitFor<PopupWithoutButton>();
  game.Screenshot("tutorial-first-answer");
  EXPECT_TRUE(game.Shows(Localize("FirstLevelTuto_1", word.word)));

  Player::Type(game, word.word.substr(1));
  game.Advance(1s);
  EXPECT_FALSE(game.Find<MessagePopup>() || game.Find<GameplayTuto>());
  // One hint leaves 5 tokens in the hint test below, so 6 here shows that the tap on the hint
  // button during the lesson cost nothing.
  EXPECT_EQ(game.Find<HintButton>()->TokenAmount(), 6);
  game.Screenshot("gameplay-first-grid");
}

// Items have different parents, so their rectangles can be compared only after both are mapped to
// the scene.
QRectF InWindow(const QQuickItem& item) { return item.mapRectToScene(item.boundingRect()); }

// Neither the word and clue that the overlay lights up nor the clue bar that the message speaks of.
void ExpectTheMessageClearOfWhatItTeaches(const Driver& game, const std::string& message) {
  const QRectF card = InWindow(*game.Find("messageCard"));
  const auto* overlay = game.Find<GameplayTuto>();
  // Without holes the loop below would pass having compared nothing. A failed ASSERT leaves this
  // helper only; the calling test carries on.
  ASSERT_TRUE(overlay && !overlay->Holes().empty()) << message;
  // The holes are in the overlay's own coordinates, hence the mapping before they are held against
  // the card.
  for (const QRectF& hole : overlay->Holes())
    EXPECT_FALSE(card.intersects(overlay->mapRectToScene(hole))) << message << " covers the word or its clue";
  EXPECT_FALSE(card.intersects(InWindow(*game.Find("clueBar")))) << message << " covers the clue bar";
}

TEST(FirstWordTutorial, ItsMessagesLeaveTheWordAndTheClueBarInSightAtEverySize) {
  for (const QSize size : {QSize(360, 640), QSize(375, 812), QSize(768, 1024)}) {
    // A new driver for each size brings the first message back, which a game that had already been
    // played through it would not show.
    Driver game;
    game.Launch(size);
    game.WaitFor<PopupWithOneButton>();
    const std::string name = fmt::format("{}x{}", size.width(), size.height());
    ExpectTheMessageClearOfWhatItTeaches(game, "the first message at " + name);
    game.Screenshot("tutorial-first-word-" + name);

    // One letter is enough to replace the first message with the second, which has no button.
    Player::Type(game, game.Find<GameplayMenu>()->CurrentWordDefinition().word.substr(0, 1));
    game.WaitFor<PopupWithoutButton>();
    ExpectTheMessageClearOfWhatItTeaches(game, "the second message at " + name);
    game.Screenshot("tutorial-first-answer-" + name);
  }
}

// A player who reads the welcome for a while finds one line in the log for each thing that happened, not one a pause.
TEST_F(Tutorials, TheFirstWordsMessagesWaitWithoutFillingTheLog) {
  game.Launch();
  game.WaitFor<PopupWithOneButton>();
  game.Advance(30s);
  EXPECT_LE(game.log.Take("First level tutorial"), 1);
  Player::SolveSelectedWord(game);
  // The hint tip needs five idle seconds after the word is solved; six leave one to spare.
  game.Advance(6s);
  EXPECT_TRUE(game.Shows(Localize("HintTutorial")));
}

TEST_F(Tutorials, AFirstWordTypedBeforeItsMessageOpensLeavesNothingOnScreen) {
  game.Launch();
  Player::WaitForGrid(game);
  // The word is solved as soon as the grid takes input, before the popup has opened, so a message
  // that was already on its way must give up.
  Player::SolveSelectedWord(game);
  game.Advance(2s);
  EXPECT_FALSE(game.Find<MessagePopup>() || game.Find<GameplayTuto>());
}

TEST_F(Tutorials, TheHintIsOfferedAfterFiveIdleSecondsUntilItIsAnswered) {
  LaunchWith("HintTutorial_AlreadyShown", 1);
  const GameplayMenu& screen = Player::WaitForGrid(game);
  game.Advance(4s);
  // Changing word counts as an action and restarts the idle time: 4 s and 4.9 s make 8.9 s since
  // the grid opened, yet no tip has come.
  game.Tap("nextWordButton");
  game.Advance(4.9s);
  EXPECT_TRUE(screen.IsWaitingForAction());
  // The extra second inside the helper takes the idle time from 4.9 s to 5.9 s, so the tip opens
  // and is left unanswered when the game restarts. That must not count as having seen it.
  ASSERT_TRUE(ComesBackAfterARestart());

  game.Advance(1s);
  game.Screenshot("tutorial-hint");
  // The menu is looked up again because the restart replaced the one that was bound above.
  const GridPosition selected = game.Find<GameplayMenu>()->CurrentLetterPosition();
  game.Tap("hintButton");
  Player::WaitForGrid(game);
  EXPECT_TRUE(Player::Grid().GetSquare(selected).isHinted);
  EXPECT_EQ(HintCurrencyService::Instance().TokenAmount(), 5);
  EXPECT_FALSE(ComesBackAfterARestart());
}

// The tip comes while the player may be thinking over a letter: it takes no tap at first, and none on the keys.
TEST_F(Tutorials, TheIdleHintTipTakesNoTapInItsFirstHalfSecondAndStandsClearOfTheKeys) {
  LaunchWith("HintTutorial_AlreadyShown", 1);
  Player::WaitForGrid(game);
  ASSERT_TRUE(game.RunUntil([&] { return game.Find("okButton"); }));
  const QRectF ok = InWindow(*game.Find("okButton"));
  // The found key is dereferenced unchecked, so the layout must have all 26 letters on screen
  // while the tip is open.
  for (char letter = 'A'; letter <= 'Z'; ++letter)
    EXPECT_FALSE(ok.intersects(InWindow(*game.Find(QString("key") + letter)))) << "the tip's button covers " << letter;
  for (int tap = 0; tap < 7; ++tap) {
    game.Tap("okButton");
    game.Advance(0.1s);
  }
  EXPECT_TRUE(game.Find<PopupWithOneButton>());
  // After a further half second the same tap closes the tip, which proves that the earlier ones
  // failed for being early and not for missing the button.
  game.Advance(0.5s);
  game.Tap("okButton");
  game.Advance(1s);
  EXPECT_FALSE(game.Find<PopupWithOneButton>());
}

// The tip speaks of the selected square, whose clue the bar shows: it points at the light bulb from above the bar.
TEST(HintTutorial, ItsTipLeavesTheClueBarAndTheKeysInSightAtEverySize) {
  for (const QSize size : {QSize(360, 640), QSize(375, 812), QSize(768, 1024)}) {
    Driver game;
    Player::StartAtLevel(game, 1);
    game.Preferences().DeleteKey("HintTutorial_AlreadyShown");
    game.Launch(size);
    Player::WaitForGrid(game);
    ASSERT_TRUE(game.RunUntil([&] { return game.Find("okButton"); }));
    // Gives the card a second to come to rest before it is measured.
    game.Advance(1s);
    const std::string name = fmt::format("{}x{}", size.width(), size.height());
    const QRectF card = InWindow(*game.Find("messageCard"));
    EXPECT_FALSE(card.intersects(InWindow(*game.Find("clueBar")))) << name;
    EXPECT_FALSE(card.intersects(InWindow(*game.Find("hintButton")))) << name;
    game.Screenshot("tutorial-hint-" + name);
  }
}

TEST_F(Tutorials, DarkModeIsOfferedOnceFromLevelFifteen) {
  // Levels count from zero, so 14 is the fifteenth.
  LaunchWith("DarkModeTutorial", 14);
  game.WaitFor<PopupWithTwoButton>();
  game.Screenshot("tutorial-dark-mode");
  game.Tap("acceptButton");
  EXPECT_FALSE(ComesBackAfterARestart());
  EXPECT_TRUE(DarkModeManager::Instance().IsDarkModeEnabled());
}

TEST_F(Tutorials, AFailureOnTheWayInLeavesTheGridPlayable) {
  LaunchWith("DarkModeTutorial", 14);
  // Accepting the offer switches the theme, which calls this handler and throws in the middle of
  // the tutorial. The grid must still open for typing, with the error logged once.
  const Subscription fault =
      DarkModeManager::Instance().onDarkModeToggleEvent.Subscribe([](bool) { throw std::runtime_error("broken"); });
  game.WaitFor<PopupWithTwoButton>();
  game.Tap("acceptButton");

  const GridPosition square = Player::WaitForGrid(game).CurrentLetterPosition();
  Player::Type(game, "Q");
  EXPECT_EQ(Player::Grid().GetSquare(square).letter, u'Q');
  EXPECT_EQ(game.log.Take("broken"), 1);
}

TEST_F(Tutorials, TheBlankIsExplainedWhenItsClueIsFirstSelected) {
  LaunchWith("FirstDashWordTutorial", 4);
  const GameplayMenu& screen = game.WaitFor<GameplayMenu>();
  // Steps through the clues until the popup stops the screen from waiting for an action. The limit
  // of 40 ends the loop if the clue with the blank never comes up, and the wait below then fails.
  for (int word = 0; word < 40 && screen.IsWaitingForAction(); ++word) game.Tap("nextWordButton");
  game.WaitFor<PopupWithOneButton>();
  game.Screenshot("tutorial-dash");
  EXPECT_THAT(screen.CurrentWordDefinition().Definition, testing::HasSubstr("___"));
  game.Tap("okButton");
  Player::WaitForGrid(game);
  EXPECT_TRUE(game.Preferences().GetBool("FirstDashWordTutorial"));
}

TEST_F(Tutorials, ThePinchIsShownUntilTheFirstAction) {
  LaunchWith("PlayerAlredyZoomed", 1);
  game.WaitFor<PinchExposer>();
  game.Screenshot("tutorial-pinch");
  Player::Type(game, "E");
  game.Step();
  EXPECT_FALSE(game.Find<PinchExposer>());
}

TEST_F(Tutorials, ATapOnThePinchPanelLeavesTheSquareBeneathItAlone) {
  LaunchWith("PlayerAlredyZoomed", 1);
  // The panel lies over the grid, so a tap in its middle would reach a square if the panel let it
  // through. The selection must stay, and so must the panel, as a tap on it is no action in the
  // grid.
  const auto& panel = game.WaitFor<PinchExposer>();
  const GameplayMenu& screen = *game.Find<GameplayMenu>();
  const GridPosition selected = screen.CurrentLetterPosition();
  game.Tap(&panel);
  game.Step();
  EXPECT_EQ(screen.CurrentLetterPosition(), selected);
  EXPECT_TRUE(game.Find<PinchExposer>());
}

TEST_F(Tutorials, ThePinchPanelLooksTheSameWhateverLiesBeneathItInBothThemes) {
  LaunchWith("PlayerAlredyZoomed", 1);
  const auto& panel = game.WaitFor<PinchExposer>();
  auto* grid = game.Find<GridExposer>();
  // Inside its rounded corners.
  const QRect inside = InWindow(panel).adjusted(24, 24, -24, -24).toRect();
  for (const bool dark : {false, true}) {
    DarkModeManager::Instance().ToggleDarkMode(dark);
    // The pass before left the grid hidden, so it is shown again before the first picture.
    grid->setVisible(true);
    game.Step();
    game.Screenshot(dark ? "tutorial-pinch-dark" : "tutorial-pinch-light");
    // Two pictures of the panel, with the grid and without it, must match pixel for pixel; a panel
    // that is even slightly see-through would differ.
    const QImage overTheGrid = game.Grab().copy(inside);
    grid->setVisible(false);
    EXPECT_EQ(game.Grab().copy(inside), overTheGrid) << (dark ? "dark" : "light");
  }
}

TEST_F(Tutorials, AReplayOfTheLastGridIsAnnouncedUnlessItIsResumed) {
  LocalisationPrefService::SetPrefToLanguage("nl");
  // Level 500 lies beyond the last Dutch grid, so the last one is played again and the popup says
  // so. After the relaunch that grid is resumed from its save, and no message may appear.
  LaunchWith("", 500);
  game.WaitFor<PopupWithOneButton>();
  EXPECT_TRUE(game.Shows("versie 1."));
  game.Tap("okButton");
  EXPECT_FALSE(ComesBackAfterARestart());
}

}  // namespace
}  // namespace quillory
