/*
 * Lets the player type a league name and sends it through LeagueManager. Loaded prepares the field
 * and the button, and Lifetime waits for one click, sends the name and ends. The button can be
 * pressed only while the name's length is accepted.
 */
#include "leagues/popups/edit_league_name_popup.h"

#include "common/config_value_service.h"
#include "economy/popups/popup_input.h"
#include "leagues/league_manager.h"
#include "leagues/records/player_records.h"
#include "navigation/navigation_manager.h"

namespace quillory {

Task<> EditLeagueNamePopup::ShowPopup(CancellationToken cancellationToken) {
  return NavigationManager::Instance().ShowAndWaitForPopupClosedAsync(PopupEntityId::EditLeagueName,
                                                                      std::move(cancellationToken));
}

void EditLeagueNamePopup::Loaded(PopupEntityId id, PopupToken token) {
  if (ProfileInfoService::IsProfileInfoAlreadySet()) pseudoField->SetText(LeagueManager::Instance().DisplayName());
  nameLengthMessage->SetValue(ConfigValueService::ProfileDisplayNameMinLength,
                              ConfigValueService::ProfileDisplayNameMaxLength);
  connect(pseudoField, &TextWidget::textChanged, this, &EditLeagueNamePopup::UpdateValidateButton);
  // The signal is connected after the field is filled, so the first state of the button has to be
  // set by hand.
  UpdateValidateButton();
  PopupWithAnimationExposer::Loaded(id, token);
}

void EditLeagueNamePopup::UpdateValidateButton() {
  validateButton->SetInteractable(LeagueManager::IsDisplayNameSizeValide(pseudoField->Text()));
}

Task<> EditLeagueNamePopup::Lifetime(PopupToken, CancellationToken cancellationToken) {
  co_await validateButton->OnClickAsync(cancellationToken);
  PopupInput::ClickFeedBack();
  const auto result = co_await LeagueManager::Instance().SetDisplayName(pseudoField->Text(), cancellationToken);
  // Once this is set, the next opening starts with the current name in the field.
  if (result.IsOk()) co_return ProfileInfoService::SetProfileInfoAlreadySet(true);
  // A cancelled request also comes back as an error; throwing here keeps it out of the log.
  cancellationToken.ThrowIfCancellationRequested();
  Log::Error("{}", result.Error().ToString());
}

}  // namespace quillory
