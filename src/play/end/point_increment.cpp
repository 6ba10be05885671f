#include "play/end/point_increment.h"

#include "leagues/rank/point_base_ranking_service.h"

namespace quillory {

RankPair RankPair::OfPlayer() {
  const PointBaseRankingService& ladder = PointBaseRankingService::Instance();
  return {ladder.GetCurrentRank(), ladder.GetNextRank()};
}

PointAndRankIncrement IncrementRankingPoint(int gain) {
  const RankPair start = RankPair::OfPlayer();
  const int before = RankingPointService::RankingPoint();
  RankingPointService::AddRankingPoint(gain);
  const RankPair end = RankPair::OfPlayer();
  const int after = RankingPointService::RankingPoint();

  if (start.CurrentRank.point == end.CurrentRank.point) return {{before, after, start}, std::nullopt};
  return {{before, start.NextRank.point, start}, PointIncrement{end.CurrentRank.point, after, end}};
}

}  // namespace quillory
