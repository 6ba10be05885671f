#pragma once

// The player's settings. Every write is saved at once.
namespace quillory::PreferenceService {

bool MusicActive();
void SetMusicActive(bool active);

bool SoundActive();
void SetSoundActive(bool active);

bool VibrationActive();
void SetVibrationActive(bool active);

bool DarkModeEnabled();
void SetDarkModeEnabled(bool enabled);

bool NotificationActive();
// Either choice also counts as the answer to the opt-in question.
void SetNotificationActive(bool active);

// The number of a `KeyboardType`.
int KeyBoardType();
void SetKeyBoardType(int type);
bool IsKeyboardTypeSet();

}  // namespace quillory::PreferenceService
