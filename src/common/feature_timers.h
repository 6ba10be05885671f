#pragma once

#include <optional>
#include <string>

#include "platform/core/clock.h"

// The rules that gate features by day or by level. Each keeps its state under one preference key. Dates are cut to
// their local midnight, so that is when a feature changes state; a stored text that is no date is logged and ignored.
namespace quillory {

// Can be claimed again a number of calendar days after its last claim, from a level on.
class FeatureWithDayCooldown {
 public:
  FeatureWithDayCooldown(std::string key, int daysCooldown, int minLevelToUnlock)
      : key(std::move(key)), daysCooldown(daysCooldown), minLevelToUnlock(minLevelToUnlock) {}
  virtual ~FeatureWithDayCooldown() = default;

  int DaysCooldown() const { return daysCooldown; }
  int MinLevelToUnlock() const { return minLevelToUnlock; }
  bool ReachedMinLevel() const;
  bool IsOnCooldown() const { return RemainingTimeToNextClaim() > TimeSpan::zero(); }
  TimeSpan RemainingTimeToNextClaim() const;
  virtual bool IsAvailable() const { return ReachedMinLevel() && !IsOnCooldown(); }
  // A claim during the cooldown is logged and ignored.
  virtual void Claim();

  std::optional<DateTime> GetLastConsumedDate() const;
  void SetLastConsumedDate(DateTime date);
  void ResetLastConsumedDate();

 private:
  std::string key;
  int daysCooldown;
  int minLevelToUnlock;
  mutable bool toldOfLaterClaim = false;
};

// Active until an end date.
class FeatureWithDayDuration {
 public:
  FeatureWithDayDuration(std::string key, int daysDuration) : key(std::move(key)), daysDuration(daysDuration) {}
  virtual ~FeatureWithDayDuration() = default;

  // The nominal length, for those who grant or describe the feature.
  int DaysDuration() const { return daysDuration; }
  bool IsActive() const { return RemainingTime() > TimeSpan::zero(); }
  TimeSpan RemainingTime() const;
  // Nothing from the end date on. An end further ahead than the span is cut to it.
  std::optional<DateTime> GetEndDate() const;

  // Lengthens an active feature; any other counts from now.
  void AddDays(int days);
  virtual void SetEndDate(DateTime date);
  void ResetLastConsumedDate();

 private:
  std::string key;
  int daysDuration;
};

// Offered from a level on, and again a number of levels after each claim.
class FeatureWithCirclingLevelCooldown {
 public:
  FeatureWithCirclingLevelCooldown(std::string key, int levelCooldown, int minLevelToUnlock)
      : key(std::move(key)), levelCooldown(levelCooldown), minLevelToUnlock(minLevelToUnlock) {}
  virtual ~FeatureWithCirclingLevelCooldown() = default;

  int LevelCooldown() const { return levelCooldown; }
  int MinLevelToUnlock() const { return minLevelToUnlock; }
  bool ReachedMinLevel() const;
  virtual bool IsAvailable() const;
  void Claim();

  int GetNextAvailableLevelIndex() const;
  void SetNextAvailableLevel(int levelIndex);

 private:
  std::string key;
  int levelCooldown;
  int minLevelToUnlock;
};

}  // namespace quillory
