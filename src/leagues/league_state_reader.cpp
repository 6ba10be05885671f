/*
 * Builds a LeaderboardInfo from several requests to the leaderboard client. ReadLeagueState asks
 * for the user status first, since its flags decide both how the current season is read and
 * whether a result is fetched. The season part falls back to the next season when none is active.
 * Errors of the status and season requests become a status through StateAfter, while a failed
 * result request just leaves the result empty.
 */
#include "leagues/league_state_reader.h"

#include <algorithm>

#include "leaderboard/leaderboard_wrapper.h"
#include "leagues/records/league_medals_service.h"

namespace quillory {
namespace {

// The client reports a cancellation as one more error, which must not end up in the league state.
template <class T>
Task<T> Answer(Task<T> call, CancellationToken token) {
  T result = co_await call;
  // Checked after the reply, so an answer that arrives once the token is cancelled is dropped by
  // the throw and never read as an error.
  token.ThrowIfCancellationRequested();
  co_return result;
}

template <class Code>
LeaderboardInfo StateAfter(const ClientBundleError<Code>& failure) {
  // Ineligibility and maintenance are expected answers and get their own status without a log
  // line; any other code is logged and becomes ServiceError.
  if (failure.error == Code::UserNotEligible) return {Status::None};
  if (failure.error == Code::ServiceUnavailable) return {Status::ServerMaintenance};
  Log::Warning("Leaderboard - {}", failure.ToString());
  return {Status::ServiceError};
}

Task<LeaderboardInfo> LoadNextSeasonInfo(CancellationToken token) {
  auto& service = LeaderboardWrapper::ConfigurationService();
  const auto next = co_await Answer(service.GetNextSeasonInfoAsync(LeaderboardType::Individual, token), token);
  // NoNextSeason is a valid answer here: it gives status None with no next period, where other
  // errors go through StateAfter.
  if (next.IsErr() && next.Error().error != GetNextSeasonInfoError::NoNextSeason) co_return StateAfter(next.Error());
  LeaderboardInfo info{Status::None};
  if (next.IsOk() && !next.Value().periods.empty()) info.nextPeriodData = {next.Value().periods.front().startDate};
  co_return info;
}

LeaderboardInfo StateIn(const GetCurrentSeasonInfoResult& season, bool isInGroup) {
  const DateTime now = Calendar::Now();
  LeaderboardInfo info{Status::None};
  // The service sends durations, which are turned into moments: 90 minutes left at 12:00 is stored
  // as 13:30. The time left can then be worked out later without asking again.
  if (const auto& period = season.currentPeriod) info.currentPeriodData = {now + period->remainingTime, period->id};
  if (const auto& period = season.nextPeriod) info.nextPeriodData = {now + period->timeToStart};
  // The group flag counts only while the period is alive; otherwise the status stays None.
  if (info.currentPeriodData.IsAlive()) info.status = isInGroup ? Status::InGroup : Status::NotInGroup;
  return info;
}

Task<LeaderboardInfo> GetCurrentSeasonInfo(bool isInGroup, CancellationToken token) {
  auto& service = LeaderboardWrapper::ConfigurationService();
  const auto current = co_await Answer(service.GetCurrentSeasonInfoAsync(LeaderboardType::Individual, token), token);
  if (current.IsOk()) co_return StateIn(current.Value(), isInGroup);
  if (current.Error().error == GetCurrentSeasonInfoError::NoActiveSeason) co_return co_await LoadNextSeasonInfo(token);
  co_return StateAfter(current.Error());
}

std::optional<ResultPeriodData> ResultOf(const std::string& userId, int seasonId,
                                         const GetLastPeriodResultResponse& reply) {
  if (reply.status != PeriodResultStatus::Ok) return std::nullopt;
  // The position is an index from 0, so the third entry gets 2, and it relies on the reply listing
  // scores in rank order. When the player is absent it equals the list's size, 40 for 40 entries.
  const auto own = std::ranges::find(reply.scores, userId, &RankedScore::userId);
  const auto position = static_cast<int>(own - reply.scores.begin());
  if (own != reply.scores.end())
    return ResultPeriodData{seasonId, reply.periodId, position, Reward::FromJson(own->reward)};
  // A player whom the ranking leaves out comes after it, and never on the podium.
  return ResultPeriodData{seasonId, reply.periodId, std::max(position, LeagueMedalsService::PodiumSize), {}, false};
}

Task<std::optional<ResultPeriodData>> GainRewardsLeft(std::string userId, GetUserStatusResponse reply,
                                                      CancellationToken token) {
  // While the group is still being computed, an available result is left for a later refresh.
  if (HasFlags(reply.userStatus, UserStatus::GroupIsComputing) ||
      !HasFlags(reply.userStatus, UserStatus::PreviousPeriodResultAvailable))
    co_return std::nullopt;
  // Also protects the max below, which must not be given an empty range.
  if (reply.pendingResultSeasonIds.empty()) {
    Log::Exception("No seasonId for pending result");
    co_return std::nullopt;
  }

  auto& service = LeaderboardWrapper::IndividualLeaderboardService();
  // With seasons 3, 4 and 5 pending, 3 and 4 are marked as displayed and 5 is fetched. Season 5 is
  // not marked here: that belongs to the reward popup, which pays on it. The replies to the marks
  // are not examined, so a failed one does not hold up the newest result.
  const int newest = std::ranges::max(reply.pendingResultSeasonIds);
  for (const int seasonId : reply.pendingResultSeasonIds)
    if (seasonId != newest) co_await Answer(service.SetResultDisplayedAsync(seasonId, token), token);

  const auto result = co_await Answer(service.GetLastPeriodResultAsync(newest, token), token);
  if (result.IsOk()) co_return ResultOf(userId, newest, result.Value());
  const auto& error = result.Error();
  // Only an exception inside the client is logged; other errors quietly mean that there is no
  // result to show this time.
  if (error.error != GenericError::InnerException) co_return std::nullopt;
  if (error.innerException)
    Log::Exception(error.innerException);
  else
    Log::Exception("Unknown Period Result error {}", std::to_underlying(error.error));
  co_return std::nullopt;
}

}  // namespace

Task<LeaderboardInfo> ReadLeagueState(std::string userId, CancellationToken token) {
  auto& service = LeaderboardWrapper::IndividualLeaderboardService();
  const auto status = co_await Answer(service.GetUserStatusAsync(std::nullopt, token), token);
  if (status.IsErr()) co_return StateAfter(status.Error());

  auto season = GetCurrentSeasonInfo(HasFlags(status.Value().userStatus, UserStatus::AlreadyInGroupThisPeriod), token);
  auto result = GainRewardsLeft(userId, status.Value(), token);
  LeaderboardInfo info = co_await season;
  // Set last, because the season part never fills it. It is kept even when the season came back as
  // an error, so a reward can still be shown.
  info.resultPeriodData = co_await result;
  co_return info;
}

}  // namespace quillory
