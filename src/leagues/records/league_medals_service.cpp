/*
 * Counts podium places in the preference store, under one key for each place. GiveMedalsForRank
 * turns a position into a medal type and raises that counter by one. Position, type and key are
 * tied together by fixed offsets, so the enum's values have to stay as they are.
 */
#include "leagues/records/league_medals_service.h"

#include "common/saturating.h"
#include "platform/core/log.h"
#include "platform/storage/preference_store.h"

namespace quillory::LeagueMedalsService {
namespace {

std::string KeyOf(LeagueMedalsType type) {
  // FirstPlace has the value 1 and gets the key ending in 0. None would end in -1, so both callers
  // turn it away first.
  return fmt::format("UserLeaderboardMedalsKey_{}", std::to_underlying(type) - 1);
}

}  // namespace

int GetUserLeaderboardMedals(LeagueMedalsType type) {
  if (type != LeagueMedalsType::None) return PreferenceStore::Instance().GetInt(KeyOf(type));
  Log::Exception(" Try to get LeagueMedalsType for Unknown type");
  return 0;
}

void SetUserLeaderboardMedals(LeagueMedalsType type, int medals) {
  if (type == LeagueMedalsType::None) return Log::Exception(" Try to set LeagueMedalsType for Unknown type");
  PreferenceStore::Instance().SetInt(KeyOf(type), medals);
  PreferenceStore::Instance().Save();
}

void GiveMedalsForRank(int position) {
  const LeagueMedalsType type = GetLeaderboardMedalsTypeForPosition(position);
  // Position 1 raises SecondPlace; position 3 is off the podium and changes nothing.
  if (type != LeagueMedalsType::None) SetUserLeaderboardMedals(type, SaturatingAdd(GetUserLeaderboardMedals(type), 1));
}

LeagueMedalsType GetLeaderboardMedalsTypeForPosition(int position) {
  return 0 <= position && position < PodiumSize ? static_cast<LeagueMedalsType>(position + 1) : LeagueMedalsType::None;
}

}  // namespace quillory::LeagueMedalsService
