/*
 * Puts one interface in front of the mediation SDK for banner, interstitial and rewarded ads. The
 * ad unit ids come from settings fixed at construction, while the device category can be changed
 * later; together they decide whether there is a banner at all. Simple banner commands and
 * readiness questions go straight to the SDK, whereas interstitial and rewarded loads both pass
 * through `Load`, which gets the format along with the id. `events` offers the SDK's callbacks to
 * subscribers.
 */
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ads/ceiling/ceiling_data_optimization_delegate.h"
#include "ads/device_capability.h"
#include "ads/mediation/ad_settings.h"
#include "ads/mediation/ad_unit_state.h"
#include "ads/mediation/mediation_events.h"
#include "ads/partners/external_partner_config.h"

namespace quillory {

// Our layer over the mediation SDK: it knows the ad units, leaves out those that the device must not get, and puts
// the partners and the revenue ceiling to work around the SDK's loads.
class AdMediationConfig : ProcessService {
 public:
  static constexpr auto CustomDataSeparator = "_-_";
  static constexpr auto UpdateConsentTimeout = 10s;

  // Without an argument the asset is read here. If it cannot be read, the ids are empty and
  // `HasBanner` is false for every category.
  explicit AdMediationConfig(AdSettings settings = AdSettings::Load());

  // The references point into the const `settings`, so they stay valid and unchanged as long as
  // this object lives.
  const std::string& BannerAdUnit() const { return settings.adUnits.bannerAdUnit; }
  const std::string& InterstitialAdUnit() const { return settings.adUnits.interstitialAdUnit; }
  const std::string& RewardedAdUnit() const { return settings.adUnits.rewardedAdUnit; }

  DeviceCapability::Category DeviceCategoryTarget() const { return deviceCategory; }
  // Only stores the category: `HasBanner` follows it from the next call, but nothing here touches
  // a banner that already exists.
  void SetDeviceCategoryTarget(DeviceCapability::Category category) { deviceCategory = category; }
  bool IsNoBanner() const { return deviceCategory == DeviceCapability::Category::NoBanner; }
  bool IsExcluded() const { return deviceCategory == DeviceCapability::Category::Excluded; }

  // Once per process. Whoever subscribed to `events` before hears of each event first.
  void InitializeAds(DeviceCapability::Category category);
  // The SDK only ever sees digests of the two ids.
  void SetIds(const std::string& userId, const std::string& attributionId);

  // Space is reserved only where a banner can appear: with `keep` true and the category
  // `NoBanner`, the SDK is told false and the layout keeps no empty strip.
  void KeepBannerSpace(bool keep) { sdk.KeepBannerSpace(keep && HasBanner()); }
  void LoadBanner(BannerPosition position, BannerFormat overrideSize);
  void ShowBanner() { sdk.SetBannerVisible(BannerAdUnit(), true); }
  void HideBanner() { sdk.SetBannerVisible(BannerAdUnit(), false); }
  void SetBannerBackgroundColor(QColor color) { sdk.SetBannerBackgroundColor(BannerAdUnit(), color); }
  void UpdateBannerPosition(BannerPosition position) { sdk.SetBannerPosition(BannerAdUnit(), position); }
  void StartBannerAutoRefresh() { sdk.SetBannerAutoRefresh(BannerAdUnit(), true); }
  void StopBannerAutoRefresh() { sdk.SetBannerAutoRefresh(BannerAdUnit(), false); }

  void LoadInterstitial() { Load(AdFormat::Interstitial, InterstitialAdUnit()); }
  void LoadRewarded() { Load(AdFormat::Rewarded, RewardedAdUnit()); }
  // The SDK itself is asked each time; `adUnitStates` only records what happened last.
  bool IsInterstitialReady() const { return sdk.IsReady(InterstitialAdUnit()); }
  bool IsRewardedReady() const { return sdk.IsReady(RewardedAdUnit()); }
  // Both give the fresh id that travels with the show.
  std::string ShowInterstitial(const std::string& placement);
  std::string ShowRewarded(const std::string& placement);

  AdUnitState GetAdUnitState(const std::string& adUnit) const;
  AdUnitState GetInterstitialState() const { return GetAdUnitState(InterstitialAdUnit()); }
  AdUnitState GetRewardedState() const { return GetAdUnitState(RewardedAdUnit()); }

  // Nothing until the SDK is initialised.
  std::optional<bool> IsConsentFormApplicable() const;
  void UpdateConsent();

  void ShowCreativeReport() { sdk.ShowCreativeDebugger(); }
  void ShowSdkReport() { sdk.ShowMediationDebugger(); }

  // A listener made by this member holds its address, so this object must stay in place while the
  // SDK can still call back.
  MediationEvents events;

 private:
  bool HasBanner() const { return !IsNoBanner() && !IsExcluded() && !BannerAdUnit().empty(); }
  std::vector<std::string> PrepareAdUnits();
  void TrackState(AdEventType type, AdUnitStateEnum state);
  void InitializePartners();
  Task<> CreateBannerAfterBid(BannerPosition position, BannerFormat overrideSize);
  void Load(AdFormat format, const std::string& adUnit);
  // The id is taken by value because a coroutine may go on after the caller's string is gone.
  Task<> LoadAfterBid(AdFormat format, std::string adUnit);
  std::string Show(AdFormat format, const std::string& adUnit, const std::string& placement);
  void ShowConsentForm();

  IAdMediation& sdk = IAdMediation::Instance();
  const AdSettings settings;
  // `Other` rules nothing out, so until a category is set only an empty id means no banner.
  DeviceCapability::Category deviceCategory = DeviceCapability::Category::Other;
  std::unique_ptr<ExternalPartnerConfig> externalPartnerConfig;
  std::vector<std::unique_ptr<PostInitExternalPartnerConfig>> postInitExternalPartnerConfigs;
  CeilingDataOptimizationDelegate ceiling;
  std::map<std::string, AdUnitState> adUnitStates;
  std::optional<DateTime> updateConsentLastRequest;
};

}  // namespace quillory
