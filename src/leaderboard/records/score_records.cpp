/*
 * Turns JSON replies about scores, groups and finished periods into typed records, and turns those
 * records into labelled text. The path is the same throughout: a status is read first where a list
 * depends on it, ReadList then decides whether that list is demanded, and nested records are built
 * through their own FromJson. Scores pass through the shared wire helpers, which bound them. The
 * records keep no link to the reader once built.
 */
#include "leaderboard/records/score_records.h"

#include "gameservices/log_helper.h"
#include "leaderboard/records/wire_values.h"

namespace quillory {

using LogHelper::Fields;
using namespace WireValues;

AddScoreResponse AddScoreResponse::FromJson(const JsonReader& json) {
  // A reply may leave out "ns", which then counts as 0, but a value that is present must still
  // pass the range check.
  return {json.Get<SetScoreStatus>("ss"), ReadScoreOrZero(json, "ns")};
}

std::string AddScoreResponse::ToString() const { return Fields("ScoreStatus", scoreStatus, "NewScore", newScore); }

AddTeamScoreResponse AddTeamScoreResponse::FromJson(const JsonReader& json) {
  // The values are matched by position, and both scores are doubles, so swapping "ns" and "nus"
  // would compile and quietly exchange the team's and the player's totals.
  return {json.Get<SetTeamScoreStatus>("ss"), ReadScoreOrZero(json, "ns"), ReadScoreOrZero(json, "nus")};
}

std::string AddTeamScoreResponse::ToString() const {
  return Fields("TeamScoreStatus", teamScoreStatus, "NewScore", newScore, "NewUserScore", newUserScore);
}

UserScore UserScore::FromJson(const JsonReader& json) {
  return {json.Get<std::string>("uid"), ReadScore(json, "s"), json.Get<std::int64_t>("lp")};
}

std::string UserScore::ToString() const {
  return Fields("UserId", userId, "Score", score, "LastPlayedTimestamp", lastPlayedTimestamp);
}

GetCurrentGroupResponse GetCurrentGroupResponse::FromJson(const JsonReader& json) {
  // The status comes first because it decides how strictly "gs" is read: with Ok the list must be
  // there, while GroupNotFound without "gs" gives an empty group.
  const auto status = json.Get<GetGroupScoreStatus>("s");
  return {status, ReadList<UserScore>(json, "gs", status)};
}

std::string GetCurrentGroupResponse::ToString() const { return Fields("Status", status, "GroupScores", groupScores); }

PendingResult PendingResult::FromJson(const JsonReader& json) {
  // Season and period are demanded because they identify the result; league and group ids may be
  // left out.
  return {.seasonId = json.Get<int>("sid"),
          .periodId = json.Get<std::int64_t>("pid"),
          .leagueId = json.GetOrDefault<int>("lid"),
          .groupId = json.GetOrDefault<std::int64_t>("gid")};
}

std::string PendingResult::ToString() const {
  return Fields("SeasonId", seasonId, "PeriodId", periodId, "LeagueId", leagueId, "GroupId", groupId);
}

GetUserStatusResponse GetUserStatusResponse::FromJson(const JsonReader& json) {
  // The two pending lists are read independently, so an id in one need not have a counterpart in
  // the other.
  return {.userStatus = json.Get<UserStatus>("us"),
          .pendingResultSeasonIds = json.GetOrDefault<std::vector<int>>("prs"),
          .score = ReadScoreOrZero(json, "s"),
          .pendingResults = json.GetOrDefault<std::vector<PendingResult>>("pr")};
}

std::string GetUserStatusResponse::ToString() const {
  return Fields("UserStatus", userStatus, "Score", score, "PendingResultSeasonIds", pendingResultSeasonIds,
                "PendingResults", pendingResults);
}

RankedScore RankedScore::FromJson(const JsonReader& json) {
  return {json.Get<std::string>("uid"), json.Get<int>("rk"), ReadScore(json, "s"),
          json.GetOrDefault<std::string>("rw")};
}

std::string RankedScore::ToString() const {
  return Fields("UserId", userId, "Rank", rank, "Score", score, "Reward", reward);
}

GetLastPeriodResultResponse GetLastPeriodResultResponse::FromJson(const JsonReader& json) {
  const auto status = json.Get<PeriodResultStatus>("st");
  // Only Ok makes the period id mandatory. A bare {"st": 2} is therefore a complete reply, with an
  // empty list of scores.
  const bool hasResult = status == PeriodResultStatus::Ok;
  return {.status = status,
          .seasonId = json.GetOrDefault<int>("sid"),
          .periodId = hasResult ? json.Get<std::int64_t>("pid") : json.GetOrDefault<std::int64_t>("pid"),
          .leagueId = json.GetOrDefault<std::int64_t>("lid"),
          .scores = ReadList<RankedScore>(json, "sc", status)};
}

std::string GetLastPeriodResultResponse::ToString() const {
  return Fields("Status", status, "SeasonId", seasonId, "PeriodId", periodId, "LeagueId", leagueId, "Scores", scores);
}

SetResultDisplayedResponse SetResultDisplayedResponse::FromJson(const JsonReader& json) {
  return {json.Get<PeriodResultMarkStatus>("s")};
}

std::string SetResultDisplayedResponse::ToString() const { return Fields("Status", status); }

}  // namespace quillory
