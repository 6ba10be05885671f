#pragma once

// Decides when the rating prompt is due. Every write is saved at once.
namespace quillory::RateTheGamePopupService {

// At regular levels, once at each, until the player has given five stars.
bool ShouldShowRateTheGamePopup();
bool RateTheGamePopupAlreadyShown();

void SetRateTheGamePopupValidated();
// Notes that the prompt was answered at the current level.
void SetRateTheGamePopupShown();

}  // namespace quillory::RateTheGamePopupService
