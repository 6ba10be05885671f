/*
 * Works out the remaining times of the league state, converts scores and rewards from the service,
 * and writes the state as log text. Times are computed from stored instants at each call, so two
 * calls on the same value can differ.
 */
#include "leagues/leaderboard_info.h"

#include <algorithm>
#include <limits>

#include "gameservices/json/json_reader.h"
#include "gameservices/log_helper.h"
#include "platform/core/log.h"

namespace quillory {
namespace {

TimeSpan TimeUntil(DateTime instant) { return std::max(instant - Calendar::Now(), TimeSpan()); }

}  // namespace

// An unknown end counts as no time left, which makes IsAlive false.
TimeSpan CurrentPeriodData::TimeLeft() const { return periodEndTime ? TimeUntil(*periodEndTime) : 0s; }

std::string CurrentPeriodData::ToString() const {
  if (!HasValue()) return {};
  return fmt::format("TimeLeftString: {} seconds, PeriodId: {}", Seconds(TimeLeft()).count(), periodId);
}

TimeSpan NextPeriodData::TimeToStart() const { return periodStartTime ? TimeUntil(*periodStartTime) : 6h; }

std::string NextPeriodData::ToString() const {
  return HasValue() ? LogHelper::Fields("TimeToStart", Seconds(TimeToStart()).count()) : "";
}

int WholeScore(double score) {
  // Clamped before the cast, because converting a double outside the range of int is undefined.
  // 12.9 becomes 12 and 3e9 becomes 2147483647.
  return static_cast<int>(std::clamp<double>(score, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

Reward Reward::FromJson(std::string_view text) {
  Reward reward;
  if (text.empty()) return reward;
  // The reward is assigned only after the number has been read, so a bad text leaves it at zero
  // tokens.
  Log::Guard([&] {
    // A reward never takes tokens away.
    if (const JsonReader json = JsonReader::Parse(text); json.Has("c"))
      reward.c = static_cast<int>(json.Member("c").AsInteger(0, std::numeric_limits<int>::max()));
  });
  return reward;
}

std::string Reward::ToString() const { return LogHelper::Fields("c", c); }

std::string ResultPeriodData::ToString() const {
  return LogHelper::Fields("SeasonId", seasonId, "PeriodId", periodId, "Position", position, "Reward", reward);
}

std::string LeaderboardInfo::ToString() const {
  // Unknown and Loading both print as default, since neither carries an answer yet.
  if (!HasValue()) return "default";
  return LogHelper::Fields("Status", status, "CurrentPeriodData", currentPeriodData, "NextPeriodData", nextPeriodData,
                           "ResultPeriodData", resultPeriodData);
}

}  // namespace quillory
