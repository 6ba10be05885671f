/*
 * Declares a popup whose texts and button come from QML, while its numbers come from the caller.
 * It only displays the amounts and grants nothing itself.
 */
#pragma once

#include "navigation/popup/popup_exposer.h"
#include "platform/widgets/button.h"
#include "ui/widgets/localization_reference.h"

namespace quillory {

// Celebrates the last day of the streak. Its gift has already been granted.
class DailyRewardFiveDaysPopup : public quillory::PopupWithAnimationExposer {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(quillory::LocalizationReference* hintTokenReward MEMBER hintTokenReward REQUIRED)
  Q_PROPERTY(quillory::LocalizationReference* doubleExplained MEMBER doubleExplained REQUIRED)
  Q_PROPERTY(quillory::Button* continueButton MEMBER continueButton REQUIRED)

 public:
  // Amounts for display, in the order in which `ShowDailyRewardPopup` fills them by position;
  // swapping the fields would swap the two texts.
  struct Config {
    int hintReward = 0;
    int doubleStarMinuteDuration = 0;
  };

  static Task<> ShowDailyRewardPopup(int hints, int minutes, CancellationToken token);

  void Loaded(PopupEntityId id, PopupToken token) override;
  Task<> Open(int depth, CancellationToken cancellationToken) override;

 private:
  Task<> Lifetime(PopupToken token, CancellationToken cancellationToken) override;

  // Null until QML assigns them. The properties are marked `REQUIRED`, and the methods use the
  // pointers without a check.
  LocalizationReference* hintTokenReward = nullptr;
  LocalizationReference* doubleExplained = nullptr;
  Button* continueButton = nullptr;
};

}  // namespace quillory
