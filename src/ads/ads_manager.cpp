/*
 * Runs advertising from the start of the SDK to the result of each show. Start-up subscribes
 * handlers to the wrapper's events and initialises the SDK last; after that the events keep the
 * full-screen formats loaded, since a failed load, a failed display and a closed advertisement
 * each schedule another load. A rewarded show is split between a waiting coroutine and the event
 * handlers, which meet in two shared flags, so the code counts on one such show at a time. The
 * date of the last interstitial carries the cooldown, and a rewarded show can move it.
 */
#include "ads/ads_manager.h"

#include <algorithm>

#include "analytics/analytics_manager.h"
#include "common/config_value_service.h"
#include "common/user_info_service.h"
#include "economy/entitlements/stop_ads_service.h"
#include "platform/core/log.h"
#include "platform/tasks/frame_loop.h"

namespace quillory {
namespace {

using StopAdsService::IsStopAdsActive;
using StopAdsService::StopAdsType;

constexpr Seconds InterstitialCooldown{ConfigValueService::InterstitialCooldown};
constexpr Seconds CooldownAfterRewarded{ConfigValueService::MinInterstitialCooldownAfterRewarded};
constexpr auto StartDelay = 1s;
constexpr auto ReloadDelay = 1s;
// The reward may be reported a moment after the advertisement is hidden.
constexpr auto RewardGrace = 500ms;
constexpr int HighestRetryExponent = 6;

}  // namespace

void AdsManager::InitAsync() {
  if (!std::exchange(initRequested, true)) tasks.Spawn(StartSdk());
}

Task<> AdsManager::StartSdk() {
  // The banner's space is settled behind the splash, so that the first screen does not move when the banner comes.
  const auto keepBannerSpace = [this] { wrapper.KeepBannerSpace(showBanner && !IsStopAdsActive(StopAdsType::Any)); };
  Task<> startDelay = DelayRealTime(StartDelay);
  keepBannerSpace();
  wrapper.SetDeviceCategoryTarget(co_await DeviceCapability::GetDeviceCategory());
  // Asked again because the answer may have changed during the wait: the wrapper now has the
  // device category, and showBanner and the removal of advertisements are read afresh.
  keepBannerSpace();
  co_await startDelay;

  // The handlers have to be in place before InitializeAds, or events raised while the SDK starts
  // would be missed.
  InitCallbacks();
  AnalyticsManager& analytics = AnalyticsManager::Instance();
  SetAdid(analytics.Adid());
  tasks.Keep(analytics.onAdidKnown.Subscribe([this](const std::string& adid) { SetAdid(adid); }));
  wrapper.InitializeAds(wrapper.DeviceCategoryTarget());
  isInit = true;
}

void AdsManager::SetAdid(const std::string& attributionId) { wrapper.SetIds(UserInfoService::GetUid(), attributionId); }

void AdsManager::InitCallbacks() {
  using enum AdFormat;
  using enum AdEventType;
  tasks.Keep(wrapper.events.onSdkInitialized.Subscribe([this] { SDKInitialized(); }));
  KeepLoaded(Interstitial, interstitialRetryAttempt);
  Listen(Interstitial, Displayed, [this](auto&) { lastTimeInterstitialDisplayed = Calendar::Now(); });
  Listen(Interstitial, Hidden, [this](auto&) { tasks.Spawn(LoadAfter(ReloadDelay, Interstitial)); });
  KeepLoaded(Rewarded, rewardedRetryAttempt);
  // Ends the wait in ShowRewardedAdAsync when nothing could be displayed; otherwise only Hidden
  // would end it.
  Listen(Rewarded, DisplayFailed, [this](auto&) { rewardedClosed = true; });
  Listen(Rewarded, Hidden, [this](auto&) { tasks.Spawn(RewardedSuccessAsync()); });
  Listen(Rewarded, RewardReceived, [this](const AdEvent& event) {
    lastRewardReceivedNetwork = event.info.networkName;
    rewardedPaid = true;
  });
  ReportToAnalytics();
}

void AdsManager::Listen(AdFormat format, AdEventType type, std::function<void(const AdEvent&)> handler) {
  tasks.Keep(wrapper.events.On(format, type).Subscribe(std::move(handler)));
}

void AdsManager::ReportToAnalytics() {
  using enum AdFormat;
  using enum AdEventType;
  AnalyticsManager& analytics = AnalyticsManager::Instance();
  // Every load of the banner, each refresh included, counts as a display.
  Listen(Banner, Loaded, [&](const AdEvent& event) { analytics.BannerAdDisplayed(event.info); });
  Listen(Interstitial, Displayed, [&](const AdEvent& event) { analytics.InterstitialAdDisplayed(event.info); });
  Listen(Rewarded, Displayed, [&](const AdEvent& event) { analytics.RewardedAdDisplayed(event.info); });
  for (const auto& [format, name] :
       {std::pair{Banner, "banner"}, {Interstitial, "interstitial"}, {Rewarded, "rewarded"}})
    Listen(format, RevenuePaid,
           [&analytics, name](const AdEvent& event) { analytics.AdRevenue(event.adUnit, event.info, name); });
}

// Failed loads are tried again for ever, after 1, 2, 4... 64 seconds.
void AdsManager::KeepLoaded(AdFormat format, int& retryAttempt) {
  Listen(format, AdEventType::Loaded, [&retryAttempt](auto&) { retryAttempt = 0; });
  Listen(format, AdEventType::LoadFailed, [this, format, &retryAttempt](auto&) {
    // The counter is read before it is raised: the first failure waits 1 << 0 = 1 second, the
    // seventh 1 << 6 = 64, and later ones stay at 64. A successful load sets it back to 0.
    tasks.Spawn(LoadAfter(Seconds(1 << std::min(retryAttempt++, HighestRetryExponent)), format));
  });
  Listen(format, AdEventType::DisplayFailed, [this, format](auto&) { tasks.Spawn(LoadAfter(ReloadDelay, format)); });
}

void AdsManager::SDKInitialized() {
  wrapper.LoadBanner(BannerPosition::BottomCenter, BannerFormat::None);
  // A request made before isInit was set has only been noted in showBanner, so it is carried out
  // here. Going through ShowBanner checks once more whether advertisements are removed.
  if (showBanner) ShowBanner(true);
  tasks.Spawn(BannerOnTimeLimitedStopAdsDisabled(tasks.Token()));
  wrapper.LoadInterstitial();
  wrapper.LoadRewarded();
}

Task<> AdsManager::LoadAfter(Seconds delay, AdFormat format) {
  co_await Delay(delay);
  // Every format but Rewarded ends up as an interstitial, so only these two may be passed.
  format == AdFormat::Rewarded ? wrapper.LoadRewarded() : wrapper.LoadInterstitial();
}

void AdsManager::ShowBanner(bool visible) {
  // Only showing is refused; hiding goes through even while advertisements are removed. A refused
  // request leaves showBanner as it was.
  if (visible && IsStopAdsActive(StopAdsType::Any)) return;
  showBanner = visible;
  wrapper.KeepBannerSpace(visible);
  if (!visible) wrapper.HideBanner();
  if (visible && isInit) wrapper.ShowBanner();
}

void AdsManager::OnDebugPanelVisibilityChanged(bool panelVisible) {
  if (panelVisible) {
    showBannerAfterDebugPanel = std::exchange(showBanner, false);
    // Hides the banner directly and not through ShowBanner(false), which would also give up the
    // space kept for it.
    if (showBannerAfterDebugPanel) wrapper.HideBanner();
  } else if (showBannerAfterDebugPanel) {
    ShowBanner(true);
  }
}

// Reading the end date takes too much calendar work to do it in every frame.
Task<> AdsManager::BannerOnTimeLimitedStopAdsDisabled(CancellationToken token) {
  while (true) {
    while (!IsStopAdsActive(StopAdsType::TimeLimited)) co_await Delay(1s, token);
    while (IsStopAdsActive(StopAdsType::TimeLimited)) co_await Delay(1s, token);
    // Reached once a time-limited removal has begun and run out. If another kind of removal is
    // still active, ShowBanner ignores the request.
    ShowBanner(true);
  }
}

bool AdsManager::ShowInterstitialAd(const std::string& placement) {
  // Checked before readiness, so that a call during the cooldown is not reported as a missed
  // opportunity. The cooldown counts from the Displayed event, not from the request to show.
  if (HadInterstitialWithin(InterstitialCooldown)) return false;
  if (!wrapper.IsInterstitialReady()) {
    AnalyticsManager::Instance().InterstitialOpportunityMissed(placement);
    return false;
  }
  wrapper.ShowInterstitial(placement);
  return true;
}

bool AdsManager::HadInterstitialWithin(Seconds time) const {
  return lastTimeInterstitialDisplayed && Calendar::Now() - *lastTimeInterstitialDisplayed < time;
}

Task<bool> AdsManager::ShowRewardedAdAsync(std::string placement, CancellationToken token) {
  if (!wrapper.IsRewardedReady()) {
    Log::Warning("Rewarded ad not ready");
    co_return false;
  }
  // Cleared before the show, since the handlers may set both flags at any time after it and a
  // former show has left its values behind.
  rewardedPaid = rewardedClosed = false;
  wrapper.ShowRewarded(placement);
  // After Hidden the flag comes only when RewardGrace has passed, so a reward reported up to 500
  // ms late still counts in the result.
  co_await WaitUntil([this] { return rewardedClosed; }, token);
  PushInterstitialAfterRewarded();
  AnalyticsManager::Instance().RewardedSeen(UserInfoService::NewRewardedSeen());
  co_return rewardedPaid;
}

// Dates the last interstitial so that the next is allowed a fixed time from now. An older one keeps its date.
void AdsManager::PushInterstitialAfterRewarded() {
  // Take cooldowns of 60 and 30 seconds as an example. An interstitial from 10 seconds ago is
  // redated to 30 seconds ago, so the next may come in 30 seconds, not 50. One from 45 seconds ago
  // keeps its date, and the next may come in 15.
  if (lastTimeInterstitialDisplayed && !HadInterstitialWithin(CooldownAfterRewarded)) return;
  lastTimeInterstitialDisplayed =
      Calendar::Now() - std::chrono::round<TimeSpan>(InterstitialCooldown - CooldownAfterRewarded);
}

Task<> AdsManager::RewardedSuccessAsync() {
  co_await Delay(RewardGrace);
  rewardedClosed = true;
  // The grace has used up part of the reload delay, so the load still starts 1 second after the
  // advertisement was hidden.
  co_await LoadAfter(ReloadDelay - RewardGrace, AdFormat::Rewarded);
}

}  // namespace quillory
