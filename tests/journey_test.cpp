// One player's first days, from a fresh install, by taps alone. With QUILLORY_SCREENSHOTS set it saves every screen
// and popup that it meets, in both themes and three sizes; QUILLORY_LANGUAGE chooses the language that it starts in.

#include <set>

#include "economy/wallet/hint_currency_service.h"
#include "leagues/league_manager.h"
#include "leagues/rank/ranking_point_service.h"
#include "navigation/navigation_manager.h"
#include "platform/core/device.h"
#include "play/end/end_game_menu.h"
#include "play/model/progress/level_progression.h"
#include "play/tutorials/pinch_exposer.h"
#include "settings/profile/profile_menu.h"
#include "support/advertising.h"
#include "support/player.h"
#include "ui/dark_mode_manager.h"
#include "ui/popups/message_popups.h"

namespace quillory {
namespace {

using LevelProgressionService::GetCurrentLevelIndex;

// Each step leaves the game on a grid that waits for input, and the next step relies on that.
// `met` gathers the names of all screens seen, which the test compares with its list at the end.
struct Journey : testing::Test {
  // Notes that the thing on screen was met, and takes its pictures the first time.
  void Meet(const std::string& name) {
    // The name is inserted before the environment is looked at, so `met` is complete even when no
    // pictures are taken.
    if (!met.insert(name).second || !qEnvironmentVariableIsSet("QUILLORY_SCREENSHOTS")) return;
    // Game time stands still while the pictures are taken, so that taking them does not move the
    // journey on. The old scale is put back at the end.
    const double timeScale = std::exchange(FrameLoop::Instance().timeScale, 0);
    // The reference size comes last, so the journey goes on in that size after the pictures.
    for (const QSize size : {Stage::MinimumSize, QSize(768, 1024), Stage::ReferenceSize}) {
      game.Resize(size);
      // Two toggles show both themes and end on the one the player had. The file name asks for the
      // theme after the toggle, so it fits whichever came first.
      for (int theme = 0; theme < 2; ++theme) {
        DarkModeManager::Instance().ToggleDarkMode();
        game.Advance(0.3s);
        game.Screenshot(fmt::format("{}-{}-{}", name, size.width(),
                                    DarkModeManager::Instance().IsDarkModeEnabled() ? "dark" : "light"));
      }
    }
    FrameLoop::Instance().timeScale = timeScale;
  }

  // A popup goes by the name of its layout, and a message by the key of its text.
  std::string NameOf(const PopupExposer& popup) const {
    // Messages can share a layout, so their text is what tells them apart. It is compared in the
    // current language.
    for (const char* key : {"HintTutorial", "Tutorial_DailyMission_Description", "Tutorial_DarkMode",
                            "Tutorial_FirstDashWord", "Tutorial_League"})
      if (game.Shows(Localize(key))) return key;
    // Keeps what stands before "Layout" in the class name, so RateTheGameLayout would give
    // RateTheGame.
    return QString(popup.metaObject()->className()).section("Layout", 0, 0).toStdString();
  }

  void AnswerPopup() {
    game.Advance(2s);
    // Looked up after the wait, since the popup may have closed or an ad may have covered it by
    // then. Returning without a tap is fine, because ReturnToGrid looks again on its next turn.
    const auto* popup = game.Find<PopupExposer>();
    if (!popup || IsAdOnScreen(game)) return;
    Meet(NameOf(*popup));
    // A visible colour tag or {0} means that a text reached the screen without its markup or its
    // value being processed.
    EXPECT_FALSE(game.Shows("<color") || game.Shows("{0}")) << NameOf(*popup);
    if (game.Find("nameField")) game.TypeText("Ada");
    // The order is a priority: the first of these buttons that is visible is tapped, and only that
    // one. "closeButton" stands near the end, so a popup's own action is taken before it is merely
    // closed.
    for (const char* name : {"okButton", "rejectButton", "validateButton", "collectButton", "continueButton",
                             "playButton", "closeButton", "shopBackButton"})
      if (const auto* button = popup->findChild<QQuickItem*>(name); button && button->isVisible())
        return game.Tap(button);
  }

