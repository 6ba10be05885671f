/*
 * Plays the grid through the driver's taps, taking the answers from the grid's own data. SolveGrid
 * repeats SolveSelectedWord, which picks squares and types letters, and calls WaitForGrid whenever
 * the screen has stopped taking input.
 */
#include "support/player.h"

#include "common/user_info_service.h"
#include "play/model/grid_provider.h"
#include "play/model/progress/level_progression.h"

namespace quillory::Player {
namespace {

GameplayMenu& Screen(const Driver& game) {
  auto* screen = game.Find<GameplayMenu>();
  if (!screen) throw std::runtime_error("The gameplay screen is not shown");
  return *screen;
}

}  // namespace

void StartAtLevel(Driver& game, int levelIndex) {
  LevelProgressionService::SetCurrentLevelIndex(levelIndex);
  UserInfoService::SetPlayerAlreadyZoomed(true);
  for (const char* key :
       {"DailyRewardTutorial_AlreadyShown", "DarkModeTutorial", "FirstDashWordTutorial", "HintTutorial_AlreadyShown"})
    game.Preferences().SetBool(key, true);
  for (const char* key : {"LeagueButtonTutorial", "RateTheGamePopupAlreadyShown"}) game.Preferences().SetInt(key, 1);
}

GameplayMenu& LaunchAtLevel(Driver& game, int levelIndex, QSize windowSize) {
  StartAtLevel(game, levelIndex);
  game.Launch(windowSize);
  return WaitForGrid(game);
}

GameplayMenu& WaitForGrid(Driver& game, Seconds limit) {
  // Find comes first because Screen throws while there is no gameplay screen; here that only means
  // waiting longer.
  const auto takesInput = [&] { return game.Find<GameplayMenu>() && Screen(game).IsWaitingForAction(); };
  if (!game.RunUntil(takesInput, limit)) throw std::runtime_error("The gameplay screen does not take input");
  return Screen(game);
}

GridData& Grid() { return GridProvider::Instance().Grid(); }

void TapSquare(Driver& game, GridPosition position) { game.Tap(&Screen(game).GridView().GetSquareExposer(position)); }

void Type(Driver& game, std::string_view letters) {
  // Keys are found by object name, so "C" taps keyC and the case of the letters matters.
  for (const char letter : letters) game.Tap(QString("key") + letter);
}

void SolveSelectedWord(Driver& game) {
  const GameplayMenu& screen = Screen(game);
  // A copy, so that the loop keeps to this word even if typing moves the selection.
  const GridWordDefinition word = screen.CurrentWordDefinition();
  const auto squares = GridData::GetWordSquarePose(word);
  for (std::size_t index = 0; index < squares.size(); ++index) {
    // Squares that can't be changed are skipped: if the C of CAT is fixed, only A and T are typed.
    if (!Grid().IsModifiable(squares[index])) continue;
    // Taps only when the selection is not already on the square.
    if (screen.CurrentLetterPosition() != squares[index]) TapSquare(game, squares[index]);
    Type(game, word.word.substr(index, 1));
  }
  if (!Grid().GetDefinition(word.wordIndex).isValidated) throw std::runtime_error("Could not type " + word.word);
}

void SolveGrid(Driver& game) {
  while (!Grid().IsCompleted()) {
    if (!Screen(game).IsWaitingForAction()) {
      // Gives a popup a second to appear before its button is looked for. WaitForGrid then throws
      // if the screen still takes no input, so the loop can't wait for ever.
      game.Advance(1s);
      if (game.Find("okButton")) game.Tap("okButton");
      WaitForGrid(game);
    }
    SolveSelectedWord(game);
  }
}

}  // namespace quillory::Player
