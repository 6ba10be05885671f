/*
 * Runs the ranking popup from its opening to its end. Loaded creates the list adapter and starts
 * two tasks, one for the countdown and one that fetches the ranking. Lifetime waits for actions
 * and handles them one at a time until one ends the popup. Fetch and loop meet in showLeagueError,
 * which the fetch sets and the loop watches, and in the adapter, which both use.
 */
#include "leagues/popups/ranking/league_ranking_popup.h"

#include "economy/popups/popup_input.h"
#include "feedback/external_links.h"
#include "leaderboard/ranked_list/individual_leaderboard_ui_service.h"
#include "leagues/popups/edit_league_name_popup.h"
#include "leagues/popups/league_error_message.h"
#include "leagues/popups/league_reward_popup.h"
#include "leagues/records/player_records.h"
#include "navigation/navigation_manager.h"
#include "platform/tasks/frame_loop.h"
#include "ui/widgets/time_span_text.h"

namespace quillory {
namespace {

// Asked afresh at each use, so the waits below see a result that arrives while the popup is open.
const LeaderboardInfo& League() { return LeagueManager::Instance().Info(); }

}  // namespace

Task<> LeagueRankingPopup::ShowPopup(CancellationToken cancellationToken) {
  return NavigationManager::Instance().ShowAndWaitForPopupClosedAsync(PopupEntityId::LeagueRanking,
                                                                      std::move(cancellationToken));
}

void LeagueRankingPopup::Loaded(PopupEntityId id, PopupToken token) {
  // The adapter comes first because ShowCurrentRanking and Lifetime use the optional without
  // checking it.
  listAdapter.emplace(*list, *rowTemplate);
  tasks.Spawn(ManageRemainingTime());
  tasks.Spawn(ShowCurrentRanking());
  PopupWithAnimationExposer::Loaded(id, token);
}

Task<> LeagueRankingPopup::ManageRemainingTime() {
  remainingTimeSpinner->setVisible(false);
  co_await TimeSpanLocalisationHelper::Instance().UpdateTimeSpanTextAsync(League().currentPeriodData.TimeLeft(), 2,
                                                                          remainingTimeText, LifeTimeToken());
  // The countdown has run out here. The spinner takes its place until the result arrives, and
  // HandleAction hides it before the reward opens.
  remainingTimePanel->setVisible(false);
  remainingTimeSpinner->setVisible(true);
}

Task<> LeagueRankingPopup::ShowCurrentRanking() {
  list->setVisible(false);
  // Both conditions count: a player whose group's period is over gets the error message too, and
  // no request is made.
  showLeagueError = League().status != Status::InGroup || !League().currentPeriodData.IsAlive();
  if (showLeagueError) co_return;

  const IndividualLeaderboardUiService service(*listAdapter, LeagueRankItemModel::From);
  const CurrentGroupListResult result = co_await service.PrepareToShowCurrentGroupRankedListAsync(LifeTimeToken());
  // A player who leaves before the answer has met no error.
  LifeTimeToken().ThrowIfCancellationRequested();
  showLeagueError = result.IsErr();
  if (showLeagueError) co_return Log::Error("{}", result.Error().ToString());
  list->setVisible(true);
  fullScreenSpinner->setVisible(false);
}

Task<> LeagueRankingPopup::Lifetime(PopupToken, CancellationToken cancellationToken) {
  if (showLeagueError) co_return co_await ShowLeagueErrorMessage(cancellationToken);
  if (!ProfileInfoService::IsProfileInfoAlreadySet()) co_await EditNamePopup(cancellationToken);
  // Changing the name or opening the FAQ yields true and leads to a new wait; the other three
  // actions yield false and end the popup.
  for (bool stays = true; stays;)
    stays = co_await HandleAction(co_await WaitForAction(cancellationToken), cancellationToken);
}

Task<LeagueRankingPopup::PopupAction> LeagueRankingPopup::WaitForAction(CancellationToken token) {
  using enum PopupAction;
  // The wait that finishes first gives the action. The back and play buttons both map to Back, and
  // the last wait catches a fetch that fails after Lifetime has made its own check.
  return FirstOf(On(PopupInput::WaitForDismissal(this, backButton, token), Back),
                 On(playButton->OnClickAsync(token), Back),
                 On(WaitUntil([] { return League().resultPeriodData.has_value(); }, token), ShowResultPopup),
                 On(Next(listAdapter->onOwnRowClicked, token), ChangeName), On(faqButton->OnClickAsync(token), OpenFAQ),
                 On(WaitUntil([this] { return showLeagueError; }, token), LeaderboardError));
}

Task<bool> LeagueRankingPopup::HandleAction(PopupAction action, CancellationToken token) {
  switch (action) {
    case PopupAction::Back:
      PopupInput::ClickFeedBack();
      break;
    case PopupAction::ChangeName:
      PopupInput::ClickFeedBack();
      co_await EditNamePopup(token);
      co_return true;
    case PopupAction::OpenFAQ:
      PopupInput::ClickFeedBack();
      FaqService::Instance().OpenLeagueFAQ();
      co_return true;
    case PopupAction::ShowResultPopup:
      remainingTimeSpinner->setVisible(false);
      co_await LeagueRewardPopup::ShowRewardPopup(token);
      break;
    case PopupAction::LeaderboardError:
      co_await ShowLeagueErrorMessage(token);
      break;
  }
  co_return false;
}

Task<> LeagueRankingPopup::EditNamePopup(CancellationToken token) {
  const LeagueManager& league = LeagueManager::Instance();
  // A copy, since the name is compared after the editor may have changed it. Only a real change
  // touches the row, which is updated without a new fetch.
  const std::string before = league.DisplayName();
  co_await EditLeagueNamePopup::ShowPopup(token);
  if (league.DisplayName() != before) listAdapter->UpdateItemPlayerName(league.DisplayName());
}

}  // namespace quillory
