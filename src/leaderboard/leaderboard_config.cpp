/*
 * Sets up the caches that hold scores for a retry and gives access to the process's leaderboard
 * delegates.
 */
#include "leaderboard/leaderboard_config.h"

#include "platform/core/process.h"

namespace quillory {
namespace {

// Shared by both retry caches, so they differ only in file and lifetime.
CacheConfig RetryCacheConfig(std::filesystem::path path, TimeSpan itemLifetime) {
  return {.size = 100,
          .itemLifetime = itemLifetime,
          .persistentFilePath = std::move(path),
          .persistenceEnabled = true,
          .saveInterval = 30s,
          .encryptionEnabled = true};
}

}  // namespace

// A player's score stays available for three days, a team score for only 30 minutes.
CacheConfig AddScoreRetryCacheConfig(ServiceEnvironment environment) {
  return RetryCacheConfig(ServiceCachePath(environment, "add-score-retry-info.json"), std::chrono::days(3));
}

CacheConfig AddTeamScoreRetryCacheConfig(ServiceEnvironment environment) {
  return RetryCacheConfig(ServiceCachePath(environment, "add-team-score-retry-info.json"), 30min);
}

// Changes made through this reference are seen by everyone who reads the same process's manager.
LeaderboardDelegateManager& LeaderboardDelegateManager::Instance() {
  return Process::Current().Get<LeaderboardDelegateManager>();
}

}  // namespace quillory
