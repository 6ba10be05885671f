/*
 * Sends scores and reads the player's status, last result and group, all for individual
 * leaderboards. A score goes to each distinct running season, but the first season, the current
 * one, alone decides whether the operation succeeded. A score reaches the network layer either as
 * an amount or as one recorded earlier, which the send then picks up by itself. Helpers throw on
 * failure and leave it to Guard to make an error code of it.
 */
#include <algorithm>

#include "leaderboard/service/leaderboard_service.h"

namespace quillory {
namespace {

constexpr LeaderboardType Individual = LeaderboardType::Individual;

// A season that the service lists twice must not get the score twice.
std::vector<int> DistinctIds(const CurrentSeasons::Seasons& seasons) {
  // The order of first appearance is kept, so 5, 7, 5 gives 5, 7 and the current season stays in
  // front.
  std::vector<int> ids;
  for (const GetCurrentSeasonInfoResult& entry : seasons)
    if (std::ranges::count(ids, entry.season.id) == 0) ids.push_back(entry.season.id);
  return ids;
}

GroupUserInfoResult GroupError(GetCurrentGroupUserInfoError code) { return GroupUserInfoResult::Err({code, nullptr}); }

// The rank is the player's place in the list plus one, so index 2 gives rank 3. This relies on the
// service listing the scores in ranking order.
GroupUserInfoResult FindInGroup(const GetCurrentGroupResponse& group, const std::string& userId) {
  using enum GetGroupScoreStatus;
  // The range is checked before the cast below, which would accept a number that the error
  // enumeration does not have.
  if (group.status < Ok || group.status > NoActivePeriod) ThrowUnknown("GetGroupScoreStatus", group.status);
  if (group.status != Ok) return GroupError(static_cast<GetCurrentGroupUserInfoError>(group.status));
  const auto own = std::ranges::find(group.groupScores, userId, &UserScore::userId);
  // An Ok reply that lacks the player is a failure and not a refusal, so it is thrown.
  if (own == group.groupScores.end()) throw std::runtime_error("Could not get user info in current group");
  return GroupUserInfoResult::Ok({static_cast<int>(own - group.groupScores.begin()) + 1, own->score});
}

}  // namespace

Task<ClientResult<AddScoreResponse>> LeaderboardService::IncreaseScoreAsync(double amount, CancellationToken token) {
  return Guard(Individual, [=, this] { return AsSuccess(SendScore(amount, token)); }, token);
}

// The individual seasons that a score goes to, the current one first, which must have a running period.
Task<CurrentSeasons::Seasons> LeaderboardService::SeasonsForScore(CancellationToken token) {
  auto seasons = co_await currentSeasons.GetAsync(QueryFor(Individual), token);
  // The season's refusal code survives only as text in the exception; the caller gets one of the
  // shared codes.
  if (seasons.IsErr()) throw std::runtime_error("Could not get all seasons, " + seasons.Error().ToString());
  // Only the first season is checked. Later ones receive the score whether or not a period runs in
  // them.
  if (!seasons.Value().front().currentPeriod)
    throw std::runtime_error("The current individual season has no running period");
  co_return std::move(seasons).Value();
}

Task<AddScoreResponse> LeaderboardService::SendScore(double amount, CancellationToken token) {
  const CurrentSeasons::Seasons seasons = co_await SeasonsForScore(token);
  const int current = seasons.front().season.id;
  const auto replies = co_await network.AddScoreAsync(delegates.getGameIdFunc(), DistinctIds(seasons), amount, token);
  // With seasons 5 and 7, an accepted 5 is a success even if 7 was refused, and a refused 5 is a
  // failure even if 7 was accepted. A missing reply for 5 makes at() throw, which also counts as a
  // failure.
  if (const AddScoreResponse& reply = replies.at(current); reply.IsAccepted()) co_return reply;
  throw std::runtime_error(fmt::format("Score was not updated for individual season {}", current));
}

Task<ClientResult<void>> LeaderboardService::SendRecordedScoreAsync(CancellationToken token) {
  return Guard(Individual, [=, this] { return SendRecordedScore(token); }, token);
}

Task<ClientResult<void>> LeaderboardService::SendRecordedScore(CancellationToken token) {
  const CurrentSeasons::Seasons seasons = co_await SeasonsForScore(token);
  const int current = seasons.front().season.id;
  const auto replies = co_await network.SendRecordedScoreAsync(delegates.getGameIdFunc(), DistinctIds(seasons), token);
  // Nothing goes when nothing waits: another send, as the one at a login, took what was recorded.
  const auto reply = replies.find(current);
  // With a reply, its acceptance decides. Without one, the call succeeds only if no score is
  // waiting any more; a score that still waits means that it was not delivered.
  if (reply == replies.end() ? !network.HasWaitingScore() : reply->second.IsAccepted())
    co_return ClientResult<void>::Ok();
  throw std::runtime_error(fmt::format("Score was not updated for individual season {}", current));
}

Task<> LeaderboardService::RetryScoresAsync() {
  // With nothing recorded, only the failed sends are tried again, and this needs no season lookup
  // here.
  if (!network.HasRecordedScore()) co_return co_await network.RetryFailedAddScores();
  const auto sent = co_await SendRecordedScoreAsync({});
  // There is no result to return to the caller, so an error ends in the log.
  if (sent.IsErr()) Log::Warning("The recorded score waits for another try: {}", sent.Error().ToString());
}

Task<ClientResult<GetUserStatusResponse>> LeaderboardService::GetUserStatusAsync(std::optional<int> seasonId,
                                                                                 CancellationToken token) {
  return Guard(Individual, [=, this] { return AsSuccess(ReadUserStatus(seasonId, token)); }, token);
}

Task<GetUserStatusResponse> LeaderboardService::ReadUserStatus(std::optional<int> seasonId, CancellationToken token) {
  // Only an unknown game id stops the request. When no season is active, seasonId stays empty and
  // the service is asked without one.
  if (!seasonId) {
    const CurrentSeasonResult current = co_await ReadCurrentSeason(Individual, token);
    if (current.IsOk())
      seasonId = current.Value().season.id;
    else if (current.Error().error == GetCurrentSeasonInfoError::GameIdNotFound)
      throw std::runtime_error("Game id not found, " + current.Error().ToString());
  }
  co_return co_await network.GetUserStatusAsync(delegates.getGameIdFunc(), seasonId, token);
}

Task<ClientResult<GetLastPeriodResultResponse>> LeaderboardService::GetLastPeriodResultAsync(int seasonId,
                                                                                             CancellationToken token) {
  const auto work = [=, this] {
    return AsSuccess(network.GetLastPeriodResultAsync(delegates.getGameIdFunc(), seasonId, token));
  };
  return Guard(Individual, work, token);
}

Task<MarkResult> LeaderboardService::SetResultDisplayedAsync(int seasonId, CancellationToken token) {
  return Guard(Individual, [=, this] { return MarkDisplayed(seasonId, token); }, token);
}

Task<MarkResult> LeaderboardService::MarkDisplayed(int seasonId, CancellationToken token) {
  const auto reply = co_await network.SetResultDisplayedAsync(delegates.getGameIdFunc(), seasonId, token);
  switch (reply.status) {
    case PeriodResultMarkStatus::Ok:
      co_return MarkResult::Ok();
    case PeriodResultMarkStatus::AlreadyMarked:
    case PeriodResultMarkStatus::NoResultToMark:
    case PeriodResultMarkStatus::Error:
      // The cast keeps the number, so both enumerations must agree on these three values.
      co_return MarkResult::Err({static_cast<SetResultDisplayedError>(reply.status), nullptr});
  }
  ThrowUnknown("PeriodResultMarkStatus", reply.status);
}

Task<GroupUserInfoResult> LeaderboardService::GetCurrentGroupUserInfoAsync(CancellationToken token) {
  return Guard(Individual, [=, this] { return ReadGroupUserInfo(token); }, token);
}

Task<GroupUserInfoResult> LeaderboardService::ReadGroupUserInfo(CancellationToken token) {
  using enum GetCurrentGroupUserInfoError;
  const CurrentSeasonResult current = co_await ReadCurrentSeason(Individual, token);
  // The group operation has its own codes, so each refusal other than an unknown game id is
  // reported as SeasonNotFound.
  if (const auto* refusal = current.TryGetErr())
    co_return GroupError(refusal->error == GetCurrentSeasonInfoError::GameIdNotFound ? GameIdNotFound : SeasonNotFound);
  // Without a running period the answer is known already, and the group request is spared.
  if (!current.Value().currentPeriod) co_return GroupError(NoActivePeriod);
  const auto group = co_await network.GetCurrentGroupAsync(delegates.getGameIdFunc(), current.Value().season.id, token);
  co_return FindInGroup(group, authentication.GetUserId());
}

}  // namespace quillory
