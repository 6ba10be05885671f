#pragma once

#include "leagues/rank/badge_exposer.h"
#include "platform/animation/animation_clip.h"
#include "play/end/point_increment.h"
#include "ui/widgets/localization_reference.h"
#include "ui/widgets/progress_bar.h"

namespace quillory {

// The way from the player's rung to the next, between their two badges.
class RankingProgressBar : public quillory::Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(quillory::ProgressBar* progressBar MEMBER progressBar REQUIRED)
  Q_PROPERTY(quillory::BadgeExposer* currentRankingBadge MEMBER currentRankingBadge REQUIRED)
  Q_PROPERTY(quillory::BadgeExposer* nextRankingBadge MEMBER nextRankingBadge REQUIRED)
  Q_PROPERTY(quillory::TextWidget* rankingPointText MEMBER rankingPointText REQUIRED)
  Q_PROPERTY(quillory::LocalizationReference* incrementText MEMBER incrementText REQUIRED)
  Q_PROPERTY(quillory::AnimationClip* startBadgeCollectAnimation MEMBER startBadgeCollectAnimation REQUIRED)
  Q_PROPERTY(quillory::AnimationClip* endBadgeCollectAnimation MEMBER endBadgeCollectAnimation REQUIRED)

 public:
  // Shows where the player's points stand, and the gain that is about to come.
  void SetUp(int points, int gain);
  // Fills the bar, with the rank-up popup in between when a rung is reached.
  Task<> Play(PointAndRankIncrement increment, CancellationToken token);

 private:
  void SetRankBar(const RankPair& ranks, int points);
  Task<> UpdateRanking(PointIncrement increment, CancellationToken token);
  Task<> RankUp(PointRankConfig reached, RankPair following, CancellationToken token);
  Task<> ChangeForNextRank(RankPair following, CancellationToken token);

  ProgressBar* progressBar = nullptr;
  BadgeExposer* currentRankingBadge = nullptr;
  BadgeExposer* nextRankingBadge = nullptr;
  TextWidget* rankingPointText = nullptr;
  LocalizationReference* incrementText = nullptr;
  AnimationClip* startBadgeCollectAnimation = nullptr;
  AnimationClip* endBadgeCollectAnimation = nullptr;
};

}  // namespace quillory
