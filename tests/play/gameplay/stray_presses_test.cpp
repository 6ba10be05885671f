#include <nlohmann/json.hpp>

#include "common/localisation_pref_service.h"
#include "economy/entitlements/stop_ads_service.h"
#include "play/end/end_game_menu.h"
#include "support/levels.h"
#include "support/player.h"
#include "ui/popups/message_popups.h"

namespace quillory {
namespace {

// A press belongs to the screen or popup on which it began.
struct StrayPresses : testing::Test {
  StrayPresses() {
    TestLevels::UseEverywhere();
    // Nothing may come between a grid and the end screen.
    InfiniteStopAdsService::SetStopAdsPurchased(true);
    for (const char* offer : {"FirstBuyOfferNextAvailableLevel", "SeasonPackNextPresentationLevel"})
      game.Preferences().SetInt(offer, 1000);
  }

  void FinishFirstGrid() {
    Player::LaunchAtLevel(game, 1);
    Player::SolveGrid(game);
    game.WaitFor<EndGameMenu>();
  }

  // The letters of the new grid, on the screen and in its save.
  void ExpectNothingTyped() {
    game.Advance(1s);
    EXPECT_FALSE(Player::Grid().IsFiledLetter(game.Find<GameplayMenu>()->CurrentLetterPosition()));
    EXPECT_TRUE(nlohmann::json::parse(game.Preferences().GetString("InGameSave")).at("placedLetter").empty());
  }

  Driver game;
};

TEST_F(StrayPresses, APressHeldOnTheEndScreenTypesNothingWhenItAdvancesByItself) {
  FinishFirstGrid();
  game.Press(game.Find("adsButton"));
  game.Advance(10s);
  Player::WaitForGrid(game);
  game.Release(game.Find("keyG"));
  ExpectNothingTyped();
}

// Taps on the keys from the moment the next grid shows: only those after its first half second type.
TEST_F(StrayPresses, AGridThatFollowsTheEndScreenByItselfTakesNoTapInItsFirstHalfSecond) {
  FinishFirstGrid();
  ASSERT_TRUE(game.RunUntil([&] { return game.Find("keyG"); }, 15s));
  for (int tap = 0; tap < 7; ++tap) {
    game.Tap("keyG");
    game.Advance(0.1s);
  }
  ExpectNothingTyped();
  const GridPosition selected = game.Find<GameplayMenu>()->CurrentLetterPosition();
  game.Tap("keyG");
  EXPECT_TRUE(Player::Grid().IsFiledLetter(selected));
}

// An impatient player taps the next level's button twice; the second tap falls on a key of the new grid.
TEST_F(StrayPresses, ATapOnAKeyThatIsStillComingInTypesNothing) {
  FinishFirstGrid();
  game.Advance(2s);
  game.Tap("nextLevelButton");
  ASSERT_TRUE(game.RunUntil([&] { return game.Find("keyG"); }));
  game.Press(game.Find("keyG"));
  Player::WaitForGrid(game);
  game.Release(game.Find("keyG"));
  ExpectNothingTyped();

  Player::Type(game, "G");
  EXPECT_TRUE(game.Preferences().GetString("InGameSave").find("\"letter\":71") != std::string::npos);
}

TEST_F(StrayPresses, AKeyHeldWhenAPopupComesOnTopTypesNothing) {
  Player::LaunchAtLevel(game, 1);
  game.Press(game.Find("keyG"));
  const Task<> message = PopupWithOneButton::ShowPopupFromText("One moment", true, nullptr, {});
  game.Advance(1s);
  game.Release(game.Find("keyG"));
  game.Tap("okButton");
  Player::WaitForGrid(game);
  ExpectNothingTyped();
}

// The second tap of a double tap on the popup's button begins while the popup closes and ends over the grid.
TEST_F(StrayPresses, APressThatBeganOnAClosingPopupLeavesTheGridAlone) {
  LocalisationPrefService::SetPrefToLanguage("nl");
  Player::StartAtLevel(game, 500);
  game.Launch();
  game.WaitFor<PopupWithOneButton>();
  const GridPosition selected = game.Find<GameplayMenu>()->CurrentLetterPosition();
  QQuickItem* ok = game.Find("okButton");
  const QPoint spot = ok->mapToScene(ok->boundingRect().center()).toPoint();
  game.TapAt(spot);
  game.Step();
  game.PressAt(spot);
  Player::WaitForGrid(game);
  game.ReleaseAt(spot);
  game.Step();
  EXPECT_EQ(game.Find<GameplayMenu>()->CurrentLetterPosition(), selected);
}

// The first grid's messages leave the keys open, so their coming and going ends no press. Each key is held for a
// third of the beat, as a typist's finger is, and the next word's first letter follows the last of the first at once.
TEST(TypistsPace, TheFirstWordTypedThroughBothMessagesIsSolved) {
  for (const double beat : {0.1, 0.18, 0.25}) {
    Driver game;
    game.Launch();
    game.WaitFor<PopupWithOneButton>();
    const GameplayMenu& screen = *game.Find<GameplayMenu>();
    const GridWordDefinition word = screen.CurrentWordDefinition();
    const auto tap = [&](char letter, Seconds gap) {
      game.Press(game.Find(QString("key") + letter));
      game.Advance(Seconds(beat / 3));
      game.Release(game.Find(QString("key") + letter));
      game.Advance(gap);
    };
    for (const char letter : word.word) tap(letter, Seconds(beat * 2 / 3));
    EXPECT_TRUE(Player::Grid().GetDefinition(word.wordIndex).isValidated) << word.word << " at " << beat << " s a key";

    const GridPosition next = screen.CurrentLetterPosition();
    tap('E', 1s);
    EXPECT_TRUE(Player::Grid().IsFiledLetter(next)) << "the letter after " << word.word << " at " << beat << " s a key";
  }
}

}  // namespace
}  // namespace quillory
