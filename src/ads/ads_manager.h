#pragma once

#include <optional>
#include <string>

#include "ads/mediation/ad_mediation_config.h"

namespace quillory {

// The one advertising component of the process: it starts the SDK, keeps advertisements loaded, decides when the
// banner shows and how often interstitials may, and reports to analytics. Screens go through `AdsService`.
class AdsManager : ProcessService {
 public:
  static AdsManager& Instance() { return Process::Current().Get<AdsManager>(); }

  // Starts the SDK in the background. Every start of the scene calls it, and only the first call counts.
  void InitAsync();
  void SetAdid(const std::string& attributionId);

  // While advertisements are removed, a request to show the banner is ignored.
  void ShowBanner(bool visible);
  bool IsBannerVisible() const { return showBanner; }
  // The banner steps aside while the debug panel is open.
  void OnDebugPanelVisibilityChanged(bool panelVisible);

  // True when a display was requested.
  bool ShowInterstitialAd(const std::string& placement);
  void ResetInterstitialCooldown() { lastTimeInterstitialDisplayed.reset(); }

  bool IsRewardedAdAvailable() const { return isInit && wrapper.IsRewardedReady(); }
  // True when the reward was paid.
  Task<bool> ShowRewardedAdAsync(std::string placement, CancellationToken token);
  const std::string& LastRewardReceivedNetwork() const { return lastRewardReceivedNetwork; }

  bool IsConsentFormApplicable() const { return wrapper.IsConsentFormApplicable().value_or(false); }
  void UpdateConsent() { wrapper.UpdateConsent(); }
  void ShowAdReport() { wrapper.ShowSdkReport(); }

 private:
  Task<> StartSdk();
  void InitCallbacks();
  void Listen(AdFormat format, AdEventType type, std::function<void(const AdEvent&)> handler);
  void ReportToAnalytics();
  void KeepLoaded(AdFormat format, int& retryAttempt);
  void SDKInitialized();
  Task<> LoadAfter(Seconds delay, AdFormat format);

  Task<> BannerOnTimeLimitedStopAdsDisabled(CancellationToken token);
  bool HadInterstitialWithin(Seconds time) const;
  void PushInterstitialAfterRewarded();
  Task<> RewardedSuccessAsync();

  AdMediationConfig wrapper;
  bool initRequested = false;
  bool isInit = false;
  bool showBanner = true;
  bool showBannerAfterDebugPanel = false;
  std::optional<DateTime> lastTimeInterstitialDisplayed;
  int interstitialRetryAttempt = 0;
  int rewardedRetryAttempt = 0;
  bool rewardedPaid = false;
  bool rewardedClosed = false;
  std::string lastRewardReceivedNetwork;
};

}  // namespace quillory
