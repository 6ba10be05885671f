/*
 * Defines the records for running and coming seasons, their periods and the reward tables that
 * periods point to. A period holds only an optional reward id; the table behind it is a separate
 * request and arrives as its own response. The responses own their nested records by value, so
 * copying one copies the whole tree. Time is held either as a date or as a count of seconds, and
 * the counts do not run down by themselves.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "leaderboard/filters.h"
#include "platform/core/clock.h"

// What the service tells about seasons, periods and rewards. Remaining times are those of the moment of the reply.
namespace quillory {

// The FromJson signatures take a reference only, so the full type is not needed here.
class JsonReader;

// Travels both ways: GetSeasonsRequest sends it as "lt", and the season records read it back from
// the same key.
enum class LeaderboardType { Individual = 1, Team = 2 };
enum class RewardType { ByFixedRank = 1 };
// ReadList relies on the name Ok in this enum and in the next one.
enum class GetActiveSeasonStatus { Ok = 1, GameIdNotFound = 2, NoActiveSeason = 3 };
enum class GetNextSeasonStatus { Ok = 1, NoNextSeason = 2 };

struct CurrentPeriod {
  std::int64_t id = 0;
  std::string localizationKey;
  std::chrono::seconds remainingTime{};
  DateTime startDate;
  DateTime endDate;
  // Empty if the reply has no reward id or one that is not positive, so a held value is at least
  // 1.
  std::optional<int> rewardId;

  static CurrentPeriod FromJson(const JsonReader& json);
  std::string ToString() const;
};

struct NextPeriod {
  std::int64_t id = 0;
  std::string localizationKey;
  // The sort key of ActiveSeason::nextPeriods.
  std::chrono::seconds timeToStart{};
  std::chrono::seconds duration{};
  std::optional<int> rewardId;

  static NextPeriod FromJson(const JsonReader& json);
  std::string ToString() const;
};

// A running season without its periods.
struct SeasonInfo {
  int id = 0;
  FilterCollection filters;
  std::chrono::seconds remainingTime{};
  DateTime startDate;
  DateTime endDate;
  int leaderboardConfigId = 0;
  LeaderboardType leaderboardType{};
  std::string localizationKey;

  static SeasonInfo FromJson(const JsonReader& json);
  std::string ToString() const;
};

// Nothing is virtual, so FromJson and ToString hide those of the base. Through a SeasonInfo
// reference the text lacks the periods, and a copy into a SeasonInfo drops them.
struct ActiveSeason : SeasonInfo {
  // Empty between two periods; check it before use even when the season is running.
  std::optional<CurrentPeriod> currentPeriod;
  // The soonest first.
  std::vector<NextPeriod> nextPeriods;

  static ActiveSeason FromJson(const JsonReader& json);
  std::string ToString() const;
};

struct GetActiveSeasonsResponse {
  GetActiveSeasonStatus status{};
  // May be empty after a refusal, so the status tells why.
  std::vector<ActiveSeason> currentSeasons;

  static GetActiveSeasonsResponse FromJson(const JsonReader& json);
  std::string ToString() const;
};

struct NextSeasonId {
  int id = 0;
  FilterCollection filters;
  std::chrono::seconds timeToStart{};
  LeaderboardType leaderboardType{};

  static NextSeasonId FromJson(const JsonReader& json);
  std::string ToString() const;
};

struct GetNextSeasonsResponse {
  GetNextSeasonStatus status{};
  std::vector<NextSeasonId> nextSeasons;

  static GetNextSeasonsResponse FromJson(const JsonReader& json);
  std::string ToString() const;
};

struct Period {
  std::int64_t id = 0;
  DateTime startDate;
  DateTime endDate;
  std::optional<int> rewardId;
  std::string localizationKey;
  bool isActive = false;

  static Period FromJson(const JsonReader& json);
  std::string ToString() const;
};

struct GetSeasonResponse {
  int id = 0;
  int gameId = 0;
  int leaderboardConfigId = 0;
  FilterCollection filters;
  DateTime startDate;
  DateTime endDate;
  // In the order of the reply; unlike the next periods of an active season, these are not sorted.
  std::vector<Period> periods;
  std::string localizationKey;
  bool isActive = false;

  static GetSeasonResponse FromJson(const JsonReader& json);
  std::string ToString() const;
};

struct RewardItem {
  int rank = 0;
  // Its meaning is the game's.
  std::string reward;

  static RewardItem FromJson(const JsonReader& json);
  std::string ToString() const;
};

struct GetRewardConfigurationResponse {
  int id = 0;
  int gameId = 0;
  std::string configurationName;
  // Starts as 0, which is not a member of RewardType.
  RewardType rewardType{};
  std::vector<RewardItem> rewardItems;

  static GetRewardConfigurationResponse FromJson(const JsonReader& json);
  std::string ToString() const;
};

}  // namespace quillory
