/*
 * Keeps the bought seasonal pack as two saved facts: the season, stored under its own key, and the
 * end date held by seasonPackCoolDown. Claiming writes both, and a pack counts as current only
 * while both can be read. TryGetCurrentPackInfo is therefore more than a getter: when either half
 * is missing it wipes the other, so that the next claim starts from nothing.
 */
#include "economy/seasons/season_pack_service.h"

#include "platform/core/enum_name.h"
#include "platform/core/log.h"
#include "platform/storage/preference_store.h"

namespace quillory {
namespace {

constexpr std::string_view CurrentSeasonTypeKey = "CurrentSeasonType";

}  // namespace

std::string SeasonalPackInfo::ToString() const {
  return fmt::format("{} - {}", EnumName(seasonType), Calendar::ToRoundTripText(endDate));
}

bool SeasonPackService::TryClaimSeasonPack(SeasonsType season) {
  if (IsPackAlreadyActive()) {
    Log::Exception("Trying to claim a season pack while the previous one is still active");
    return false;
  }
  if (season == SeasonsType::None) {
    Log::Exception("Trying to claim a season pack with None season type");
    return false;
  }
  // Both refusals come before this first write, so a refused claim leaves the stored pack as it
  // was.
  SetCurrentSeasonType(season);
  seasonPackCoolDown.AddDays(seasonPackCoolDown.DaysDuration());
  return true;
}

std::optional<SeasonalPackInfo> SeasonPackService::TryGetCurrentPackInfo() {
  if (const auto season = TryGetCurrentSeasonType())
    if (const auto endDate = seasonPackCoolDown.GetEndDate()) return SeasonalPackInfo{*endDate, *season};
  ResetSeasonPack();
  return std::nullopt;
}

std::optional<SeasonsType> SeasonPackService::TryGetCurrentSeasonType() const {
  const PreferenceStore& store = PreferenceStore::Instance();
  if (!store.HasKey(CurrentSeasonTypeKey)) return std::nullopt;
  // The fallback of -1 lies below None, so the range check would refuse it like any other number
  // outside 0 to 4.
  const auto season = static_cast<SeasonsType>(store.GetInt(CurrentSeasonTypeKey, -1));
  if (season >= SeasonsType::None && season <= SeasonsType::Winter) return season;
  Log::Exception("Fail to load CurrentSeasonType {}; Resetting", EnumName(season));
  return std::nullopt;
}

void SeasonPackService::SetCurrentSeasonType(SeasonsType season) {
  // The number itself is stored, for example 1 for Spring, so reordering SeasonsType would change
  // the season of packs already saved.
  PreferenceStore::Instance().SetInt(CurrentSeasonTypeKey, std::to_underlying(season));
  PreferenceStore::Instance().Save();
}

void SeasonPackService::ResetSeasonPack() {
  seasonPackCoolDown.ResetLastConsumedDate();
  PreferenceStore::Instance().DeleteKey(CurrentSeasonTypeKey);
  PreferenceStore::Instance().Save();
}

}  // namespace quillory
