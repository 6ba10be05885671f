/*
 * Puts the game's own conditions in front of AdsManager, which does the showing and the waiting.
 * Interstitials are refused here by removal of advertisements and by level; rewarded shows pass
 * straight through with a placement name made from their reason.
 */
#include "ads/ads_service.h"

#include "ads/ads_manager.h"
#include "common/config_value_service.h"
#include "economy/entitlements/stop_ads_service.h"
#include "platform/core/enum_name.h"
#include "platform/core/log.h"
#include "platform/tasks/frame_loop.h"
#include "play/model/progress/level_progression.h"

namespace quillory {

std::string AddRewardedReasonTagHelper::PlacementTagString(RewardedAdReason reason) {
  switch (reason) {
    case RewardedAdReason::InGame:
      return "InGame";
    case RewardedAdReason::EndGame_DoubleStar:
      return "EndGame_DoubleStar";
    case RewardedAdReason::Shop:
      return "Shop";
    case RewardedAdReason::Unknown:
      Log::Exception("Shouldn't tag user action Unknown");
      return "Unknown";
  }
  // Reached only by a value outside the enumeration, since each enumerator returns above.
  Log::Exception("Unknown update reason:{}Fallback to enum name.", EnumName(reason));
  return EnumName(reason);
}

bool AdsService::IsRewardedAdReady() const { return AdsManager::Instance().IsRewardedAdAvailable(); }

Task<> AdsService::WaitForAdsAvailable(Seconds interval, CancellationToken token) const {
  // With an advertisement ready at once the loop never looks at the token, so a cancelled caller
  // is turned away here.
  token.ThrowIfCancellationRequested();
  while (!IsRewardedAdReady()) co_await Delay(interval, token);
}

Task<bool> AdsService::ShowRewarded(RewardedAdReason reason, CancellationToken token) {
  return AdsManager::Instance().ShowRewardedAdAsync(AddRewardedReasonTagHelper::PlacementTagString(reason), token);
}

bool AdsService::ShowInterstitialIfCan(InterstitialDisplayedScreen screen) {
  if (StopAdsService::IsStopAdsActive(StopAdsService::StopAdsType::Any)) return false;
  // Both refusals come before the manager is asked, so they are not reported as missed
  // opportunities. The level index equal to the minimum is already allowed.
  if (LevelProgressionService::GetCurrentLevelIndex() < ConfigValueService::MinLevelIndexToShowInterstitial)
    return false;
  // The enumerator's name becomes the placement, so renaming it changes what is reported.
  return AdsManager::Instance().ShowInterstitialAd(EnumName(screen));
}

void AdsService::ShowConsentDialog() { AdsManager::Instance().UpdateConsent(); }

void AdsService::SetDebugForceAdsNotAvailable(bool) {
  Log::Exception("Trying to set DebugForceAdsNotAvailable in PROD");
}

}  // namespace quillory
