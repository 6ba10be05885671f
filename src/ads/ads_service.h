#pragma once

#include <string>

#include "platform/core/clock.h"
#include "platform/tasks/task.h"

namespace quillory {

enum class RewardedAdReason { InGame, EndGame_DoubleStar, Shop, Unknown };

namespace AddRewardedReasonTagHelper {

// The placement under which the SDK reports the show.
std::string PlacementTagString(RewardedAdReason reason);

}  // namespace AddRewardedReasonTagHelper

// Advertising as screens and popups see it.
class AdsService {
 public:
  enum class InterstitialDisplayedScreen { EndGame };

  static AdsService& Instance();

  bool IsRewardedAdReady() const;
  // Completes when a rewarded advertisement is ready, looking once per interval of game time.
  Task<> WaitForAdsAvailable(Seconds interval, CancellationToken token) const;
  // Completes when the advertisement has closed. True when it was watched: the caller then grants its own reward.
  Task<bool> ShowRewarded(RewardedAdReason reason, CancellationToken token);

  // True when an interstitial was started; it does not wait for it to close.
  bool ShowInterstitialIfCan(InterstitialDisplayedScreen screen);

  void ShowConsentDialog();

  // A switch of the debug panel that the released game does not honour.
  bool DebugForceAdsNotAvailable() const { return false; }
  void SetDebugForceAdsNotAvailable(bool value);
};

}  // namespace quillory
