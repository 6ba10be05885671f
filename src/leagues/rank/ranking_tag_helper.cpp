/*
 * Sends the player's current rung to analytics as a user property, in the form Gold_2.
 */
#include "leagues/rank/ranking_tag_helper.h"

#include "analytics/analytics_manager.h"
#include "leagues/rank/point_base_ranking_service.h"

namespace quillory::RankingTagHelper {

NameValue GetRankingTag(Rank rank, int index) { return {"rank", RankHelper::GetRankName(rank, index)}; }

NameValue GetCurrentRankingTag() {
  // Before a ladder is loaded this is the all-zero rung, which makes the tag Bronze_0.
  const PointRankConfig rung = PointBaseRankingService::Instance().GetCurrentRank();
  return GetRankingTag(rung.rank, rung.RankIndex);
}

void UpdateRankingTag() { AnalyticsManager::Instance().SetCustomUserProperty(GetCurrentRankingTag()); }

}  // namespace quillory::RankingTagHelper
