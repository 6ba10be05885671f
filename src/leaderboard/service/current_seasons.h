#pragma once

#include <optional>
#include <vector>

#include "gameservices/cache/single_item_cache.h"
#include "leaderboard/network/leaderboard_network_service.h"
#include "leaderboard/service/leaderboard_errors.h"
#include "leaderboard/service/season_results.h"

namespace quillory {

// Looks up the running seasons, one lookup at a time, and remembers each type's answer for ten minutes.
class CurrentSeasons {
 public:
  using Seasons = std::vector<GetCurrentSeasonInfoResult>;
  using Outcome = ClientResult<Seasons, GetCurrentSeasonInfoError>;

  explicit CurrentSeasons(LeaderboardNetworkService& network) : network(network) {}

  // At least one season of the query's type, in the service's order, or the service's refusal. Failures are thrown.
  Task<Outcome> GetAsync(SeasonQuery query, CancellationToken token);

 private:
  static constexpr TimeSpan ItemLifetime = 10min;

  struct Item {
    SeasonQuery query;
    DateTime readAt;
    Seasons seasons;
  };

  std::optional<Seasons> Recall(const SeasonQuery& query);
  Seasons Remember(const SeasonQuery& query, const std::vector<ActiveSeason>& activeSeasons);
  ExpiringItem<Item>& CacheOf(LeaderboardType type) { return type == LeaderboardType::Team ? team : individual; }

  LeaderboardNetworkService& network;
  ExpiringItem<Item> individual{ItemLifetime};
  ExpiringItem<Item> team{ItemLifetime};
  bool isGettingActiveSeasons = false;
};

}  // namespace quillory
