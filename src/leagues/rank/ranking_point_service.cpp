/*
 * Keeps the ranking points in the preference store and refreshes the analytics tag each time they
 * are set.
 */
#include "leagues/rank/ranking_point_service.h"

#include "common/saturating.h"
#include "leagues/rank/ranking_tag_helper.h"
#include "platform/storage/preference_store.h"

namespace quillory::RankingPointService {
namespace {

constexpr std::string_view RankingPointKey = "RankingPoint";

}  // namespace

int RankingPoint() { return PreferenceStore::Instance().GetInt(RankingPointKey); }

void SetRankingPoint(int value) {
  PreferenceStore::Instance().SetInt(RankingPointKey, value);
  PreferenceStore::Instance().Save();
  // Comes after the store, because the tag is worked out from the points that are read back from
  // there.
  RankingTagHelper::UpdateRankingTag();
}

void AddRankingPoint(int value) { SetRankingPoint(SaturatingAdd(RankingPoint(), value)); }

}  // namespace quillory::RankingPointService
