#include "economy/entitlements/time_double_star_service.h"

#include <algorithm>

#include "common/preference_store_extension.h"
#include "platform/storage/preference_store.h"

namespace quillory::TimeDoubleStarService {
namespace {

constexpr std::string_view EndTimeKey = "TimedDoubleStar";

}  // namespace

DateTime EndTime() { return PreferenceStoreExtension::GetDateTime(EndTimeKey); }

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
