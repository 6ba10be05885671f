/*
 * Builds the season, period and reward records from JSON replies and renders them as labelled
 * text. A reply is read from the outside in: the response reads its status, ReadList reads the
 * seasons, and an active season reads its own periods and puts the coming ones in order.
 * Durations, dates, filters and reward ids go through the shared wire helpers, so the same ranges
 * and fallbacks hold across the records. The short keys differ between replies, even for similar
 * values, and have to be checked record by record.
 */
#include "leaderboard/records/season_records.h"

#include "gameservices/log_helper.h"
#include "leaderboard/records/stable_sort.h"
#include "leaderboard/records/wire_values.h"

namespace quillory {

using LogHelper::Fields;
using namespace WireValues;

CurrentPeriod CurrentPeriod::FromJson(const JsonReader& json) {
  // Designated initialisers must follow the order in which the struct declares its members, so
  // moving a member in the header means moving it here.
  return {.id = json.Get<std::int64_t>("id"),
          .localizationKey = json.GetOrDefault<std::string>("lk"),
          .remainingTime = ReadDuration(json, "rs"),
          .startDate = ReadDate(json, "pst"),
          .endDate = ReadDate(json, "pet"),
          .rewardId = ReadRewardId(json)};
}

std::string CurrentPeriod::ToString() const {
  // Labels and values alternate, so a new field needs both, side by side.
  return Fields("Id", id, "LocalizationKey", localizationKey, "RemainingTime", remainingTime, "StartDate", startDate,
                "EndDate", endDate, "RewardId", rewardId);
}

NextPeriod NextPeriod::FromJson(const JsonReader& json) {
  // A coming period is given relative to the reply, not by dates: with "tts" 3600 and "d" 86400 it
  // starts in an hour and ends 90000 seconds after the reply.
  return {.id = json.Get<std::int64_t>("id"),
          .localizationKey = json.GetOrDefault<std::string>("lk"),
          .timeToStart = ReadDuration(json, "tts"),
          .duration = ReadDuration(json, "d"),
          .rewardId = ReadRewardId(json)};
}

std::string NextPeriod::ToString() const {
  return Fields("Id", id, "LocalizationKey", localizationKey, "TimeToStart", timeToStart, "Duration", duration,
                "RewardId", rewardId);
}

SeasonInfo SeasonInfo::FromJson(const JsonReader& json) {
  // Most season keys carry an "s" in front, as in "srs", "sst" and "set", because they share one
  // object with the period members that ActiveSeason reads.
  return {.id = json.Get<int>("sid"),
          .filters = ReadFilters(json),
          .remainingTime = ReadDuration(json, "srs"),
          .startDate = ReadDate(json, "sst"),
          .endDate = ReadDate(json, "set"),
          .leaderboardConfigId = json.GetOrDefault<int>("lcid"),
          .leaderboardType = json.Get<LeaderboardType>("lt"),
          .localizationKey = json.GetOrDefault<std::string>("slk")};
}

std::string SeasonInfo::ToString() const {
  return Fields("Id", id, "Filters", filters, "RemainingTime", remainingTime, "StartDate", startDate, "EndDate",
                endDate, "LeaderboardConfigId", leaderboardConfigId, "LeaderboardType", leaderboardType,
                "LocalizationKey", localizationKey);
}

ActiveSeason ActiveSeason::FromJson(const JsonReader& json) {
  // The base part is the first element of the aggregate and is read from the same object, not from
  // a nested one. The current period starts empty and is filled below only if there is one.
  ActiveSeason season{SeasonInfo::FromJson(json), std::nullopt, json.GetOrDefault<std::vector<NextPeriod>>("np")};
  // An id of 0 or less stands for no running period. The id is checked before the whole period is
  // read, so a placeholder such as {"id": 0} needs none of the dates that CurrentPeriod demands.
  if (json.Has("cp") && json.Member("cp").Get<std::int64_t>("id") > 0)
    season.currentPeriod = json.Get<CurrentPeriod>("cp");
  // The order of the reply is not relied on. Starts in 7200, 3600 and 7200 seconds become 3600,
  // 7200, 7200, and the two equal ones keep their order.
  StableSort(season.nextPeriods, &NextPeriod::timeToStart);
  return season;
}

std::string ActiveSeason::ToString() const {
  // The qualifier is needed: a plain ToString() here would call this same method without end.
  return SeasonInfo::ToString() + ", " + Fields("CurrentPeriod", currentPeriod, "NextPeriods", nextPeriods);
}

GetActiveSeasonsResponse GetActiveSeasonsResponse::FromJson(const JsonReader& json) {
  const auto status = json.Get<GetActiveSeasonStatus>("s");
  // With NoActiveSeason the list may be missing and comes out empty; with Ok it is demanded.
  return {status, ReadList<ActiveSeason>(json, "cs", status)};
}

std::string GetActiveSeasonsResponse::ToString() const {
  return Fields("Status", status, "CurrentSeasons", currentSeasons);
}

NextSeasonId NextSeasonId::FromJson(const JsonReader& json) {
  // The season id is under "id" here, but under "sid" in SeasonInfo.
  return {json.Get<int>("id"), ReadFilters(json), ReadDuration(json, "tts"), json.Get<LeaderboardType>("lt")};
}

std::string NextSeasonId::ToString() const {
  return Fields("Id", id, "Filters", filters, "TimeToStart", timeToStart, "LeaderboardType", leaderboardType);
}

GetNextSeasonsResponse GetNextSeasonsResponse::FromJson(const JsonReader& json) {
  const auto status = json.Get<GetNextSeasonStatus>("s");
  // NoNextSeason excuses a missing "ns", just as a refusal does for the active seasons.
  return {status, ReadList<NextSeasonId>(json, "ns", status)};
}

std::string GetNextSeasonsResponse::ToString() const { return Fields("Status", status, "NextSeasons", nextSeasons); }

Period Period::FromJson(const JsonReader& json) {
  return {.id = json.Get<std::int64_t>("id"),
          .startDate = ReadDate(json, "st"),
          .endDate = ReadDate(json, "et"),
          .rewardId = ReadRewardId(json),
          .localizationKey = json.GetOrDefault<std::string>("lk"),
          .isActive = json.GetOrDefault<bool>("a")};
}

std::string Period::ToString() const {
  return Fields("Id", id, "StartDate", startDate, "EndDate", endDate, "RewardId", rewardId, "LocalizationKey",
                localizationKey, "IsActive", isActive);
}

GetSeasonResponse GetSeasonResponse::FromJson(const JsonReader& json) {
  // In this reply "lid" is the leaderboard configuration, which SeasonInfo reads from "lcid"; the
  // score records use "lid" for a league. There is no status, so the id, both dates and the id of
  // each listed period carry the demands.
  return {.id = json.Get<int>("id"),
          .gameId = json.GetOrDefault<int>("gid"),
          .leaderboardConfigId = json.GetOrDefault<int>("lid"),
          .filters = ReadFilters(json),
          .startDate = ReadDate(json, "st"),
          .endDate = ReadDate(json, "et"),
          .periods = json.GetOrDefault<std::vector<Period>>("p"),
          .localizationKey = json.GetOrDefault<std::string>("lk"),
          .isActive = json.GetOrDefault<bool>("ia")};
}

std::string GetSeasonResponse::ToString() const {
  return Fields("Id", id, "GameId", gameId, "LeaderboardConfigId", leaderboardConfigId, "Filters", filters, "StartDate",
                startDate, "EndDate", endDate, "LocalizationKey", localizationKey, "IsActive", isActive, "Periods",
                periods);
}

RewardItem RewardItem::FromJson(const JsonReader& json) {
  // The rank decides who gets the reward and is demanded; the reward text may be left out.
  return {json.Get<int>("rk"), json.GetOrDefault<std::string>("rw")};
}

std::string RewardItem::ToString() const { return Fields("Rank", rank, "Reward", reward); }

GetRewardConfigurationResponse GetRewardConfigurationResponse::FromJson(const JsonReader& json) {
  // The items are demanded outright, because this reply has no status that could excuse their
  // absence. The name and type may be left out.
  return {.id = json.Get<int>("id"),
          .gameId = json.GetOrDefault<int>("gid"),
          .configurationName = json.GetOrDefault<std::string>("n"),
          .rewardType = json.GetOrDefault<RewardType>("rt"),
          .rewardItems = json.Get<std::vector<RewardItem>>("i")};
}

std::string GetRewardConfigurationResponse::ToString() const {
  return Fields("Id", id, "GameId", gameId, "ConfigurationName", configurationName, "RewardType", rewardType,
                "RewardItems", rewardItems);
}

}  // namespace quillory
