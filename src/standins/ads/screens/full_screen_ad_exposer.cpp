#include "standins/ads/screens/full_screen_ad_exposer.h"

#include "platform/tasks/frame_loop.h"
#include "platform/tasks/waits.h"

namespace quillory {

Task<bool> FullScreenAdExposer::Play(bool rewarded) {
  const Opened<FullScreenAdExposer> ad("FullScreenAd");
  co_await FirstOf(ad->WaitForClose(), ad->CountDown(rewarded));
  co_return ad->IsRewardEarned();
}

// Second by second, so that minimising the window does not sit through it.
Task<> FullScreenAdExposer::CountDown(bool isRewarded) {
  rewarded = isRewarded;
  duration = rewarded ? RewardedSeconds : InterstitialSeconds;
  for (secondsLeft = duration; secondsLeft > 0; --secondsLeft) {
    emit changed();
    co_await DelayRealTime(1s);
  }
  emit changed();
  if (rewarded) co_await Never({});
}

}  // namespace quillory
