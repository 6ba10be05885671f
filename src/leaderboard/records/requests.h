#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "gameservices/json/json_writer.h"
#include "leaderboard/records/season_records.h"

// The bodies of the requests. Operations that ask the same question share a record.
namespace quillory {

// For the active seasons and the next ones.
struct GetSeasonsRequest {
  std::string gameId;
  LeaderboardType leaderboardType;

  JsonWriter ToJson() const { return JsonWriter().Add("gid", gameId).Add("lt", leaderboardType); }
};

struct GetSeasonRequest {
  int seasonId;

  JsonWriter ToJson() const { return JsonWriter().Add("sid", seasonId); }
};

struct GetRewardConfigurationRequest {
  int rewardConfigurationId;

  JsonWriter ToJson() const { return JsonWriter().Add("rcid", rewardConfigurationId); }
};

// For the player's group, status and result, and for marking that result. Only the status may go without a season.
struct UserSeasonRequest {
  std::string gameId;
  std::optional<int> seasonId;

  JsonWriter ToJson() const {
    JsonWriter json = JsonWriter().Add("gid", gameId);
    return seasonId ? json.Add("sid", *seasonId) : json;
  }
};

struct AddScoreRequest {
  std::string gameId;
  int seasonId;
  double score;

  JsonWriter ToJson() const { return JsonWriter().Add("gid", gameId).Add("sid", seasonId).Add("s", score); }
};

struct AddTeamScoreRequest {
  std::string gameId;
  int seasonId;
  std::string teamId;
  double score;
  std::optional<std::int64_t> userLevel;

  JsonWriter ToJson() const {
    JsonWriter json = JsonWriter().Add("gid", gameId).Add("sid", seasonId).Add("tid", teamId).Add("s", score);
    return userLevel ? json.Add("ul", *userLevel) : json;
  }
};

}  // namespace quillory
