/*
 * Answers questions about the current season, the next one and a season given by its id. The
 * current season comes through the shared lookup and its memory, whereas the next one takes two
 * requests, one for the id and one for the details. The query is built anew for each question from
 * what the delegates say at that moment.
 */
#include "leaderboard/service/leaderboard_service.h"

#include <algorithm>

namespace quillory {

const GetUserEligibilityFunc& LeaderboardService::EligibilityFor(LeaderboardType type) const {
  if (type == LeaderboardType::Individual) return delegates.getLeaderboardUserEligibilityFunc;
  if (type == LeaderboardType::Team) return delegates.getTeamUserEligibilityFunc;
  throw std::out_of_range(fmt::format("No such leaderboardType: {}", std::to_underlying(type)));
}

// A changed language or filter takes effect with the next call, because the new query no longer
// equals the remembered one.
SeasonQuery LeaderboardService::QueryFor(LeaderboardType type) const {
  return {delegates.getGameIdFunc(), type, delegates.getFiltersFunc(), delegates.isStrictFilteringEnabledFunc()};
}

Task<CurrentSeasonResult> LeaderboardService::GetCurrentSeasonInfoAsync(LeaderboardType type, CancellationToken token) {
  return Guard(type, [=, this] { return ReadCurrentSeason(type, token); }, token);
}

Task<CurrentSeasonResult> LeaderboardService::ReadCurrentSeason(LeaderboardType type, CancellationToken token) {
  const auto seasons = co_await currentSeasons.GetAsync(QueryFor(type), token);
  co_return seasons.IsOk() ? CurrentSeasonResult::Ok(seasons.Value().front())
                           : CurrentSeasonResult::Err(seasons.Error());
}

Task<NextSeasonResult> LeaderboardService::GetNextSeasonInfoAsync(LeaderboardType type, CancellationToken token) {
  return Guard(type, [=, this] { return ReadNextSeason(type, token); }, token);
}

Task<NextSeasonResult> LeaderboardService::ReadNextSeason(LeaderboardType type, CancellationToken token) {
  using enum GetNextSeasonStatus;
  const GetNextSeasonsResponse reply = co_await network.GetNextSeasonsAsync(QueryFor(type), token);
  if (reply.status != Ok && reply.status != NoNextSeason) ThrowUnknown("GetNextSeasonStatus", reply.status);
  // The first entry of the type wins: for Team 7, Individual 9, Individual 12, a question about
  // Individual gives 9. A list without the type counts as no next season.
  const auto next = std::ranges::find(reply.nextSeasons, type, &NextSeasonId::leaderboardType);
  if (reply.status == NoNextSeason || next == reply.nextSeasons.end())
    co_return NextSeasonResult::Err({GetNextSeasonInfoError::NoNextSeason, nullptr});

  const auto details = co_await GetSeasonInfoAsync(next->id, token);
  // The inner result has already turned its failure into a value, so it is thrown again here for
  // the outer Guard to convert.
  if (details.IsErr()) throw std::runtime_error("Could not get next season info");
  co_return NextSeasonResult::Ok({details.Value(), next->timeToStart});
}

// This goes without Guard and so without the eligibility check, but it still logs in and turns
// exceptions into error codes.
Task<ClientResult<GetSeasonResponse>> LeaderboardService::GetSeasonInfoAsync(int seasonId, CancellationToken token) {
  const auto work = [=, this] { return AsSuccess(network.GetSeasonAsync(delegates.getGameIdFunc(), seasonId, token)); };
  return CatchClientErrors(LoginAndThen(work, token));
}

}  // namespace quillory
