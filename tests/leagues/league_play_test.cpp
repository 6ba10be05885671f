#include "economy/entitlements/stop_ads_service.h"
#include "economy/wallet/hint_currency_service.h"
#include "leagues/league_manager.h"
#include "leagues/popups/edit_league_name_popup.h"
#include "leagues/popups/league_not_in_group_popup.h"
#include "leagues/popups/league_reward_popup.h"
#include "leagues/popups/ranking/league_ranking_popup.h"
#include "leagues/records/league_medals_service.h"
#include "leagues/records/player_records.h"
#include "play/end/end_game_menu.h"
#include "standins/web/game/rivals.h"
#include "support/levels.h"
#include "support/player.h"
#include "ui/popups/message_popups.h"
#include "ui/widgets/time_span_text.h"

namespace quillory {
namespace {

class LeaguePlay : public testing::Test {
 protected:
  LeaguePlay() {
    TestLevels::UseEverywhere();
    // No advertisement or offer comes between a grid and its end screen.
    InfiniteStopAdsService::SetStopAdsPurchased(true);
    // 1000 puts both offers far beyond levels 19 and 20, where these tests play.
    for (const char* offer : {"FirstBuyOfferNextAvailableLevel", "SeasonPackNextPresentationLevel"})
      game.Preferences().SetInt(offer, 1000);
  }

  void FinishGrid() {
    Player::SolveGrid(game);
    game.WaitFor<EndGameMenu>();
    game.Advance(4s);
  }

  static const LeaderboardInfo& Info() { return LeagueManager::Instance().Info(); }

  bool ShowsARival() const {
    // Counts up from 1 and stops at the first index that has no name.
    for (int index = 1; const auto name = local::RivalName(fmt::format("bot-{}", index)); ++index)
      if (game.Shows(*name)) return true;
    return false;
  }

  Driver game;
};

TEST_F(LeaguePlay, APlayerEntersTheLeagueTakesANameAndCollectsTheMedalOfAWholePeriod) {
  Player::StartAtLevel(game, 19);
  // 0 marks the tutorial as not yet seen, so it opens after this grid.
  game.Preferences().SetInt("LeagueButtonTutorial", 0);
  game.Launch();
  Player::WaitForGrid(game);
  // The league needs level 20, so level 19 shows no button; finishing it gives the first score.
  EXPECT_FALSE(game.Find("leagueButton"));

  FinishGrid();
  EXPECT_EQ(Info().status, Status::InGroup);
  EXPECT_FALSE(game.Find("leagueSpinner"));
  EXPECT_EQ(PlayerLastSeenRankInfoService::GetLastSeenRankInfo().score, 2);
  game.Tap("nextLevelButton");

  game.WaitFor<PopupWithOneButton>();
  EXPECT_TRUE(game.Shows(Localize("Tutorial_League")));
  game.Screenshot("league-tutorial");
  game.Tap("leagueButton");
  game.WaitFor<EditLeagueNamePopup>();
  game.TypeText("Ada");
  game.Tap("validateButton");
  game.Advance(1s);
  EXPECT_TRUE(game.Shows("Ada"));
  EXPECT_TRUE(ShowsARival());
  game.Tap("playButton");
  Player::WaitForGrid(game);

  // Days of play, in one go.
  EXPECT_TRUE(game.Await(LeagueManager::Instance().AddScore(100'000)));
  game.Clock().Advance(Info().currentPeriodData.TimeLeft());
  EXPECT_TRUE(game.RunUntil([] { return Info().resultPeriodData.has_value(); }));
  // Read before the collect, so that the 15 of the first place can be told apart from hints
  // already there.
  const int hints = HintCurrencyService::Instance().TokenAmount();
  game.Tap("leagueButton");
  EXPECT_EQ(game.WaitFor<LeagueRewardPopup>().property("prize"), "medal-1");
  game.Tap("collectButton");
  Player::WaitForGrid(game);
  EXPECT_EQ(HintCurrencyService::Instance().TokenAmount(), hints + 15);
  EXPECT_EQ(LeagueMedalsService::GetUserLeaderboardMedals(LeagueMedalsType::FirstPlace), 1);

  // The new period has no score yet, so the button does not lead to a ranking.
  game.Tap("leagueButton");
  game.WaitFor<LeagueNotInGroupPopup>();
  game.Tap("continueButton");
  Player::WaitForGrid(game);
}

TEST_F(LeaguePlay, AResultThatWaitsIsPresentedWhenTheNextGridOpens) {
  Player::LaunchAtLevel(game, 20);
  FinishGrid();
  game.Clock().Advance(Info().currentPeriodData.TimeLeft());
  EXPECT_TRUE(game.RunUntil([] { return Info().resultPeriodData.has_value(); }));
  // The result opens its popup without a tap on the league button.
  game.WaitFor<LeagueRewardPopup>(15s);
}

TEST_F(LeaguePlay, APlayerWhoNeverScoredIsShownTheNextPeriodOnceTheirsHasEnded) {
  Player::LaunchAtLevel(game, 20);
  ASSERT_TRUE(game.RunUntil([] { return Info().status == Status::NotInGroup; }));
  const std::int64_t period = Info().currentPeriodData.periodId;
  game.Clock().Advance(Info().currentPeriodData.TimeLeft());
  // Without a score there is no result to show, so the period moves on by one and the status ends
  // up the same.
  EXPECT_TRUE(game.RunUntil([&] { return Info().currentPeriodData.periodId == period + 1; }));
  EXPECT_EQ(Info().status, Status::NotInGroup);

  game.Tap("leagueButton");
  game.WaitFor<LeagueNotInGroupPopup>();
  // Read with the popup open, as the time runs down: a value taken earlier could differ from the
  // one shown.
  const TimeSpan left = Info().currentPeriodData.TimeLeft();
  EXPECT_TRUE(game.Shows(TimeSpanLocalisationHelper::Instance().FormatTimeSpan(left, 2)));
  game.Tap("continueButton");
  Player::WaitForGrid(game);
}

TEST_F(LeaguePlay, DuringAnOutageTheButtonExplainsAndTheGridStaysPlayable) {
  game.log.Allow("[COMMON_NET_HTTP]");
  // In place before the launch, so that the league's first request already fails.
  game.Web().Fail("/Leaderboard", 503);
  Player::LaunchAtLevel(game, 20);
  game.Tap("leagueButton");
  game.WaitFor<PopupWithOneButton>();
  EXPECT_TRUE(game.Shows(LeagueManager::Instance().GenericErrorMessage()));
  EXPECT_EQ(game.log.Take("Try to open League with status"), 1);
  game.Tap("okButton");
  Player::WaitForGrid(game);
  Player::SolveSelectedWord(game);
}

}  // namespace
}  // namespace quillory
