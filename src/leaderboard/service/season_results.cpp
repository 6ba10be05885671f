/*
 * Builds the season value that the game receives from a service record, ages its times and prints
 * it for the log.
 */
#include "leaderboard/service/season_results.h"

#include "gameservices/log_helper.h"

namespace quillory {
namespace {

std::string OptionalText(const auto& period) { return period ? period->ToString() : "Optional is Empty"; }

}  // namespace

GetCurrentSeasonInfoResult GetCurrentSeasonInfoResult::Of(const ActiveSeason& season) {
  const auto& upcoming = season.nextPeriods;
  // Only the first upcoming period is kept, so the service's order decides which one is next.
  return {season, season.currentPeriod, upcoming.empty() ? std::nullopt : std::optional(upcoming.front())};
}

// Stops at the first time that reaches zero and leaves later ones unreduced, so the value must be
// dropped on false. With 100 s for the season, 40 s for the period and 40 s elapsed, the season
// keeps 60 s, the period reaches 0 and the result is false.
bool GetCurrentSeasonInfoResult::CountDown(std::chrono::seconds elapsed) {
  const auto lasts = [elapsed](std::chrono::seconds& time) { return (time -= elapsed) > 0s; };
  return lasts(season.remainingTime) && (!currentPeriod || lasts(currentPeriod->remainingTime)) &&
         (!nextPeriod || lasts(nextPeriod->timeToStart));
}

std::string GetCurrentSeasonInfoResult::ToString() const {
  return LogHelper::Fields("Season", season, "CurrentPeriod", OptionalText(currentPeriod), "NextPeriod",
                           OptionalText(nextPeriod));
}

std::string NextSeason::ToString() const {
  return LogHelper::Fields("Id", id, "GameId", gameId, "LeaderboardConfigId", leaderboardConfigId, "Filters", filters,
                           "StartDate", startDate, "EndDate", endDate, "TimeToStart", timeToStart, "LocalizationKey",
                           localizationKey, "IsActive", isActive, "Periods", periods);
}

}  // namespace quillory
