/*
 * Declares the debug panel's league sections. Those with a field keep what was entered between
 * presses and need an object for Members; the ranking section has no state and is static.
 */
#pragma once

#include "leagues/records/league_medals_service.h"
#include "settings/debug/debug_member.h"

namespace quillory {

struct DebugRankingPointOptions {
  static constexpr auto CategoryName = "RankingPoint";
  static DebugMembers Members();
};

struct DebugLeagueMedalsOptions {
  static constexpr auto CategoryName = "League Medals";
  DebugMembers Members();

  // Until a type is chosen, the medals read as 0 and cannot be set.
  LeagueMedalsType leagueMedalsType = LeagueMedalsType::None;
};

struct DebugLeaderboardOptions {
  static constexpr auto CategoryName = "Leaderboard";
  DebugMembers Members();

  int points = 0;
};

struct DebugLeaderboardFakeUserOptions {
  static constexpr auto CategoryName = "Leaderboard Fake User";
  DebugMembers Members();

  int fakeUserCount = 24;
};

}  // namespace quillory
