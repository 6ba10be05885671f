#include "economy/entitlements/time_double_star_service.h"

#include <algorithm>

#include "common/preference_store_extension.h"
#include "platform/core/log.h"
#include "platform/storage/preference_store.h"

namespace quillory::TimeDoubleStarService {
namespace {

constexpr std::string_view EndTimeKey = "TimedDoubleStar";
// A gift comes once a day and runs for minutes, so nothing lasts longer.
constexpr TimeSpan LongestRun = 24h;

}  // namespace

// An end further ahead was stored under a clock that ran ahead, and is cut for good: it would double every grid's stars
// until that clock's day.
DateTime EndTime() {
  const DateTime stored = PreferenceStoreExtension::GetDateTime(EndTimeKey);
  const DateTime furthest = Calendar::Now() + LongestRun;
  if (stored <= furthest) return stored;
  Log::Warning("The double star ends more than a day ahead, and is cut to a day");
  SetTimedDoubleStar(furthest);
  return furthest;
}

bool DoubleStarActive() { return EndTime() > Calendar::Now(); }

TimeSpan GetRemainingTime() { return std::max(EndTime() - Calendar::Now(), TimeSpan::zero()); }

void AddTimeToTimedDoubleStar(TimeSpan duration) {
  SetTimedDoubleStar(std::max(EndTime(), Calendar::Now()) + duration);
}

void SetTimedDoubleStar(DateTime endTime) {
  PreferenceStoreExtension::SetDateTime(EndTimeKey, endTime);
  PreferenceStore::Instance().Save();
}

void ResetTimedDoubleStar() {
  PreferenceStore::Instance().DeleteKey(EndTimeKey);
  PreferenceStore::Instance().Save();
}

}  // namespace quillory::TimeDoubleStarService
