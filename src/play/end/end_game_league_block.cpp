/*
 * Runs the league part of the end screen: a loop picks the spinner or the standing, while a
 * separate task sends the score and reads the rank back. The two meet only in submissionsInFlight
 * and rankAndScoreUpdated, so the loop needs no word from the task.
 */
#include "play/end/end_game_league_block.h"

#include "common/config_value_service.h"
#include "common/saturating.h"
#include "leaderboard/leaderboard_wrapper.h"
#include "leagues/league_manager.h"
#include "leagues/records/player_records.h"
#include "platform/core/enum_name.h"
#include "platform/tasks/frame_loop.h"

namespace quillory {
namespace {

constexpr Seconds SpinnerInterval = 0.3s;
// What the first rank of a period is compared with.
constexpr int UnrankedPlace = 100;

}  // namespace

void EndGameLeagueBlock::SetupLeague(CancellationToken token) {
  const LeagueManager& league = LeagueManager::Instance();
  // Cleared at each setup, so the spinner shows until a new rank arrives, not the rank of an
  // earlier opening.
  rankAndScoreUpdated = false;
  setVisible(league.IsFeatureAvailable());
  if (!league.IsFeatureAvailable()) return;
  if (league.ReachedMinLevel()) return tasks.Spawn(UpdateSpinnerAsync(token));
  minLevelText->SetValue(ConfigValueService::LeaguesUnlockLevelIndex);
  SetLook(Look::MinLevel);
}

Task<> EndGameLeagueBlock::UpdateLeagueScore(CancellationToken token) {
  if (!LeagueManager::Instance().IsEligible()) co_return;
  ++submissionsInFlight;
  // Lowers the count on every way out, failure and cancellation included; otherwise the spinner
  // would turn for good.
  const ScopeGuard landed([this] { --submissionsInFlight; });

  if (!co_await LeagueManager::Instance().SendRecordedScore())
    co_return Log::Warning("Failed to add score to leaderboard");
  token.ThrowIfCancellationRequested();
  const auto standing = co_await LeaderboardWrapper::IndividualLeaderboardService().GetCurrentGroupUserInfoAsync(token);
  token.ThrowIfCancellationRequested();
  if (standing.IsErr()) co_return Log::Error("Error getting user info: {}", EnumName(standing.Error().error));
  UpdateRankAndScore(standing.Value().rank, WholeScore(standing.Value().score));
}

Task<> EndGameLeagueBlock::UpdateSpinnerAsync(CancellationToken token) {
  while (true) {
    SetLook(submissionsInFlight > 0 || !rankAndScoreUpdated ? Look::Spinner : Look::Standing);
    co_await Delay(SpinnerInterval, token);
  }
}

void EndGameLeagueBlock::UpdateRankAndScore(int rank, int score) {
  rankAndScoreUpdated = true;
  rankInfo->SetValue(rank);
  scoreInfo->SetValue(score);

  const std::int64_t periodId = LeagueManager::Instance().Info().currentPeriodData.periodId;
  // Read before the save below overwrites it, or the gain would always be zero.
  const PlayerRankInfo last = PlayerLastSeenRankInfoService::GetLastSeenRankInfo();
  PlayerLastSeenRankInfoService::SaveLastSeenRankInfo(PlayerRankInfo::Of(periodId, rank, score));
  // A last rank of 12 in the same period and 9 now give 3 places gained; in a new period, rank 30
  // gives 100 - 30 = 70.
  const int lastRank = last.hasValue && last.periodId == periodId ? last.rank : UnrankedPlace;
  placesGained = Saturate(std::int64_t{lastRank} - rank);
  emit changed();
}

void EndGameLeagueBlock::SetLook(Look value) {
  if (std::exchange(look, value) != value) emit changed();
}

}  // namespace quillory
