/*
 * Defines the status codes and plain records that carry a player's scores, group and period
 * results from the service to the callers. A record is built by its static FromJson, after which
 * callers look at its status before they use the rest. Members have defaults, so a record can also
 * exist before a reply is read. Nothing here holds shared state.
 */
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/enum_name.h"

// What the service tells about the player: scores, the group and the results of finished periods.
namespace quillory {

// A declaration is enough for the FromJson signatures and spares includers the JSON headers.
class JsonReader;

// Codes 1 to 6 mean the same as in SetTeamScoreStatus.
enum class SetScoreStatus {
  Ok = 1,
  NewGroup = 2,
  SeasonNotFound = 3,
  NoActivePeriod = 4,
  SeasonFinished = 5,
  InvalidConfiguration = 6
};

enum class SetTeamScoreStatus {
  Ok = 1,
  NewGroup = 2,
  SeasonNotFound = 3,
  NoActivePeriod = 4,
  SeasonFinished = 5,
  InvalidConfiguration = 6,
  TeamNotFound = 7,
  NotAllowedToPlay = 8,
  CannotJoinLeague = 9
};

// Codes 2 to 8 coincide with those of PrepareToShowCurrentGroupRankedListError, so a renumbering
// has to touch both.
enum class GetGroupScoreStatus {
  Ok = 1,
  SeasonNotFound = 2,
  GroupNotFound = 3,
  PeriodFinished = 4,
  SeasonFinished = 5,
  InvalidConfiguration = 6,
  UserHasNotPlayedThisPeriod = 7,
  NoActivePeriod = 8
};

// ReadList compares with a member called Ok, so a status handed to it needs one by that name.
enum class PeriodResultStatus { Ok = 1, NoResultToDisplay = 2 };

enum class PeriodResultMarkStatus { Ok = 1, AlreadyMarked = 2, NoResultToMark = 3, Error = 99 };
// The limit lies one above the highest member, Error = 99.
template <>
inline constexpr int EnumLimit<PeriodResultMarkStatus> = 100;

// A set of bits.
enum class UserStatus {
  None = 0,
  AlreadyInGroupThisPeriod = 2,
  PreviousPeriodResultAvailable = 4,
  GroupIsComputing = 8
};

// True only if the whole of `flags` is set. With source 6, flags 4 gives 6 & 4 = 4 and true; with
// source 2, flags 6 gives 2 and false. None as `flags` is true for any source.
constexpr bool HasFlags(UserStatus source, UserStatus flags) {
  return (std::to_underlying(source) & std::to_underlying(flags)) == std::to_underlying(flags);
}

struct AddScoreResponse {
  // Starts as 0, which is no member, so a record not yet filled is not accepted.
  SetScoreStatus scoreStatus{};
  double newScore = 0;

  // NewGroup is a success too: the score counted, and the player was placed in a group.
  bool IsAccepted() const { return scoreStatus == SetScoreStatus::Ok || scoreStatus == SetScoreStatus::NewGroup; }
  static AddScoreResponse FromJson(const JsonReader& json);
  std::string ToString() const;
};

struct AddTeamScoreResponse {
  SetTeamScoreStatus teamScoreStatus{};
  double newScore = 0;
  double newUserScore = 0;

  static AddTeamScoreResponse FromJson(const JsonReader& json);
  std::string ToString() const;
};

struct UserScore {
  std::string userId;
  double score = 0;
  // In a unit of the service's own, good only for comparing.
  std::int64_t lastPlayedTimestamp = 0;

  static UserScore FromJson(const JsonReader& json);
  std::string ToString() const;
};

struct GetCurrentGroupResponse {
  GetGroupScoreStatus status{};
  std::vector<UserScore> groupScores;

  static GetCurrentGroupResponse FromJson(const JsonReader& json);
  std::string ToString() const;
};

struct PendingResult {
  int seasonId = 0;
  std::int64_t periodId = 0;
  int leagueId = 0;
  std::int64_t groupId = 0;

  static PendingResult FromJson(const JsonReader& json);
  std::string ToString() const;
};

struct GetUserStatusResponse {
  UserStatus userStatus{};
  std::vector<int> pendingResultSeasonIds;
  double score = 0;
  std::vector<PendingResult> pendingResults;

  static GetUserStatusResponse FromJson(const JsonReader& json);
  std::string ToString() const;
};

struct RankedScore {
  std::string userId;
  int rank = 0;
  double score = 0;
  std::string reward;

  static RankedScore FromJson(const JsonReader& json);
  std::string ToString() const;
};

struct GetLastPeriodResultResponse {
  PeriodResultStatus status{};
  int seasonId = 0;
  std::int64_t periodId = 0;
  std::int64_t leagueId = 0;
  std::vector<RankedScore> scores;

  static GetLastPeriodResultResponse FromJson(const JsonReader& json);
  std::string ToString() const;
};

struct SetResultDisplayedResponse {
  PeriodResultMarkStatus status{};

  static SetResultDisplayedResponse FromJson(const JsonReader& json);
  std::string ToString() const;
};

}  // namespace quillory
