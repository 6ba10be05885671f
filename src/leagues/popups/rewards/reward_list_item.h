#pragma once

#include <string>
#include <variant>
#include <vector>

#include <QQmlListProperty>

#include "leagues/rank/badge_exposer.h"
#include "leagues/records/league_medals_service.h"

namespace quillory {

struct RewardMedalsConfig {
  LeagueMedalsType leagueMedalsType;
  int medalsCount;
};

// A row of the rewards overview: a few badges, the medals, or the title of a section.
using RewardListItemModel = std::variant<std::vector<PointRankConfig>, std::vector<RewardMedalsConfig>, std::string>;

// The view of a row. Each kind of row has a layout of its own, which shows its share of these properties.
class RewardListItemBehaviour : public quillory::Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QQmlListProperty<quillory::BadgeExposer> badges READ Badges)
  // Each with its `place` and `count`.
  Q_PROPERTY(QVariantList medals MEMBER medals NOTIFY changed)
  Q_PROPERTY(QString title MEMBER title NOTIFY changed)

 public:
  static constexpr std::size_t BadgesPerRow = 3;

  void Configure(const RewardListItemModel& model);

 signals:
  void changed();

 private:
  QQmlListProperty<BadgeExposer> Badges() { return {this, &badges}; }
  void Show(const std::vector<PointRankConfig>& rungs);
  void Show(const std::vector<RewardMedalsConfig>& configs);
  void Show(const std::string& text) { title = QString::fromStdString(text); }

  QList<BadgeExposer*> badges;
  QVariantList medals;
  QString title;
};

}  // namespace quillory
