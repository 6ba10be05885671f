#include "common/feature_timers.h"

#include <algorithm>
#include <utility>

#include "common/preference_store_extension.h"
#include "common/saturating.h"
#include "platform/core/log.h"
#include "platform/storage/preference_store.h"
#include "play/model/progress/level_progression.h"

namespace quillory {
namespace {

using LevelProgressionService::GetCurrentLevelIndex;

std::optional<DateTime> ReadDay(const std::string& key, std::string_view description) {
  const PreferenceStore& store = PreferenceStore::Instance();
  try {
    if (store.HasKey(key)) return Calendar::StartOfDay(Calendar::Parse(store.GetString(key)));
  } catch (const std::exception& error) {
    Log::Exception("Fail to load {} date {}; Resetting", description, error.what());
  }
  return std::nullopt;
}

void WriteDay(const std::string& key, DateTime date) {
  PreferenceStoreExtension::SetDateTime(key, Calendar::StartOfDay(date));
  PreferenceStore::Instance().Save();
}

void Forget(const std::string& key) {
  PreferenceStore::Instance().DeleteKey(key);
  PreferenceStore::Instance().Save();
}

TimeSpan TimeUntil(DateTime date) { return std::max(date - Calendar::Now(), TimeSpan::zero()); }

}  // namespace

bool FeatureWithDayCooldown::ReachedMinLevel() const { return GetCurrentLevelIndex() >= minLevelToUnlock; }

TimeSpan FeatureWithDayCooldown::RemainingTimeToNextClaim() const {
  const std::optional<DateTime> lastClaim = GetLastConsumedDate();
  return lastClaim ? TimeUntil(Calendar::StartOfDay(Calendar::AddDays(*lastClaim, daysCooldown))) : TimeSpan::zero();
}

void FeatureWithDayCooldown::Claim() {
  if (IsOnCooldown()) return Log::Exception("Try to claim {} when already claimed", key);
  SetLastConsumedDate(Calendar::Now());
}

// A claim later than today counts as today but stays as it was stored: rewritten as today, a clock set back and then
// forward again would open the feature a second time on the day of the claim.
std::optional<DateTime> FeatureWithDayCooldown::GetLastConsumedDate() const {
  const std::optional<DateTime> claimed = ReadDay(key, "Last Claim");
  const DateTime today = Calendar::StartOfDay(Calendar::Now());
  if (!claimed || *claimed <= today) return claimed;
  if (!std::exchange(toldOfLaterClaim, true))
    Log::Warning("The last claim of {} is later than now, and counts as today", key);
  return today;
}

void FeatureWithDayCooldown::SetLastConsumedDate(DateTime date) { WriteDay(key, date); }

void FeatureWithDayCooldown::ResetLastConsumedDate() { Forget(key); }

TimeSpan FeatureWithDayDuration::RemainingTime() const {
  return GetEndDate().transform(TimeUntil).value_or(TimeSpan::zero());
}

std::optional<DateTime> FeatureWithDayDuration::GetEndDate() const {
  std::optional<DateTime> endDate = ReadDay(key, "EndTime");
  // Nothing grants the feature again within its span, so an end further ahead was stored under a clock that ran
  // ahead; it is cut for good, or the feature would last until that clock's day.
  const DateTime furthest = Calendar::StartOfDay(Calendar::AddDays(Calendar::Now(), daysDuration));
  if (endDate > furthest) {
    Log::Warning("The end of {} lies more than {} days ahead, and is cut to them", key, daysDuration);
    WriteDay(key, furthest);
    endDate = furthest;
  }
  // At its very end the feature is over, as `IsActive` says.
  return endDate > Calendar::Now() ? endDate : std::nullopt;
}

void FeatureWithDayDuration::AddDays(int days) {
  SetEndDate(Calendar::AddDays(GetEndDate().value_or(Calendar::Now()), days));
}

void FeatureWithDayDuration::SetEndDate(DateTime date) { WriteDay(key, date); }

void FeatureWithDayDuration::ResetLastConsumedDate() { Forget(key); }

bool FeatureWithCirclingLevelCooldown::ReachedMinLevel() const { return GetCurrentLevelIndex() >= minLevelToUnlock; }

bool FeatureWithCirclingLevelCooldown::IsAvailable() const {
  return GetCurrentLevelIndex() >= GetNextAvailableLevelIndex();
}

void FeatureWithCirclingLevelCooldown::Claim() {
  SetNextAvailableLevel(SaturatingAdd(GetCurrentLevelIndex(), levelCooldown));
}

int FeatureWithCirclingLevelCooldown::GetNextAvailableLevelIndex() const {
  return PreferenceStore::Instance().GetInt(key, minLevelToUnlock);
}

void FeatureWithCirclingLevelCooldown::SetNextAvailableLevel(int levelIndex) {
  PreferenceStore::Instance().SetInt(key, levelIndex);
  PreferenceStore::Instance().Save();
}

}  // namespace quillory
