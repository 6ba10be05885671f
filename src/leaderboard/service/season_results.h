#pragma once

#include <optional>
#include <string>

#include "leaderboard/records/season_records.h"

namespace quillory {

using CurrentPeriodInfo = CurrentPeriod;
using NextPeriodInfo = NextPeriod;

// A running season, with its remaining times as they stand when it is handed out.
struct GetCurrentSeasonInfoResult {
  SeasonInfo season;
  std::optional<CurrentPeriodInfo> currentPeriod;
  std::optional<NextPeriodInfo> nextPeriod;

  static GetCurrentSeasonInfoResult Of(const ActiveSeason& season);
  // False when one of the times runs out, for then only the service knows what follows.
  bool CountDown(std::chrono::seconds elapsed);
  std::string ToString() const;
};

struct NextSeason : GetSeasonResponse {
  std::chrono::seconds timeToStart{};

  std::string ToString() const;
};

}  // namespace quillory
