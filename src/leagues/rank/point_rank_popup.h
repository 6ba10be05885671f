#pragma once

#include "economy/popups/balance_exposer.h"
#include "leagues/rank/badge_exposer.h"
#include "navigation/popup/popup_exposer.h"
#include "platform/widgets/button.h"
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
  Q_PROPERTY(quillory::BalanceExposer* balance MEMBER balance REQUIRED)
  // Where the hints fly from.
  Q_PROPERTY(QQuickItem* rewardPicture MEMBER rewardPicture REQUIRED)

 public:
  // Completes when the popup has closed.
  static Task<> ShowPointRankPopup(PointRankConfig rung, CancellationToken cancellationToken);

  void Loaded(PopupEntityId id, PopupToken token) override;

 protected:
  Task<> Lifetime(PopupToken token, CancellationToken cancellationToken) override;

 private:
  Button* collectButton = nullptr;
  BadgeExposer* rankingBadge = nullptr;
  LocalizationReference* description = nullptr;
  LocalizationReference* hintRewardText = nullptr;
  BalanceExposer* balance = nullptr;
  QQuickItem* rewardPicture = nullptr;
};

}  // namespace quillory
