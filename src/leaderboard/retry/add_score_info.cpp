/*
 * Converts scores waiting to be sent again to and from JSON. What ToJson writes is what FromJson
 * later reads, so a key changed on one side only would make entries already stored unreadable.
 */
#include "leaderboard/retry/add_score_info.h"

#include "gameservices/log_helper.h"
#include "leaderboard/records/wire_values.h"

namespace quillory {

AddScoreInfo AddScoreInfo::FromJson(const JsonReader& json) {
  // Nothing is optional here, and the score is held to the same range as one from the service.
  return {.id = json.Get<std::string>("id"),
          .gameId = json.Get<std::string>("gid"),
          .seasonId = json.Get<int>("sid"),
          .userId = json.Get<std::string>("uid"),
          .score = WireValues::ReadScore(json, "s")};
}

JsonWriter AddScoreInfo::ToJson() const {
  return JsonWriter().Add("id", id).Add("gid", gameId).Add("sid", seasonId).Add("uid", userId).Add("s", score);
}

std::string AddScoreInfo::ToString() const {
  return LogHelper::Fields("Id", id, "GameId", gameId, "SeasonId", seasonId, "UserId", userId, "Score", score);
}

AddTeamScoreInfo AddTeamScoreInfo::FromJson(const JsonReader& json) {
  // The names bind to the members of AddScoreInfo by position, so a change to that struct must be
  // followed here.
  const auto [id, gameId, seasonId, userId, score] = AddScoreInfo::FromJson(json);
  // The team id goes third, as AddTeamScoreInfo declares it.
  return {id, gameId, json.Get<std::string>("tid"), seasonId, userId, score};
}

JsonWriter AddTeamScoreInfo::ToJson() const {
  JsonWriter json = JsonWriter().Add("id", id).Add("gid", gameId).Add("tid", teamId);
  return json.Add("sid", seasonId).Add("uid", userId).Add("s", score);
}

}  // namespace quillory
