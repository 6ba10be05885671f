/*
 * Declares the settings screen, a view whose widgets are bound from QML. The properties are
 * REQUIRED, so QML has to bind each widget when it creates the object, and the code uses the
 * pointers without null tests. Navigation drives it through PrepareOpen, Open and Close, in that
 * order; between them, input arrives as Action values that LifeTask takes in turn.
 */
#pragma once

#include <optional>
#include <string>

#include "navigation/view/view_exposer.h"
#include "settings/profile/switchers.h"
#include "settings/profile/toggle_button.h"
#include "ui/when_any_channel.h"
#include "ui/widgets/localization_reference.h"

namespace quillory {

// The player's settings, and the links around the game. Each opening has an object of its own.
class ProfileMenu : public quillory::ViewExposer {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(quillory::Button* backButton MEMBER backButton REQUIRED)
  Q_PROPERTY(quillory::Button* reward MEMBER reward REQUIRED)
  Q_PROPERTY(quillory::Button* stopPub MEMBER stopPub REQUIRED)
  Q_PROPERTY(quillory::Button* faq MEMBER faq REQUIRED)
  Q_PROPERTY(quillory::Button* contactUs MEMBER contactUs REQUIRED)
  Q_PROPERTY(quillory::Button* confidentiality MEMBER confidentiality REQUIRED)
  Q_PROPERTY(quillory::Button* consent MEMBER consent REQUIRED)
  Q_PROPERTY(quillory::ToggleButton* musicButton MEMBER musicButton REQUIRED)
  Q_PROPERTY(quillory::ToggleButton* soundButton MEMBER soundButton REQUIRED)
  Q_PROPERTY(quillory::ToggleButton* vibrationButton MEMBER vibrationButton REQUIRED)
  Q_PROPERTY(quillory::ToggleButton* darckModeButton MEMBER darckModeButton REQUIRED)
  Q_PROPERTY(quillory::ToggleButton* notificationButton MEMBER notificationButton REQUIRED)
  Q_PROPERTY(quillory::KeyboardTypeSwitcherExposer* keyboardSwitcher MEMBER keyboardSwitcher REQUIRED)
  Q_PROPERTY(quillory::LangeTypeSwitcherExposer* languageSwitcher MEMBER languageSwitcher REQUIRED)
  Q_PROPERTY(quillory::TextWidget* stopPubPrice MEMBER stopPubPrice REQUIRED)
  Q_PROPERTY(quillory::LocalizationReference* versionText MEMBER versionText REQUIRED)

 public:
  // Has to run before Open, since it makes the token and the channel that LifeTask uses.
  Task<> PrepareOpen(ViewEntityId from, CancellationToken cancellationToken) override;
  // Completes once the view is open; the input loop it starts goes on after that.
  Task<> Open(ViewEntityId from, CancellationToken cancellationToken) override;
  Task<> Close(ViewEntityId to, CancellationToken cancellationToken) override;

 private:
  // Names what happened and carries no data: a chosen layout or language travels in the two
  // last-selected fields.
  enum class Action {
    Back,
    // The back key folds an open picker before it leaves the screen.
    BackKey,
    Reward,
    StopPub,
    FAQ,
    ContactUs,
    Confidentiality,
    Consent,
    Music,
    Sound,
    Vibration,
    DarkMode,
    Notification,
    KeyboardOpen,
    // A layout was chosen inside the picker, whereas KeyboardOpen is a press on the picker's own
    // button. The two language actions differ in the same way.
    KeyboardTypeSwitch,
    LangueOpen,
    LanguageTypeSwitch,
  };

  // profile_menu.cpp
  void Init();
  void SetupActionChannel();
  // Returns after Back, or when the channel yields no action.
  Task<> LifeTask(CancellationToken token);
  Task<> HandleAction(Action action, CancellationToken token);
  // Null when no picker is open.
  SwitcherExposer* OpenPicker() const;
  // Run while the screen is prepared and again after an attempt to buy.
  void UpdateStopAdsButton();
  void HandleBuyStopAds();

  // profile_menu_settings.cpp
  void InitToggles();
  void InitSwitchers();
  // May wait for the system's answer, so it is spawned and sets the toggle when it is done.
  Task<> RefreshNotificationToggle();
  Task<> HandleNotificationButtonClicked(CancellationToken token);
  // Completes when a layout is pressed and leaves it in lastKeyboardTypeSelected for the handler.
  Task<> WaitForKeyboardSwitch(CancellationToken token);
  Task<> HandleKeyboardTypeSwitch(CancellationToken token);
  Task<> WaitForLanguageSwitch(CancellationToken token);
  // Takes the code by value, so that a later change to lastLanguageCodeSelected cannot alter it
  // while the popup is open.
  Task<> HandleLanguageTypeSwitch(std::string code, CancellationToken token);

  // The widgets are null only until QML has bound them through the properties above.
  Button* backButton = nullptr;
  Button* reward = nullptr;
  Button* stopPub = nullptr;
  Button* faq = nullptr;
  Button* contactUs = nullptr;
  Button* confidentiality = nullptr;
  Button* consent = nullptr;
  ToggleButton* musicButton = nullptr;
  ToggleButton* soundButton = nullptr;
  ToggleButton* vibrationButton = nullptr;
  ToggleButton* darckModeButton = nullptr;
  ToggleButton* notificationButton = nullptr;
  KeyboardTypeSwitcherExposer* keyboardSwitcher = nullptr;
  LangeTypeSwitcherExposer* languageSwitcher = nullptr;
  TextWidget* stopPubPrice = nullptr;
  LocalizationReference* versionText = nullptr;

  // Starts as the stored layout, then holds the last one pressed.
  KeyboardType lastKeyboardTypeSelected{};
  // Empty until a language is pressed.
  std::string lastLanguageCodeSelected;
  // Replaced by PrepareOpen and cancelled by Close.
  CancellationSource lifeTimeTokenSource;
  // Empty until PrepareOpen, because a channel cannot be made without the lifetime token.
  std::optional<WhenAnyChannel<Action>> actionChannel;
};

}  // namespace quillory
