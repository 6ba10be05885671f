/*
 * Turns ranks and rungs into untranslated text, such as the note on a reward's transaction and the
 * analytics tag.
 */
#include "leagues/rank/rank.h"

#include "platform/core/enum_name.h"
#include "platform/core/log.h"

namespace quillory {

std::string PointRankConfig::ToString() const {
  return fmt::format("Rank: {}_{}, Target_Point: {}", EnumName(rank), RankIndex, point);
}

std::string RankHelper::GetRankName(Rank rank) {
  // Relies on Bronze being the first rank and Legend the last; a rank added outside them would
  // count as none.
  if (rank >= Rank::Bronze && rank <= Rank::Legend) return EnumName(rank);
  Log::Error("Fail to get rank name for rank: {} returning enum name instead.", EnumName(rank));
  return {};
}

std::string RankHelper::GetRankName(Rank rank, int index) { return fmt::format("{}_{}", GetRankName(rank), index); }

}  // namespace quillory
