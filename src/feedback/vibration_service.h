#pragma once

namespace quillory::VibrationService {

// One short, firm pulse, when the player's setting allows it.
void Vibrate();
void ToggleVibration();

}  // namespace quillory::VibrationService
