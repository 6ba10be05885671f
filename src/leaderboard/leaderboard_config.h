#pragma once

#include <functional>
#include <string>
#include <vector>

#include "gameservices/cache/cache_config.h"
#include "gameservices/client_error.h"
#include "gameservices/service_config.h"
#include "leaderboard/filters.h"

namespace quillory {

namespace LeaderboardPackageVersion {

inline constexpr const char* Version = "3.0.0-preview1";
inline constexpr const char* PackageVersionHeaderName = "gameservices-leaderboard-version";

}  // namespace LeaderboardPackageVersion

CacheConfig AddScoreRetryCacheConfig(ServiceEnvironment environment);
CacheConfig AddTeamScoreRetryCacheConfig(ServiceEnvironment environment);

// What a game may replace in the leaderboard client. The service copies these when it is built, and outlives the scene.
struct LeaderboardDelegateManager {
  static LeaderboardDelegateManager& Instance();

  GetUserEligibilityFunc getLeaderboardUserEligibilityFunc = UserEligibilityHelper::AlwaysEligible;
  // The facts about the player that a season must match.
  std::function<std::vector<Filter>()> getFiltersFunc = [] { return std::vector<Filter>(); };
  std::function<bool()> isStrictFilteringEnabledFunc = [] { return false; };
};

}  // namespace quillory
