/*
 * Builds the debug panel's sections on ranking points, medals and the leaderboard. Getters and
 * actions reach their services as they run, so the rows follow the live state. Lambdas that use a
 * section's fields hold a reference or this, so a section has to outlive the members it returned.
 */
#include "settings/debug/options/league_options.h"

#include "leagues/league_manager.h"
#include "leagues/rank/point_base_ranking_service.h"

namespace quillory {
namespace {

using namespace DebugBinding;

// Makes one row from a pointer to a rank getter, so that the current and the next rank share the
// same test. The ladder is checked at each read, and the getter is not called until it has loaded.
DebugMember Rung(std::string label, PointRankConfig (PointBaseRankingService::*getRank)() const) {
  // Static, so the lambda can use it without a capture.
  static constexpr auto NotLoaded = "Not loaded";
  const auto describe = [getRank]() -> std::string {
    const PointBaseRankingService& ladder = PointBaseRankingService::Instance();
    return ladder.Loaded() ? (ladder.*getRank)().ToString() : NotLoaded;
  };
  return Value(std::move(label), describe, NotLoaded);
}

LeagueManager& League() { return LeagueManager::Instance(); }

}  // namespace

DebugMembers DebugRankingPointOptions::Members() {
  return {Edit("Ranking point", RankingPointService::RankingPoint, RankingPointService::SetRankingPoint),
          Rung("CurrentRank point", &PointBaseRankingService::GetCurrentRank),
          Rung("NextRank point", &PointBaseRankingService::GetNextRank)};
}

DebugMembers DebugLeagueMedalsOptions::Members() {
  using namespace LeagueMedalsService;
  // Refers to the field and does not copy it, so the value row follows the type now chosen in the
  // row above. None has no medals: it reads as 0, and a write to it is dropped.
  const auto get = [&type = leagueMedalsType] {
    return type == LeagueMedalsType::None ? 0 : GetUserLeaderboardMedals(type);
  };
  const auto set = [&type = leagueMedalsType](int medals) {
    if (type != LeagueMedalsType::None) SetUserLeaderboardMedals(type, medals);
  };
  return {Field("League Medals Type", leagueMedalsType), Edit("League Medals Value", get, set)};
}

DebugMembers DebugLeaderboardOptions::Members() {
  // The action cannot wait for the score to be added, so the task is given to the current scene.
  // The points are read at the press.
  return {Field("Points", points), Value("isEligible", [] { return League().IsEligible(); }),
          Value("IsPeriodActive", [] { return League().IsPeriodActive(); }),
          Value(
              "CurrentInfo", [] { return League().Info().ToString(); }, "LeagueManager, not initialized"),
          Action("Add Points", [this] { Scene::Current().Tasks().Spawn(League().AddScore(points)); })};
}

DebugMembers DebugLeaderboardFakeUserOptions::Members() {
  return {
      Edit(
          "Can Generate Fake User", [] { return League().canFakeUser; }, [](bool can) { League().canFakeUser = can; }),
      Field("Fake User count", fakeUserCount),
      // The released game makes up no players.
      Action("Generate Fake User", [] {})};
}

}  // namespace quillory
