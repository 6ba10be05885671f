/*
 * Splits a gain of points into the one or two stretches that the rank bar fills, by comparing the
 * rungs before and after it.
 */
#include "play/end/point_increment.h"

#include "common/saturating.h"
#include "leagues/rank/point_base_ranking_service.h"

namespace quillory {

RankPair RankPair::At(int points) {
  const PointBaseRankingService& ladder = PointBaseRankingService::Instance();
  return {ladder.GetRank(points), ladder.GetNextRank(points)};
}

PointAndRankIncrement PointAndRankIncrementOf(int before, int gain) {
  const int after = SaturatingAdd(before, gain);
  const RankPair start = RankPair::At(before);
  const RankPair end = RankPair::At(after);

  // With rungs at 0, 100 and 250, a gain of 20 from 90 gives 90 to 100, then 100 to 110.
  if (start.CurrentRank.point == end.CurrentRank.point) return {{before, after, start}, std::nullopt};
  return {{before, start.NextRank.point, start}, PointIncrement{end.CurrentRank.point, after, end}};
}

}  // namespace quillory
