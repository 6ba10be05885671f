#pragma once

#include "navigation/popup/popup_exposer.h"
#include "platform/widgets/button.h"
#include "ui/widgets/localization_reference.h"

namespace quillory {

// Asks for the name under which the player appears in rankings. It closes after one attempt, accepted or not.
class EditLeagueNamePopup : public quillory::PopupWithAnimationExposer {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(quillory::LocalizationReference* nameLengthMessage MEMBER nameLengthMessage REQUIRED)
  Q_PROPERTY(quillory::TextWidget* pseudoField MEMBER pseudoField REQUIRED)
  Q_PROPERTY(quillory::Button* validateButton MEMBER validateButton REQUIRED)

 public:
  // Completes when the popup has closed; `LeagueManager::DisplayName` tells the outcome.
  static Task<> ShowPopup(CancellationToken cancellationToken);

  void Loaded(PopupEntityId id, PopupToken token) override;

 private:
  Task<> Lifetime(PopupToken token, CancellationToken cancellationToken) override;
  void UpdateValidateButton();

  LocalizationReference* nameLengthMessage = nullptr;
  TextWidget* pseudoField = nullptr;
  Button* validateButton = nullptr;
};

}  // namespace quillory
