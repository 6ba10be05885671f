#pragma once

#include "economy/popups/balance_exposer.h"
#include "leagues/leaderboard_info.h"
#include "navigation/popup/popup_exposer.h"
#include "platform/widgets/button.h"
#include "ui/widgets/localization_reference.h"

namespace quillory {

// Tells how the last period ended. It pays only once the service has agreed that the result is now dealt with, and
// exactly once however the replies go.
class LeagueRewardPopup : public quillory::PopupWithAnimationExposer {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(quillory::LocalizationReference* hintTokenAmount MEMBER hintTokenAmount REQUIRED)
  Q_PROPERTY(quillory::LocalizationReference* descriptionText MEMBER descriptionText REQUIRED)
  Q_PROPERTY(quillory::LocalizationReference* bannerText MEMBER bannerText REQUIRED)
  Q_PROPERTY(quillory::Button* collectButton MEMBER collectButton REQUIRED)
  Q_PROPERTY(quillory::BalanceExposer* balance MEMBER balance REQUIRED)
  // Where the hints fly from.
  Q_PROPERTY(QQuickItem* rewardPicture MEMBER rewardPicture REQUIRED)
  // A medal for the podium, the cup for every other place.
  Q_PROPERTY(QString prize MEMBER prize NOTIFY changed)
  // Whether the ranking gave the player a place to tell.
  Q_PROPERTY(bool placed MEMBER placed NOTIFY changed)
  // While the service is asked to mark the result, which can take until the request times out.
  Q_PROPERTY(bool marking MEMBER marking NOTIFY changed)

 public:
  // Completes when the popup has closed, or at once without a result or without a network.
  static Task<> ShowRewardPopup(CancellationToken cancellationToken);

  void Loaded(PopupEntityId id, PopupToken token) override;

 signals:
  void changed();

 private:
  Task<> Lifetime(PopupToken token, CancellationToken cancellationToken) override;
  void SetMarking(bool value);
  Task<> Collect(CancellationToken token);

  LocalizationReference* hintTokenAmount = nullptr;
  LocalizationReference* descriptionText = nullptr;
  LocalizationReference* bannerText = nullptr;
  Button* collectButton = nullptr;
  BalanceExposer* balance = nullptr;
  QQuickItem* rewardPicture = nullptr;
  QString prize;
  bool placed = true;
  bool marking = false;

  ResultPeriodData result;
};

}  // namespace quillory
