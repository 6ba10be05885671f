#pragma once

#include <string_view>
#include <vector>

#include "leagues/rank/rank.h"
#include "leagues/rank/ranking_point_service.h"

namespace quillory {

struct RankingPointConfigList {
  std::vector<PointRankConfig> OrderdRankConfigs;  // Ascending; the last one is Legend 1.
  // Past the last rung the ladder goes on for ever, with a further Legend rung every so many points.
  int RankCyclePoint = 0;
  int ClycleHintReward = 0;
};

// Turns ranking points into rungs. Until a ladder is loaded, every look-up answers the all-zero rung.
class PointBaseRankingService {
 public:
  static PointBaseRankingService& Instance();

  // Throws when the ladder is missing or malformed, or its cycle is not positive.
  void LoadRankingConfig();
  bool Loaded() const { return loaded; }

  // Below every threshold, the first rung.
  PointRankConfig GetRank(int point) const;
  PointRankConfig GetNextRank(int point) const;
  PointRankConfig GetCurrentRank() const { return GetRank(RankingPointService::RankingPoint()); }
  PointRankConfig GetNextRank() const { return GetNextRank(RankingPointService::RankingPoint()); }
  // Lowest first. Of the rungs past the configured ones, only the highest ten thousand.
  std::vector<PointRankConfig> GetAllUnlockedRanks() const;

 private:
  bool CheckLadder(std::string_view fallback) const;
  int CyclesCompleted(int point) const;
  PointRankConfig CyclingRank(int cycle) const;

  RankingPointConfigList ladder;
  bool loaded = false;
};

}  // namespace quillory
