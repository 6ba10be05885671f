/*
 * Fills the toggles and pickers of the settings screen and carries out changes to notifications,
 * keyboard and language. Toggles first show the stored preferences; a spawned task then corrects
 * the notification one, which also depends on the system. A picker choice takes two steps: a Wait
 * function notes what was pressed, and a Handle function, called from the action loop, stores and
 * applies it. A confirmed change of language ends in a restart of the game.
 */
#include "common/localisation_pref_service.h"
#include "common/preference_service.h"
#include "common/user_info_service.h"
#include "feedback/notifications/notification_service.h"
#include "navigation/restart_game_service.h"
#include "settings/profile/profile_menu.h"
#include "ui/popups/message_popups.h"

namespace quillory {
namespace {

// The system's question first; after a refusal only its settings page can grant the permission.
Task<bool> ObtainNotificationPermission(CancellationToken token) {
  NotificationService& notifications = NotificationService::Instance();
  // Availability is read anew after each step, because the player may have answered in between.
  // With the permission already granted, both blocks are skipped and nothing is asked.
  if (!notifications.NotificationOSAvailable()) co_await notifications.UpdatePermission();
  if (!notifications.NotificationOSAvailable()) {
    co_await notifications.OpenNotificationSettingsAsync(token);
    // The settings page can be left without granting anything, so the permission is fetched again
    // before it is reported.
    co_await notifications.UpdatePermission();
  }
  co_return notifications.NotificationOSAvailable();
}

}  // namespace

void ProfileMenu::InitToggles() {
  musicButton->SetToggle(PreferenceService::MusicActive());
  soundButton->SetToggle(PreferenceService::SoundActive());
  vibrationButton->SetToggle(PreferenceService::VibrationActive());
  darckModeButton->SetToggle(PreferenceService::DarkModeEnabled());
  notificationButton->SetToggle(PreferenceService::NotificationActive());
  // InitToggles cannot wait, so the stored value set above is shown until this task has the real
  // state.
  tasks.Spawn(RefreshNotificationToggle());
}

void ProfileMenu::InitSwitchers() {
  keyboardSwitcher->Init();
  // Gives the field a real layout before the first press.
  lastKeyboardTypeSelected = KeyboardTypeService::GetKeyboardType();
  keyboardSwitcher->SetActiveKeyboard(lastKeyboardTypeSelected);
  languageSwitcher->Init();
  languageSwitcher->SetActiveLanguage(LocalisationPrefService::GetCurrentPrefLanguageCode());
}

// A player who was never asked is not asked by a mere visit: the toggle is undecided until it is pressed.
Task<> ProfileMenu::RefreshNotificationToggle() {
  NotificationService& notifications = NotificationService::Instance();
  if (!UserInfoService::NotificationPopupAlreadyShown()) co_return notificationButton->SetDeactivated();
  // Fetched before the toggle is set, so that it does not show an outdated answer. SetToggle also
  // ends the undecided state.
  if (notifications.ShouldUpdateSystemNotificationPermission()) co_await notifications.UpdatePermission();
  notificationButton->SetToggle(notifications.NotificationAvailable());
}

Task<> ProfileMenu::HandleNotificationButtonClicked(CancellationToken token) {
  NotificationService& notifications = NotificationService::Instance();
  // A press turns notifications off if they are available and otherwise tries to obtain the
  // permission. If that fails, neither the preference nor the toggle changes, so an undecided
  // toggle stays undecided.
  if (notifications.NotificationAvailable()) {
    // Notifications already scheduled have to go too, not just future ones.
    notifications.CancelAllNotifications();
    notificationButton->SetToggle(false);
    PreferenceService::SetNotificationActive(false);
  } else if (co_await ObtainNotificationPermission(token)) {
    PreferenceService::SetNotificationActive(true);
    notificationButton->SetToggle(true);
  }
}

Task<> ProfileMenu::WaitForKeyboardSwitch(CancellationToken token) {
  lastKeyboardTypeSelected = co_await keyboardSwitcher->OnKeyboardSwitchButtonClickAsync(token);
}

Task<> ProfileMenu::HandleKeyboardTypeSwitch(CancellationToken token) {
  KeyboardTypeService::SetPrefKeyboardType(lastKeyboardTypeSelected);
  keyboardSwitcher->SetActiveKeyboard(lastKeyboardTypeSelected);
  // This is a plain function and no coroutine: the preference and the mark are set at the call,
  // and the caller awaits only the animation that folds the picker.
  return keyboardSwitcher->SwitchState(std::move(token));
}

Task<> ProfileMenu::WaitForLanguageSwitch(CancellationToken token) {
  lastLanguageCodeSelected = co_await languageSwitcher->OnSwitchButtonClickAsync(token);
}

// The new language brings its own keyboard, whatever was chosen before.
Task<> ProfileMenu::HandleLanguageTypeSwitch(std::string code, CancellationToken token) {
  // Read before anything is written, as it is needed again if the player declines.
  const std::string current = LocalisationPrefService::GetCurrentPrefLanguageCode();
  if (!LocalisationPrefService::CheckLocalCodeValid(code))
    co_return LocalisationPrefService::LogUnavailableLanguage(code);
  // Choosing the language in use asks nothing and restarts nothing; the picker stays open.
  if (code == current) co_return;
  // Declining leaves both preferences alone and marks the current language again.
  if (!co_await PopupWithTwoButton::ShowPopupFromText(Localize("Profile_Language_Confirm"), true, nullptr, token))
    co_return languageSwitcher->SetActiveLanguage(current);
  // Both preferences are written before the restart, so that the game comes back with them.
  LocalisationPrefService::SetPrefToLanguage(code);
  KeyboardTypeService::SetPrefKeyboardType(KeyboardTypeService::GetKeyboardTypeFromCode(code));
  RestartGameService::RestartGame();
}

}  // namespace quillory
