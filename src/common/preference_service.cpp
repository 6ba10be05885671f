/*
 * Maps each setting to an integer in the preference store. Switches are read through `IsOn`, where
 * any number other than 1 means off, and all setters write through `Store`, which saves straight
 * away. The keyboard type shares `Store` but keeps its number as it is.
 */
#include "common/preference_service.h"

#include "common/user_info_service.h"
#include "platform/storage/preference_store.h"

namespace quillory::PreferenceService {
namespace {

// Values are found again by these exact texts, so changing one, even the spelling of
// `KeyBordTypePrefKey`, would lose what players have stored.
constexpr std::string_view MusicKey = "MusicActive";
constexpr std::string_view SoundKey = "SoundActive";
constexpr std::string_view VibrationKey = "VibrationActive";
constexpr std::string_view DarkModeKey = "IsDarkModeEnabled";
constexpr std::string_view NotificationKey = "NotificationActive";
constexpr std::string_view KeyboardTypeKey = "KeyBordTypePrefKey";

// The switches are stored as the integers 1 and 0.
bool IsOn(std::string_view key, bool byDefault) { return PreferenceStore::Instance().GetInt(key, byDefault) == 1; }

void Store(std::string_view key, int value) {
  PreferenceStore::Instance().SetInt(key, value);
  PreferenceStore::Instance().Save();
}

}  // namespace

bool MusicActive() { return IsOn(MusicKey, true); }
void SetMusicActive(bool active) { Store(MusicKey, active); }

bool SoundActive() { return IsOn(SoundKey, true); }
void SetSoundActive(bool active) { Store(SoundKey, active); }

bool VibrationActive() { return IsOn(VibrationKey, true); }
void SetVibrationActive(bool active) { Store(VibrationKey, active); }

bool DarkModeEnabled() { return IsOn(DarkModeKey, false); }
void SetDarkModeEnabled(bool enabled) { Store(DarkModeKey, enabled); }

bool NotificationActive() { return IsOn(NotificationKey, false); }

void SetNotificationActive(bool active) {
  // Marked first, and saved by that call itself, so a player who has used the switch is not asked
  // by the popup later.
  UserInfoService::SetNotificationPopupAlreadyShown(true);
  Store(NotificationKey, active);
}

int KeyBoardType() { return PreferenceStore::Instance().GetInt(KeyboardTypeKey); }
void SetKeyBoardType(int type) { Store(KeyboardTypeKey, type); }
// Tells a stored type from the number that `KeyBoardType` gives when nothing is stored.
bool IsKeyboardTypeSet() { return PreferenceStore::Instance().HasKey(KeyboardTypeKey); }

}  // namespace quillory::PreferenceService
