/*
 * Builds the member lists for the debug panel's sections on experiments, ads, gameplay,
 * notifications, rewarded views and user info. A Members call only pairs labels with getters,
 * setters and actions; the services are reached when those run, so a row shows the value of that
 * moment and not of the moment the list was built. The notification section alone has data of its
 * own, which its rows and its action use in place.
 */
#include "settings/debug/options/general_options.h"

#include "ads/ads_manager.h"
#include "ads/ads_service.h"
#include "analytics/experiment_helper.h"
#include "common/preference_service.h"
#include "common/user_info_service.h"
#include "economy/wallet/hint_currency_service.h"
#include "feedback/notifications/notification_service.h"
#include "play/gameplay/gameplay_debug_hooks.h"
#include "play/model/grid_provider.h"
#include "play/model/progress/in_game_save.h"

namespace quillory {
namespace {

using namespace DebugBinding;

// Handed over as the delay of the test notification, which leaves 15 seconds to put the game in
// the background.
constexpr TimeSpan TestNotificationDelay = 15s;

// Steps to the next group in value order and wraps round at the end. upper_bound needs the values
// in ascending order and finds the first one greater than the current group, so gaps do no harm:
// with 0, 1 and 3, a current 1 gives 3, and 3 finds the end and gives 0.
void SwitchGroup() {
  const auto groups = EnumValues<ExperimentHelper::ExperimentGroup>();
  const auto next = std::ranges::upper_bound(groups, ExperimentHelper::GetGroup());
  ExperimentHelper::SetGroup(next == groups.end() ? groups.front() : *next);
}

// The grid is asked for only after HasGrid, since the panel can be opened with no game in play.
std::string Difficulty() {
  const GridProvider& provider = GridProvider::Instance();
  return provider.HasGrid() ? EnumName(provider.Grid().DifficultyType()) : "";
}

// Not as a transaction: the difference between two balances may not fit in one.
void SetHintToken(int amount) {
  HintCurrencyService& wallet = HintCurrencyService::Instance();
  // Setting the amount the wallet already holds does nothing, so entering 5 over 5 causes no
  // currency update.
  if (amount != wallet.TokenAmount()) wallet.SetTokenAmount(amount, CurrencyUpdateReason::DebugPanel);
}

}  // namespace

DebugMembers DebugAbTestOptions::Members() {
  using namespace ExperimentHelper;
  // The flag is read inside the lambda, so the action passes it on as it stands at the press and
  // not as it stood when the list was built.
  return {Value("AbTest Experiment Name", GetExperimentName),
          Value("AbTest Experiment Group", GetGroup),
          Edit("User first Experiment", IsUserFirstExperiment, SetUserFirstExperiment),
          Action("Set Experiment and Group", [] { SetCurrentUserExperiment(IsUserFirstExperiment()); }),
          Action("Switch Group", SwitchGroup),
          Action("Reset AbTest", ClearExperiment),
          Action("Log ExperimentNames", LogAllPossibleExperimentNames)};
}

DebugMembers DebugAdsOptions::Members() {
  // True is the forced state, in which ads count as not available. The lambdas are needed because
  // these are member functions, and they fetch the service anew at each use.
  return {Edit(
              "ADS Availability", [] { return AdsService::Instance().DebugForceAdsNotAvailable(); },
              [](bool value) { AdsService::Instance().SetDebugForceAdsNotAvailable(value); }),
          Action("Reset Interstitial Cooldown", [] { AdsManager::Instance().ResetInterstitialCooldown(); }),
          Action("Show Ad Report", [] { AdsManager::Instance().ShowAdReport(); })};
}

DebugMembers DebugGameplayOptions::Members() {
  using namespace GameplayDebugOptions;
  // This only raises a flag for the gameplay code; the grid is not completed within the call.
  return {Action("Complete Grid", [] { GameplaySkip::Instance().skip = true; }),
          Edit("ShowWordDefinition", IsDefinitionHelperActive, SetDefinitionHelperActive),
          Value("Difficulty", Difficulty), Action("DeleteSave", InGameSaveService::Delete)};
}

DebugMembers DebugNotificationOptions::Members() {
  // Captures this, so the title and message are read at the press and later edits are sent too.
  // The section must therefore outlive the members it returned.
  const auto schedule = [this] {
    NotificationService::Instance().ScheduleNotification(notificationTitle, notificationMessage, TestNotificationDelay);
  };
  // While the popup flag is false, the profile screen shows its notification toggle as undecided
  // the next time it opens.
  return {
      Field("Notification Title", notificationTitle), Field("Notification Message", notificationMessage),
      Action("Send Message", schedule),
      Edit("Notification popup Already shown", UserInfoService::NotificationPopupAlreadyShown,
           UserInfoService::SetNotificationPopupAlreadyShown),
      Edit("Notification preference", PreferenceService::NotificationActive, PreferenceService::SetNotificationActive)};
}

DebugMembers DebugRewardableOptions::Members() {
  return {Value("RewardableSeen", UserInfoService::GetRewardedSeenCount),
          Action("IncrementRewardableSeen", UserInfoService::NewRewardedSeen)};
}

DebugMembers DebugUserInfoOptions::Members() {
  using namespace UserInfoService;
  // The three flags are bound straight to the service; the token goes through SetHintToken, which
  // drops a write that changes nothing.
  return {Edit("Consumable already purchased", PlayerPurchasedConsumable, SetPlayerPurchasedConsumable),
          Edit("Player already zoomed", PlayerAlreadyZoomed, SetPlayerAlreadyZoomed),
          Edit("Notification Popup already shown", NotificationPopupAlreadyShown, SetNotificationPopupAlreadyShown),
          Edit("Hint Token", [] { return HintCurrencyService::Instance().TokenAmount(); }, SetHintToken)};
}

}  // namespace quillory
