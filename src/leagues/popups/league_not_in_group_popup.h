#pragma once

#include "common/result.h"
#include "navigation/popup/popup_exposer.h"
#include "platform/widgets/button.h"
#include "platform/widgets/text_widget.h"

namespace quillory {

// Presents the league to a player who has not scored in the running period.
class LeagueNotInGroupPopup : public quillory::PopupWithAnimationExposer {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(quillory::Button* continueButton MEMBER continueButton REQUIRED)
  Q_PROPERTY(quillory::TextWidget* remainingTimeText MEMBER remainingTimeText REQUIRED)

 public:
  struct LeaguePresentationPopupInfo {
    TimeSpan remainingTime;
  };

  // Completes when the popup has closed, or at once with an error when the league state knows of no period.
  static Task<Result<void>> ShowPopup(CancellationToken cancellationToken);

  void Loaded(PopupEntityId id, PopupToken token) override;

 private:
  Task<> Lifetime(PopupToken token, CancellationToken cancellationToken) override;

  Button* continueButton = nullptr;
  TextWidget* remainingTimeText = nullptr;
};

}  // namespace quillory
