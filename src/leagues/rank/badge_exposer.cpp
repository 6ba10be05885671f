/*
 * Turns a rank and its level into the picture, number and translated name that the badge layout
 * shows.
 */
#include "leagues/rank/badge_exposer.h"

#include "platform/core/enum_name.h"
#include "platform/core/log.h"
#include "platform/text/localization.h"

namespace quillory {

void BadgeExposer::SetVisualState(Rank rank, int rankLevel) {
  const std::optional<std::string> name = Localization::Instance().Find("Rank_" + EnumName(rank));
  // Set on both paths, so a badge that was hidden for an unknown rank or in a short row appears
  // again with the next valid rung.
  setVisible(name.has_value());
  if (!name) return Log::Exception("Failed to find the rank in the badge color config. {}", EnumName(rank));

  picture = "ranks/" + QString::fromStdString(EnumName(rank)).toLower();
  level = rankLevel;
  badgeName = QString::fromStdString(fmt::format("{} {}", *name, rankLevel));
  emit changed();
}

}  // namespace quillory
