/*
 * Drives the keys' entrance, their letters and the hint display through state that QML follows by
 * notify signals. A key is Reset, then Appear plays it in, and it refuses presses until
 * SetKeyboardIn is called. The hint button's amount and waiting flag are set together in Show.
 */
#include "play/keyboard/keys.h"

#include "ads/ads_service.h"
#include "platform/tasks/frame_loop.h"

namespace quillory {
namespace {

constexpr int WiggleCycleCount = 2;
constexpr Seconds DelayAfterWiggle = 0.15s;
constexpr Seconds DelayBetweenBursts = 8s;

}  // namespace

void KeyboardKey::Reset() {
  keyboardIn = false;
  appearAnimation->Sample(0s);
}

Task<> KeyboardKey::Appear(int afterFixedSteps, CancellationToken token) {
  co_await DelayFrames(afterFixedSteps, token, FramePoint::FixedUpdate);
  co_await appearAnimation->PlayAsync(token);
}

void KeyboardLetter::SetLetter(char16_t value) {
  letter = value;
  emit letterChanged();
}

Task<> HintButton::UpdateVisualState(int amount, CancellationToken token) {
  Show(amount, amount == 0 && !AdsService::Instance().IsRewardedAdReady());
  if (!adsNotAvailable) co_return;
  co_await AdsService::Instance().WaitForAdsAvailable(1s, token);
  // Uses tokenAmount, not amount: the count may have changed during the wait.
  Show(tokenAmount, false);
}

// The new amount shows at once: a hint spent during the animation must not be overwritten at its end.
Task<> HintButton::IncreaseHintTokenAnimation(int amount, CancellationToken token) {
  Show(amount, false);
  return incrementAnimation->PlayAsync(std::move(token));
}

Task<> HintButton::Wiggle(CancellationToken token) {
  for (;;) {
    for (int cycle = 0; cycle < WiggleCycleCount; ++cycle) {
      co_await wiggleAnimation->PlayAsync(token);
      co_await Delay(DelayAfterWiggle, token);
    }
    // The last wiggle has already waited 0.15 s, so bursts lie 8.15 s apart.
    co_await Delay(DelayBetweenBursts, token);
  }
}

void HintButton::Show(int amount, bool waitingForAds) {
  tokenAmount = amount;
  adsNotAvailable = waitingForAds;
  // Both fields are set before their shared signal, so listeners read a matching pair.
  emit visualStateChanged();
}

}  // namespace quillory
