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

}  // namespace
}  // namespace quillory