  void LeaveEndScreen(const Button& next) {
    game.Advance(0.5s);
    // The two names keep the end screens below level index 20 apart from those from 20 on, so each
    // kind is met and pictured.
    Meet(GetCurrentLevelIndex() < 20 ? "EndGame" : "EndGameInLeague");
    // The button may have gone during the wait, in which case the next turn of ReturnToGrid deals
    // with what is there.
    if (next.isVisible()) game.Tap(&next);
  }

  // Answers whatever comes until the grid takes input again.
  void ReturnToGrid() {
    // 600 turns of 0.1 s give at least a minute of game time, and more when popups are answered.
    // Running out throws, so a journey that is stuck ends here and does not loop for ever.
    for (int turn = 0; turn < 600; ++turn) {
      game.Advance(0.1s);
      const auto* grid = game.Find<GameplayMenu>();
      const auto* next = qobject_cast<Button*>(game.Find("nextLevelButton"));
      // The order matters. An ad is closed first, because AnswerPopup does nothing while one is on
      // screen, and the grid is accepted only when neither an ad, a popup nor a usable next button
      // is left.
      if (IsAdOnScreen(game)) {
        Meet("Interstitial");
        CloseAd(game);
      } else if (game.Find<PopupExposer>()) {
        AnswerPopup();
      } else if (next && next->IsInteractable()) {
        LeaveEndScreen(*next);
      } else if (grid && grid->IsWaitingForAction()) {
        return;
      }
    }
    throw std::runtime_error("There is no way back to the grid");
  }

  void Visit(const QString& button) {
    game.Tap(button);
    ReturnToGrid();
  }

  void PlayUpTo(int level) {
    // Does nothing if the level is already reached. Each turn solves one word, and the level index
    // moves on when the last word of a level is done.
    while (GetCurrentLevelIndex() < level) {
      if (game.Find<PinchExposer>()) Meet("Pinch");
      Player::SolveSelectedWord(game);
      // A solved word can bring up an end screen, a popup or an ad, all of which must be cleared
      // before the next word can be typed.
      if (!game.Find<GameplayMenu>()->IsWaitingForAction()) ReturnToGrid();
    }
  }

  void LearnTheFirstWordAndTheHint() {
    game.WaitFor<PopupWithOneButton>();
    Meet("FirstWord");
    Player::SolveSelectedWord(game);
    game.Advance(6s);
    ReturnToGrid();
  }

  void SlipUpAndComeBackLater() {
    const std::size_t length = game.Find<GameplayMenu>()->CurrentWordDefinition().letters.size();
    // A row of Qs as long as the word fills it completely, so that it is judged and counted as a
    // failure.
    Player::Type(game, std::string(length, 'Q'));
    game.Advance(1s);
    Meet("WrongWord");
    game.Tap("hintButton");
    // The game is relaunched right after the hint, so the failed word and the remaining hints
    // checked below must come from what was saved.
    game.Relaunch();
    ReturnToGrid();
    EXPECT_TRUE(Player::Grid().IsLoadedFromSave());
    EXPECT_EQ(Player::Grid().GetFailedWordCount(), 1);
    EXPECT_EQ(game.Find<HintButton>()->TokenAmount(), 5);
  }

  void RunOutOfHintsAndWatchAVideo() {
    while (HintCurrencyService::Instance().TokenAmount() > 0) {
      game.Tap("hintButton");
      ReturnToGrid();
    }
    // With no hints left, the same button leads to the offer of a video.
    game.Tap("hintButton");
    game.Advance(1s);
    Meet("RewardedVideo");
    WatchAd(game);
    ReturnToGrid();
  }

