#pragma once

#include "analytics/logger/name_value.h"
#include "leagues/rank/rank.h"

// The user property "rank" of analytics.
namespace quillory::RankingTagHelper {

NameValue GetRankingTag(Rank rank, int index);
NameValue GetCurrentRankingTag();
void UpdateRankingTag();

}  // namespace quillory::RankingTagHelper
