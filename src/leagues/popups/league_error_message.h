#pragma once

#include "leagues/league_manager.h"
#include "ui/popups/message_popups.h"

namespace quillory {

// The one thing that the player is told about whatever goes wrong in the league.
inline Task<> ShowLeagueErrorMessage(CancellationToken token) {
  return PopupWithOneButton::ShowPopupFromText(LeagueManager::Instance().GenericErrorMessage(), true, nullptr,
                                               std::move(token));
}

}  // namespace quillory
