#pragma once

#include "leagues/rank/badge_exposer.h"
#include "navigation/popup/popup_exposer.h"
#include "platform/widgets/button.h"
#include "ui/clips/count_up_clip.h"
#include "ui/clips/flying_items_clip.h"
#include "ui/widgets/localization_reference.h"

namespace quillory {

// Presents a rung that the player has just reached, and pays its hints when they are collected.
class PointRankPopup : public quillory::PopupWithAnimationExposer {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(quillory::Button* collectButton MEMBER collectButton REQUIRED)
  Q_PROPERTY(quillory::BadgeExposer* rankingBadge MEMBER rankingBadge REQUIRED)
  Q_PROPERTY(quillory::LocalizationReference* description MEMBER description REQUIRED)
  Q_PROPERTY(quillory::LocalizationReference* hintRewardText MEMBER hintRewardText REQUIRED)
  Q_PROPERTY(quillory::LocalizationReference* currentHintText MEMBER currentHintText REQUIRED)
  Q_PROPERTY(quillory::ElementLerpConfig* lerpConfig MEMBER lerpConfig REQUIRED)
  Q_PROPERTY(quillory::PopulateAndTranslateConfig* flightConfig MEMBER flightConfig REQUIRED)
  Q_PROPERTY(quillory::PlayableAssetData* collectAnimation MEMBER collectAnimation REQUIRED)

 public:
  // Completes when the popup has closed.
  static Task<> ShowPointRankPopup(PointRankConfig rung, CancellationToken cancellationToken);

  void Loaded(PopupEntityId id, PopupToken token) override;

 protected:
  Task<> Lifetime(PopupToken token, CancellationToken cancellationToken) override;

 private:
  void Pay(const PointRankConfig& rung);

  Button* collectButton = nullptr;
  BadgeExposer* rankingBadge = nullptr;
  LocalizationReference* description = nullptr;
  LocalizationReference* hintRewardText = nullptr;
  LocalizationReference* currentHintText = nullptr;
  ElementLerpConfig* lerpConfig = nullptr;
  PopulateAndTranslateConfig* flightConfig = nullptr;
  PlayableAssetData* collectAnimation = nullptr;
};

}  // namespace quillory
