#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/clock.h"

// The player's league state as one value. Its deadlines are instants, so a copy keeps counting down.
namespace quillory {

enum class Status {
  Unknown = 0,
  Loading = 1,
  // No period runs for this player.
  None = 2,
  ServerMaintenance = 3,
  ServiceError = 4,
  InnerError = 5,
  InGroup = 6,
  NotInGroup = 7,
  // The period has ended and its result is being fetched.
  WaitForResult = 8,
  WaitForMinLevel = 9,
};

struct CurrentPeriodData {
  std::optional<DateTime> periodEndTime;
  std::int64_t periodId = 0;

  bool HasValue() const { return periodEndTime.has_value(); }
  bool IsAlive() const { return TimeLeft() > 0s; }
  // Never negative.
  TimeSpan TimeLeft() const;
  std::string ToString() const;
};

struct NextPeriodData {
  std::optional<DateTime> periodStartTime;

  bool HasValue() const { return periodStartTime.has_value(); }
  // Never negative; six hours when the start is not known.
  TimeSpan TimeToStart() const;
  std::string ToString() const;
};

// A score of the service as the game shows it.
int WholeScore(double score);

struct Reward {
  // Hint tokens.
  int c = 0;

  // Reads {"c": N}. An empty text is no reward; so is a bad one, which is logged.
  static Reward FromJson(std::string_view text);
  std::string ToString() const;
};

struct ResultPeriodData {
  int seasonId = 0;
  std::int64_t periodId = 0;
  // From 0.
  int position = 0;
  Reward reward;
  // False for a player whom the ranking leaves out, who has no place to be shown.
  bool placed = true;

  int Rank() const { return position + 1; }
  // A period has one result.
  bool operator==(const ResultPeriodData& other) const {
    return seasonId == other.seasonId && periodId == other.periodId;
  }
  std::string ToString() const;
};

struct LeaderboardInfo {
  Status status = Status::Unknown;
  CurrentPeriodData currentPeriodData{};
  NextPeriodData nextPeriodData{};
  // There until the player has collected it.
  std::optional<ResultPeriodData> resultPeriodData{};

  // False before the first answer.
  bool HasValue() const { return status > Status::Loading; }
  bool IsError() const { return Status::ServerMaintenance <= status && status <= Status::InnerError; }
  std::string ToString() const;
};

}  // namespace quillory
