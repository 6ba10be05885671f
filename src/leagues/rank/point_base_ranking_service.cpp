/*
 * Loads the rank ladder and turns points into rungs. Up to the last configured rung the answers
 * come from a search of the ladder, which must be ascending; beyond it they are computed, with a
 * further Legend rung for each full cycle of points. The public look-ups test for an empty ladder
 * before they reach the helpers that read its last rung.
 */
#include "leagues/rank/point_base_ranking_service.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <stdexcept>

#include "common/monitoring_helper.h"
#include "common/saturating.h"
#include "platform/storage/assets.h"

namespace quillory {
namespace {

// Beyond any player's reach, while a stored number that is absurd would list millions.
constexpr int MaxListedCycles = 10'000;

RankingPointConfigList ParseLadder(const std::string& text) {
  // A copy, because the parsed document is a temporary that is gone after this line.
  const auto list = nlohmann::ordered_json::parse(text).at("orderdRankConfigsList");
  RankingPointConfigList ladder{{}, list.at("RankCyclePoint"), list.at("ClycleHintReward")};
  // CyclesCompleted divides by this value.
  if (ladder.RankCyclePoint <= 0) throw std::runtime_error("The rank ladder's cycle must be positive");
  for (const auto& rung : list.at("OrderdRankConfigs"))
    ladder.OrderdRankConfigs.push_back(
        {rung.at("rank"), rung.at("RankIndex"), rung.at("point"), rung.at("hintReward")});
  return ladder;
}

auto FirstAbove(const std::vector<PointRankConfig>& rungs, int point) {
  return std::ranges::find_if(rungs, [point](const PointRankConfig& rung) { return rung.point > point; });
}

}  // namespace

void PointBaseRankingService::LoadRankingConfig() {
  if (loaded) return;
  // A throw here leaves loaded false, so a later call tries again.
  ladder = ParseLadder(Assets::Instance().LoadConfig("PointRankingConfig"));
  loaded = true;
}

PointRankConfig PointBaseRankingService::GetRank(int point) const {
  if (!CheckLadder("default")) return {};
  const auto& rungs = ladder.OrderdRankConfigs;
  if (point > rungs.back().point) return CyclingRank(CyclesCompleted(point));
  const auto above = FirstAbove(rungs, point);
  // With thresholds 10, 20 and 30, 25 points give the rung at 20. For 5 points the first rung
  // already lies above and has none before it, so it is the answer itself.
  return above == rungs.begin() ? *above : *std::prev(above);
}

PointRankConfig PointBaseRankingService::GetNextRank(int point) const {
  if (!CheckLadder("last rank")) return {};
  const auto& rungs = ladder.OrderdRankConfigs;
  // At exactly the last threshold no configured rung lies above, so that case belongs to the
  // cycles too and gives Legend 2. Below it FirstAbove always finds a rung, which makes the
  // dereference valid.
  if (point >= rungs.back().point) return CyclingRank(SaturatingAdd(CyclesCompleted(point), 1));
  return *FirstAbove(rungs, point);
}

std::vector<PointRankConfig> PointBaseRankingService::GetAllUnlockedRanks() const {
  const auto& rungs = ladder.OrderdRankConfigs;
  if (rungs.empty()) return {};
  std::vector<PointRankConfig> unlocked(rungs.begin(), FirstAbove(rungs, GetCurrentRank().point));
  const int cycles = CyclesCompleted(RankingPointService::RankingPoint());
  // Starts at 0 for up to ten thousand cycles, then skips the lowest: with 10,005 completed, the
  // loop runs from 5 to 10,004 and lists cycles 6 to 10,005. A count of zero or less adds nothing.
  for (int cycle = std::max(cycles, MaxListedCycles) - MaxListedCycles; cycle < cycles; ++cycle)
    unlocked.push_back(CyclingRank(cycle + 1));
  return unlocked;
}

bool PointBaseRankingService::CheckLadder(std::string_view fallback) const {
  if (!ladder.OrderdRankConfigs.empty()) return true;
  MonitoringHelper::LogError(
      fmt::format("Try to get rank before loading ranking config, or config is empty, returning {}", fallback));
  return false;
}

int PointBaseRankingService::CyclesCompleted(int point) const {
  // The difference is taken in 64 bits, as it can leave the range of int. With the last rung at
  // 1000 and a cycle of 500, 2100 points have completed 2 cycles, which CyclingRank turns into
  // Legend 3 at 2000.
  return Saturate((std::int64_t{point} - ladder.OrderdRankConfigs.back().point) / ladder.RankCyclePoint);
}

// Cycle 0 sits on the last configured rung.
PointRankConfig PointBaseRankingService::CyclingRank(int cycle) const {
  return {.rank = Rank::Legend,
          .RankIndex = SaturatingAdd(cycle, 1),
          .point = Saturate(ladder.OrderdRankConfigs.back().point + std::int64_t{cycle} * ladder.RankCyclePoint),
          .hintReward = ladder.ClycleHintReward};
}

}  // namespace quillory
