/*
 * Declares the popup of the daily gift and the tile that stands for a day. QML supplies the
 * widgets, tiles and animations, while the streak and the gifts come from the shared
 * DailyRewardService. A claimed gift travels as an Unwrapping, paired with its animation, through
 * the tasks that present it.
 */
#pragma once

#include <QQmlListProperty>

#include "economy/gift/daily_reward_service.h"
#include "navigation/popup/popup_exposer.h"
#include "platform/widgets/button.h"
#include "ui/widgets/localization_reference.h"

namespace quillory {

// The tile of one day of the streak.
class DailyRewardDayExposer : public QQuickItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(quillory::LocalizationReference* dayText MEMBER dayText REQUIRED)
  Q_PROPERTY(quillory::LocalizationReference* hintRewardText MEMBER hintRewardText REQUIRED)
  Q_PROPERTY(QQuickItem* doubleStarMark MEMBER doubleStarMark REQUIRED)

 public:
  void SetRewardConfig(int dayNumber, const DailyRewardConfig& gift);

 private:
  LocalizationReference* dayText = nullptr;
  LocalizationReference* hintRewardText = nullptr;
  QQuickItem* doubleStarMark = nullptr;
};

// Shows the days of the streak, and opens today's gift by itself when there is one.
class DailyRewardPopup : public quillory::PopupExposer {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(quillory::Button* closeButton MEMBER closeButton REQUIRED)
  Q_PROPERTY(quillory::Button* faqButton MEMBER faqButton REQUIRED)
  Q_PROPERTY(quillory::PlayableAssetData* openAnimation MEMBER openAnimation REQUIRED)
  Q_PROPERTY(quillory::PlayableAssetData* closeAnimation MEMBER closeAnimation REQUIRED)
  Q_PROPERTY(QQmlListProperty<quillory::DailyRewardDayExposer> dailyRewardDayExposers READ DayExposers)
  Q_PROPERTY(quillory::LocalizationReference* consecutiveDaysText MEMBER consecutiveDaysText REQUIRED)
  Q_PROPERTY(quillory::AnimationClip* consecutiveDaysAnimation MEMBER consecutiveDaysAnimation REQUIRED)
  // One for each day, from ready to claimed, and one more for the days past the last.
  Q_PROPERTY(QQmlListProperty<quillory::PlayableAssetData> claimAnimations READ ClaimAnimations)

 public:
  static Task<> ShowDailyRewardPopup(CancellationToken token);

  // Dereferences openAnimation unchecked, which relies on the REQUIRED property having been set in
  // QML before the popup is loaded.
  void Loaded(PopupEntityId, PopupToken) override { openAnimation->EvaluateFirstFrame(); }

 private:
  enum class Action { Close, Faq };

  QQmlListProperty<DailyRewardDayExposer> DayExposers() { return {this, &dailyRewardDayExposers}; }
  QQmlListProperty<PlayableAssetData> ClaimAnimations() { return {this, &claimAnimations}; }

  Task<> Lifetime(PopupToken token, CancellationToken cancellationToken) override;
  bool CanShowDays() const;
  void Init();
  bool FillDays();
  qsizetype NextClaimIndex() const;
  // A gift just claimed, and the animation that unwraps it.
  struct Unwrapping {
    PlayableAssetData* animation = nullptr;
    // Held by value because the claim has already moved the saved streak on: looking the gift up
    // again by that count would give the next day's.
    DailyRewardConfig gift;
  };

  // The gift is optional because the popup can also open with nothing to unwrap; HandleReward
  // takes an Unwrapping outright and so needs one.
  Task<> Present(std::optional<Unwrapping> gift, CancellationToken token);
  Task<> HandleReward(Unwrapping claimed, CancellationToken token);
  Task<> Life(CancellationToken token);

  Button* closeButton = nullptr;
  Button* faqButton = nullptr;
  PlayableAssetData* openAnimation = nullptr;
  PlayableAssetData* closeAnimation = nullptr;
  // Filled through a list property, which is not REQUIRED: QML reports no error when there are
  // fewer tiles than days.
  QList<DailyRewardDayExposer*> dailyRewardDayExposers;
  LocalizationReference* consecutiveDaysText = nullptr;
  AnimationClip* consecutiveDaysAnimation = nullptr;
  // With 7 days this holds 8 entries: indexes 0 to 6 for the days and 7 for a longer streak.
  QList<PlayableAssetData*> claimAnimations;
  DailyRewardService& gifts = DailyRewardService::Instance();
};

}  // namespace quillory
