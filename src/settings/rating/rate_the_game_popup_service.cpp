/*
 * Keeps two integers in the preference store, a lasting mark and the last level answered, and
 * tests the current level against both to decide whether the prompt is due.
 */
#include "settings/rating/rate_the_game_popup_service.h"

#include "common/config_value_service.h"
#include "platform/storage/preference_store.h"
#include "play/model/progress/level_progression.h"

namespace quillory::RateTheGamePopupService {
namespace {

using LevelProgressionService::GetCurrentLevelIndex;

// Set by SetRateTheGamePopupValidated, not by merely showing the prompt; a value of 1 ends the
// prompts for good.
constexpr auto RateTheGamePopupAlreadyShownKey = "RateTheGamePopupAlreadyShown";
constexpr auto RateTheGamePopupLastLevelShownKey = "RateTheGamePopupLastLevelShown";

void Store(const char* key, int value) {
  PreferenceStore::Instance().SetInt(key, value);
  PreferenceStore::Instance().Save();
}

}  // namespace

bool ShouldShowRateTheGamePopup() {
  constexpr int First = ConfigValueService::RateTheGamePopupFirstLevelIndex;
  const int level = GetCurrentLevelIndex();
  if (RateTheGamePopupAlreadyShown() || level < First) return false;
  if (PreferenceStore::Instance().GetInt(RateTheGamePopupLastLevelShownKey) >= level) return false;
  // With a first level of 10 and an interval of 5, levels 10, 15 and 20 pass. The check against
  // First above matters here, since level 5 would also leave a remainder of 0.
  return (level - First) % ConfigValueService::RateTheGamePopupLevelInterval == 0;
}

bool RateTheGamePopupAlreadyShown() { return PreferenceStore::Instance().GetInt(RateTheGamePopupAlreadyShownKey) == 1; }

void SetRateTheGamePopupValidated() { Store(RateTheGamePopupAlreadyShownKey, 1); }

void SetRateTheGamePopupShown() { Store(RateTheGamePopupLastLevelShownKey, GetCurrentLevelIndex()); }

}  // namespace quillory::RateTheGamePopupService
