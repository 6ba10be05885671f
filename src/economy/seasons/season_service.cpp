/*
 * Maps a date to its season through a table of twelve months, read in local time. The debug choice
 * is held apart in the current process object, starts as None and never enters that lookup.
 */
#include "economy/seasons/season_service.h"

#include <array>

#include "platform/core/process.h"

namespace quillory::SeasonService {
namespace {

using enum SeasonsType;

constexpr std::array SeasonsByMonth{Winter, Winter, Spring, Spring, Spring, Summer,
                                    Summer, Summer, Autumn, Autumn, Autumn, Winter};

struct FakeSeason {
  SeasonsType type = None;
};

}  // namespace

SeasonsType GetDateSeasonType(DateTime date) {
  // Months count from 1 and the table from 0: January reads index 0 and December index 11, both
  // Winter.
  return SeasonsByMonth.at(static_cast<unsigned>(Calendar::LocalDate(date).month()) - 1);
}

SeasonsType GetCurrentSeasonType() { return GetDateSeasonType(Calendar::Now()); }

SeasonsType FakeSeasonsType() { return Process::Current().Get<FakeSeason>().type; }

void SetFakeSeasonsType(SeasonsType season) { Process::Current().Get<FakeSeason>().type = season; }

}  // namespace quillory::SeasonService