  void BuyHints() {
    const int before = HintCurrencyService::Instance().TokenAmount();
    game.Tap("shopButton");
    game.Advance(2s);
    Meet("Shop");
    // The pack is found by its label, so the 150 here and in the check below must be the same
    // pack.
    game.TapText(QString::fromStdString(Localize("Common_Hints", 150)));
    ReturnToGrid();
    EXPECT_EQ(HintCurrencyService::Instance().TokenAmount(), before + 150);
  }

  void ChangeLanguage(const QString& name) {
    game.Tap("settingsButton");
    game.WaitFor<ProfileMenu>();
    Meet("Profile");
    game.Tap("rewardButton");
    AnswerPopup();
    game.Advance(1s);
    game.Tap(game.Find<LangeTypeSwitcherExposer>());
    game.Advance(0.5s);
    Meet("LanguagePicker");
    game.TapText(name);
    game.WaitFor<PopupWithTwoButton>();
    game.Tap("acceptButton");
    ReturnToGrid();
  }

  Driver game;
  std::set<std::string> met;
};

TEST_F(Journey, FromAFreshInstallThroughEveryFeatureToALeaguePrizeAndAnotherLanguage) {
  // Set before Launch, so that the first screen already appears in this language.
  Device::Instance().cultureName = qEnvironmentVariable("QUILLORY_LANGUAGE", "en").toStdString();
  game.Launch();
  LearnTheFirstWordAndTheHint();
  SlipUpAndComeBackLater();
  PlayUpTo(2);
  RunOutOfHintsAndWatchAVideo();
  // Each round collects a reward, plays two levels and moves the clock on by a day, so the five
  // visits fall on five successive days.
  for (int day = 0; day < 5; ++day) {
    Visit("dailyRewardButton");
    PlayUpTo(GetCurrentLevelIndex() + 2);
    game.Clock().Advance(24h);
  }
  BuyHints();
  PlayUpTo(22);
  // The grid as it is played, once the pinch's tip has gone with the first word.
  Player::SolveSelectedWord(game);
  game.Advance(1s);
  Meet("Gameplay");

  Visit("leagueButton");
  // Moves the clock exactly to the end of the running league period, so the visits that follow see
  // it as finished.
  game.Clock().Advance(LeagueManager::Instance().Info().currentPeriodData.TimeLeft());
  game.Advance(1s);
  Visit("leagueButton");
  Visit("leagueButton");
  // The other language is Italian, or French for a journey that began in Italian.
  const bool fromItalian = Localization::Instance().SelectedLocaleCode() == "it";
  ChangeLanguage(fromItalian ? "Français" : "Italiano");
  // The grid id is only checked after another level, so that the grid on screen was begun in the
  // new language.
  PlayUpTo(23);

  EXPECT_THAT(Player::Grid().GridId(), testing::StartsWith(fromItalian ? "fr-" : "it-"));
  // At least two points for each of the 22 levels played up to index 22, so 44.
  EXPECT_GE(RankingPointService::RankingPoint(), 2 * 22);
  // Further names may be met without failing the test. These names come from Meet and NameOf, so
  // renaming a popup's layout means changing it here as well.
  EXPECT_THAT(met, testing::IsSupersetOf({"HintTutorial",          "Tutorial_DailyMission_Description",
                                          "Tutorial_DarkMode",     "Tutorial_FirstDashWord",
                                          "Tutorial_League",       "Pinch",
                                          "PointRankPopup",        "RateTheGame",
                                          "DailyReward",           "FiveDaysDailyReward",
                                          "Interstitial",          "StopAdsPresentation",
                                          "FirstBuyOffer",         "SpecialOffer",
                                          "SeasonalPackSummer",    "EditLeagueName",
                                          "LeagueRanking",         "LeagueReward",
                                          "LeagueNotInGroupPopup", "RewardPresentationPopup",
                                          "EndGameInLeague"}));
}

}  // namespace
}  // namespace quillory
