/*
 * Runs the settings screen from opening to closing. PrepareOpen makes the lifetime token, fills
 * the widgets and sets up the action channel; Open then starts LifeTask, which takes one action at
 * a time from the channel and gives it to HandleAction. Button clicks, the back key and picker
 * choices all arrive through that channel. Close cancels the token that the channel and the loop
 * share.
 */
#include "settings/profile/profile_menu.h"

#include "ads/ads_manager.h"
#include "common/localisation_pref_service.h"
#include "common/monitoring_helper.h"
#include "economy/entitlements/stop_ads_service.h"
#include "economy/shop/shop_service.h"
#include "feedback/external_links.h"
#include "feedback/music_manager.h"
#include "feedback/sfx_manager.h"
#include "feedback/vibration_service.h"
#include "leagues/popups/rewards/reward_presentation_popup.h"
#include "navigation/navigation_manager.h"
#include "platform/core/device.h"
#include "platform/tasks/carry_on.h"
#include "play/keyboard/keyboard_type.h"
#include "ui/dark_mode_manager.h"
#include "ui/native_back_button_helper.h"

namespace quillory {
namespace {

// Asks about the Infinite kind alone, so a removal of ads for a limited time leaves the buy button
// in view.
bool AreAdsRemovedForGood() { return StopAdsService::IsStopAdsActive(StopAdsService::StopAdsType::Infinite); }

// Both callers want exactly one product; with any other count no price is written and nothing is
// bought.
std::vector<ShopProduct> StopAdsProducts() { return ShopService::Instance().GetProductsOfType(ShopItemType::StopAds); }

void HandleConsentButtonClicked() {
  AdsManager& ads = AdsManager::Instance();
  // The button was shown or hidden when the screen was prepared; the answer may have changed
  // since, so it is asked again.
  if (!ads.IsConsentFormApplicable()) return Log::Error("Consent button clicked but consent form is not applicable.");
  ads.UpdateConsent();
}

}  // namespace

Task<> ProfileMenu::PrepareOpen(ViewEntityId from, CancellationToken cancellationToken) {
  // Made from the caller's token and that of the object's own tasks. It has to come before Init,
  // which hands the new token to the channel.
  lifeTimeTokenSource = CancellationSource(cancellationToken, tasks.Token());
  // The widgets are filled before the base class prepares the view, so the screen comes in with
  // current values.
  Init();
  co_await ViewExposer::PrepareOpen(from, cancellationToken);
}

Task<> ProfileMenu::Open(ViewEntityId from, CancellationToken cancellationToken) {
  co_await ViewExposer::Open(from, cancellationToken);
  MonitoringHelper::AddBreadcrumb("[Profile] - Opened");
  // Spawned and not awaited: Open has to complete for navigation to go on, while the loop runs
  // until the player leaves.
  tasks.Spawn(LifeTask(lifeTimeTokenSource.Token()));
}

Task<> ProfileMenu::Close(ViewEntityId to, CancellationToken cancellationToken) {
  co_await ViewExposer::Close(to, cancellationToken);
  MonitoringHelper::AddBreadcrumb("[Profile] - Closed :");
  // Comes last, once the view has closed. After a Back the loop has already ended, but the channel
  // was made with this token too, and a close that came from elsewhere finds the loop still
  // waiting.
  lifeTimeTokenSource.Cancel();
}

void ProfileMenu::Init() {
  versionText->SetValue(Device::Instance().applicationVersion);
  SetupActionChannel();
  consent->setVisible(AdsManager::Instance().IsConsentFormApplicable());
  UpdateStopAdsButton();
  InitToggles();
  InitSwitchers();
}

void ProfileMenu::SetupActionChannel() {
  // Replaces any earlier channel with one tied to the present lifetime token.
  auto& channel = actionChannel.emplace(lifeTimeTokenSource.Token());
  channel.RegisterClicks(backButton, Action::Back);
  // Register takes a function that starts a wait from a token, so bind_front supplies the rest.
  // The key has an action of its own because its meaning is settled only when it is handled.
  channel.Register(std::bind_front(NativeBackButtonHelper::OnClickAsync, this), Action::BackKey);
  channel.RegisterClicks(reward, Action::Reward);
  channel.RegisterClicks(stopPub, Action::StopPub);
  channel.RegisterClicks(faq, Action::FAQ);
  channel.RegisterClicks(contactUs, Action::ContactUs);
  channel.RegisterClicks(confidentiality, Action::Confidentiality);
  channel.RegisterClicks(consent, Action::Consent);
  channel.RegisterClicks(musicButton, Action::Music);
  channel.RegisterClicks(soundButton, Action::Sound);
  channel.RegisterClicks(vibrationButton, Action::Vibration);
  channel.RegisterClicks(darckModeButton, Action::DarkMode);
  channel.RegisterClicks(notificationButton, Action::Notification);
  channel.RegisterClicks(keyboardSwitcher, Action::KeyboardOpen);
  // The channel reports an action without data, so this wait stores the chosen layout in a field
  // before it completes. The language wait below does the same.
  channel.Register(std::bind_front(&ProfileMenu::WaitForKeyboardSwitch, this), Action::KeyboardTypeSwitch);
  channel.RegisterClicks(languageSwitcher, Action::LangueOpen);
  channel.Register(std::bind_front(&ProfileMenu::WaitForLanguageSwitch, this), Action::LanguageTypeSwitch);
}

// Whatever is tapped while an action is being handled is dropped; what the player did as the screen came in is not.
Task<> ProfileMenu::LifeTask(CancellationToken token) {
  // Navigation takes a way back once the way in has wholly ended, which is after this frame.
  co_await NextFrame(token);
  // The exchange below passes on the old value and leaves true behind: the first wait gets false
  // and keeps early presses, the second and later ones get true and discard what came in during
  // the last action.
  bool flush = false;
  for (;;) {
    std::optional<Action> action = co_await actionChannel.value().WaitForChannel(std::exchange(flush, true), token);
    // No action means that the wait ended without one, so there is nothing to play or handle.
    if (!action) co_return;
    SFXManager::Instance().Play(Sound::BasicButtonClick);
    // With a picker open the key stays BackKey and folds it; with none it becomes Back and leaves
    // the screen. HandleAction relies on this, as it uses the open picker without a null test.
    if (action == Action::BackKey) action = OpenPicker() ? Action::BackKey : Action::Back;
    co_await CarryOnAfter(HandleAction(*action, token), token);
    // Leaving ends the loop, so no second Back can be taken from this screen. A key press that
    // folded a picker goes round again.
    if (action == Action::Back) co_return;
  }
}

Task<> ProfileMenu::HandleAction(Action action, CancellationToken token) {
  switch (action) {
    case Action::Back:
      co_return NavigationManager::Instance().Back();
    case Action::BackKey:
      co_return co_await OpenPicker()->SwitchState(token);
    case Action::Reward:
      co_return co_await RewardPresentationPopup::ShowPopup(token);
    case Action::StopPub:
      co_return HandleBuyStopAds();
    case Action::FAQ:
      co_return FaqService::Instance().OpenFAQ();
    case Action::ContactUs:
      co_return ContactUsService::SendContactEmail();
    case Action::Confidentiality:
      co_return PrivacyPolicyService::OpenPrivacyPolicy();
    case Action::Consent:
      co_return HandleConsentButtonClicked();
    case Action::Music:
      // The service is switched first, then the button. Toggle flips what the button shows without
      // asking the service, so the two must start out equal, which InitToggles sees to.
      MusicManager::Instance().ToggleSoundEnabled();
      co_return musicButton->Toggle();
    case Action::Sound:
      SFXManager::Instance().ToggleSoundEnabled();
      co_return soundButton->Toggle();
    case Action::Vibration:
      VibrationService::ToggleVibration();
      co_return vibrationButton->Toggle();
    case Action::DarkMode:
      DarkModeManager::Instance().ToggleDarkMode();
      co_return darckModeButton->Toggle();
    case Action::Notification:
      co_return co_await HandleNotificationButtonClicked(token);
    case Action::KeyboardOpen:
      // Marks the stored layout again before the picker moves, whatever it showed last.
      keyboardSwitcher->SetActiveKeyboard(KeyboardTypeService::GetKeyboardType());
      co_return co_await keyboardSwitcher->SwitchState(token);
    case Action::KeyboardTypeSwitch:
      co_return co_await HandleKeyboardTypeSwitch(token);
    case Action::LangueOpen:
      languageSwitcher->SetActiveLanguage(LocalisationPrefService::GetCurrentPrefLanguageCode());
      co_return co_await languageSwitcher->SwitchState(token);
    case Action::LanguageTypeSwitch:
      co_return co_await HandleLanguageTypeSwitch(lastLanguageCodeSelected, token);
  }
}

// Null when both are folded. Opening one picker does not fold the other, so both can be open; the
// keyboard one is then found first, and it takes two presses of the back key to fold them.
SwitcherExposer* ProfileMenu::OpenPicker() const {
  // The casts give both entries one type, without which the braced list could not be deduced.
  for (SwitcherExposer* picker :
       {static_cast<SwitcherExposer*>(keyboardSwitcher), static_cast<SwitcherExposer*>(languageSwitcher)})
    if (picker->IsOpen()) return picker;
  return nullptr;
}

void ProfileMenu::UpdateStopAdsButton() {
  stopPub->setVisible(!AreAdsRemovedForGood());
  // With no single product the price text is left as it was.
  if (const auto products = StopAdsProducts(); products.size() == 1)
    stopPubPrice->SetText(ShopService::Instance().GetPriceText(products.front().productId).value_or(""));
}

// A purchase that fails leaves the button where it is.
void ProfileMenu::HandleBuyStopAds() {
  if (AreAdsRemovedForGood()) return Log::Exception("Try to buy Stop ads when already active");
  const std::vector<ShopProduct> products = StopAdsProducts();
  // With none there is nothing to buy, and with two there is no telling which is meant.
  if (products.size() != 1) return Log::Error("Stop ads count miss match : {}", products.size());
  // The result is not needed, because the update below asks the service again and hides the button
  // only if ads are now gone for good.
  std::ignore = ShopService::Instance().BuyProduct(products.front().productId);
  UpdateStopAdsButton();
}

}  // namespace quillory
