#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "platform/core/clock.h"

// The shape of the local league: one lasting season per language, cut into periods that follow each other without a
// pause and are the same for all seasons.
namespace quillory::local {

// A season's id is its place here plus one. Stored results refer to it, so a new language goes at the end.
inline constexpr std::array<std::string_view, 5> SeasonLanguages{"en", "fr", "de", "it", "nl"};
inline constexpr DateTime SeasonStart{};
inline constexpr DateTime SeasonEnd = std::chrono::sys_days(std::chrono::year(2200) / 1 / 1);
inline constexpr std::chrono::days PeriodLength{3};
// The player and the rivals.
inline constexpr int GroupSize = 30;

constexpr bool IsSeason(std::int64_t id) { return id >= 1 && id <= std::ssize(SeasonLanguages); }

struct Period {
  static Period At(DateTime instant) { return {(instant - SeasonStart) / PeriodLength + 1}; }

  DateTime Start() const { return SeasonStart + (id - 1) * PeriodLength; }
  DateTime End() const { return Start() + PeriodLength; }
  Period Next() const { return {id + 1}; }

  std::int64_t id;
};

// Nobody who took part leaves with nothing.
constexpr int HintTokensForRank(int rank) {
  struct Tier {
    int lastRank;
    int tokens;
  };
  for (const Tier tier : {Tier{1, 15}, {2, 10}, {3, 7}, {5, 5}, {10, 3}, {20, 2}})
    if (rank <= tier.lastRank) return tier.tokens;
  return 1;
}

}  // namespace quillory::local
