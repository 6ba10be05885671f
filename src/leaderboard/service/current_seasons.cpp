/*
 * Finds the running seasons of one leaderboard type, from memory when it can and from the network
 * otherwise. A lookup waits for the one before it, then tries the item kept for its type, and
 * sends a request only on a miss. An Ok reply is filtered by type and stored with the time of
 * reading, from which later calls work out how much time is left.
 */
#include "leaderboard/service/current_seasons.h"

namespace quillory {
namespace {

using Code = GetCurrentSeasonInfoError;

CurrentSeasons::Outcome Refusal(Code code) { return CurrentSeasons::Outcome::Err({code, nullptr}); }

// An empty list becomes a refusal, so callers may take front() of an Ok outcome.
CurrentSeasons::Outcome AtLeastOne(CurrentSeasons::Seasons seasons) {
  return seasons.empty() ? Refusal(Code::NoActiveSeason) : CurrentSeasons::Outcome::Ok(std::move(seasons));
}

}  // namespace

Task<CurrentSeasons::Outcome> CurrentSeasons::GetAsync(SeasonQuery query, CancellationToken token) {
  if (isGettingActiveSeasons) co_await WaitWhile([this] { return isGettingActiveSeasons; }, token);
  const auto busy = RaiseFlag(isGettingActiveSeasons);
  // Recalled after the wait, so a caller held up by the same query can use the answer just stored.
  if (auto seasons = Recall(query)) co_return AtLeastOne(*std::move(seasons));

  const GetActiveSeasonsResponse reply = co_await network.GetActiveSeasonsAsync(query, token);
  switch (reply.status) {
    case GetActiveSeasonStatus::Ok:
      co_return AtLeastOne(Remember(query, reply.currentSeasons));
    case GetActiveSeasonStatus::GameIdNotFound:
      co_return Refusal(Code::GameIdNotFound);
    case GetActiveSeasonStatus::NoActiveSeason:
      co_return Refusal(Code::NoActiveSeason);
  }
  ThrowUnknown("GetActiveSeasonStatus", reply.status);
}

// The answer to another query is a miss: after a change of language it names the old language's season.
std::optional<CurrentSeasons::Seasons> CurrentSeasons::Recall(const SeasonQuery& query) {
  std::optional<Item> item = CacheOf(query.leaderboardType).Get();
  if (!item || item->query != query) return std::nullopt;
  const auto elapsed = std::chrono::duration_cast<std::chrono::seconds>(Calendar::Now() - item->readAt);
  // The age counts from readAt and only the local item changes, so nothing is subtracted twice: 90
  // s at the reading are 60 s after 30 s, and a miss after 90 s.
  for (GetCurrentSeasonInfoResult& season : item->seasons)
    if (!season.CountDown(elapsed)) return std::nullopt;
  return std::move(item->seasons);
}

CurrentSeasons::Seasons CurrentSeasons::Remember(const SeasonQuery& query,
                                                 const std::vector<ActiveSeason>& activeSeasons) {
  Seasons seasons;
  for (const ActiveSeason& season : activeSeasons)
    if (season.leaderboardType == query.leaderboardType) seasons.push_back(GetCurrentSeasonInfoResult::Of(season));
  // An empty list is stored too, and a later hit on it gives NoActiveSeason without a request.
  CacheOf(query.leaderboardType).Set({query, Calendar::Now(), seasons});
  return seasons;
}

}  // namespace quillory
