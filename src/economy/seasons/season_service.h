#pragma once

#include "platform/core/clock.h"

namespace quillory {

enum class SeasonsType { None, Spring, Summer, Autumn, Winter };

// The seasons of the local calendar, by whole months.
namespace SeasonService {

SeasonsType GetDateSeasonType(DateTime date);
SeasonsType GetCurrentSeasonType();

// A choice that the debug panel keeps; the calendar ignores it.
SeasonsType FakeSeasonsType();
void SetFakeSeasonsType(SeasonsType season);

}  // namespace SeasonService
}  // namespace quillory
