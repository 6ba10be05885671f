#pragma once

#include <string>

#include "leagues/rank/rank.h"
#include "platform/scene/component.h"

namespace quillory {

// The badge of a rung. `RankBadge` is its layout, and each rank has its drawing in assets/pictures/ranks/.
class BadgeExposer : public quillory::Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QString picture MEMBER picture NOTIFY changed)
  Q_PROPERTY(int level MEMBER level NOTIFY changed)
  Q_PROPERTY(QString badgeName MEMBER badgeName NOTIFY changed)

 public:
  // A value that is no rank is logged and hides the badge.
  void SetVisualState(Rank rank, int rankLevel);
  void SetVisualState(const PointRankConfig& rung) { SetVisualState(rung.rank, rung.RankIndex); }

  // As in "Gold 2", in the selected language.
  std::string BadgeName() const { return badgeName.toStdString(); }

 signals:
  void changed();

 private:
  QString picture;
  int level = 0;
  QString badgeName;
};

}  // namespace quillory
