#pragma once

#include <map>
#include <set>

#include "platform/sdk/ad_mediation.h"
#include "standins/ads/ad_sdk_stand_in.h"
#include "standins/ads/placeholder_banner.h"

namespace quillory {

// The mediation SDK of a machine without advertising networks: it draws plainly labelled placeholders, earns nothing
// and sends nothing anywhere. Its delays are in real time, since its own screens hold game time.
class MediationStandIn final : public IAdMediation, public AdSdkStandIn {
 public:
  static constexpr auto NetworkName = "Placeholder";
  static constexpr auto ConsentKey = "standin.ads.consent";

  struct Script {
    Seconds initializationTime{0.1};
    Seconds loadTime{0.2};
    Seconds bannerRefreshTime{60};
    // The formats whose loads, and whose shows, fail.
    std::set<AdFormat> noFill;
    std::set<AdFormat> failingShows;
    double revenue = 0;
    bool rewardsAfterHidden = false;
    // Every player is offered the consent form, wherever they live.
    ConsentGeography geography = ConsentGeography::Gdpr;
    std::optional<std::string> consentError;
    bool coversVendors = true;
    bool tablet = false;
  };

  struct ShowRequest {
    std::string placement;
    std::string customData;
  };

  // What it knows of one ad unit.
  struct Unit {
    bool prepared = false;
    bool ready = false;
    // When each load was asked for, in real time.
    std::vector<Seconds> loads;
    std::vector<ShowRequest> shows;
    std::map<std::string, std::string> extraParameters;
    std::map<std::string, std::string> localExtraParameters;
  };

  void Initialize(const std::vector<std::string>& adUnits, Listener newListener) override;
  std::optional<MediationConfiguration> Configuration() const override { return configuration; }
  void SetUserId(const std::string& id) override { userId = id; }
  void SetVerboseLogging(bool value) override { verbose = value; }
  bool IsTablet() const override { return script.tablet; }

  void SetDoNotSell(bool value) override { doNotSell = value; }
  void ShowConsentForm(ConsentHandler done) override { tasks.Spawn(AskForConsent(std::move(done))); }
  std::optional<bool> AdditionalConsentStatus(int vendorId) const override;

  // There is one banner, whatever its ad unit.
  void KeepBannerSpace(bool keep) override { banner.KeepSpace(keep); }
  void CreateBanner(const std::string& adUnit, BannerPosition position) override;
  void SetBannerVisible(const std::string&, bool visible) override { banner.SetVisible(visible); }
  void SetBannerWidth(const std::string&, float width) override { banner.SetWidth(width); }
  void SetBannerPosition(const std::string&, BannerPosition position) override { banner.SetPosition(position); }
  void SetBannerBackgroundColor(const std::string&, QColor color) override { banner.SetBackgroundColor(color); }
  void SetBannerAutoRefresh(const std::string&, bool refresh) override { bannerRefreshes = refresh; }

  void Load(AdFormat format, const std::string& adUnit) override { tasks.Spawn(LoadAd(format, adUnit)); }
  bool IsReady(const std::string& adUnit) const override { return units.contains(adUnit) && units.at(adUnit).ready; }
  void Show(AdFormat format, const std::string& adUnit, const std::string& placement,
            const std::string& customData) override;

  void SetExtraParameter(const std::string& adUnit, const std::string& key, const std::string& value) override;
  void SetLocalExtraParameter(const std::string& adUnit, const std::string& key, const std::string& value) override;

  void ShowMediationDebugger() override;
  void ShowCreativeDebugger() override;

  Script script;
  int initializationCount = 0;
  std::string userId;
  bool doNotSell = false;
  std::map<std::string, Unit> units;

 private:
  Task<> FinishInitializing();
  Task<> LoadAd(AdFormat format, std::string adUnit);
  Task<> RefreshBanner(std::string adUnit);
  AdErrorCode ShowError(AdFormat format, const Unit& unit) const;
  Task<> Display(AdEvent ad);
  Task<> AskForConsent(ConsentHandler done);
  AdEvent Describe(AdFormat format, const std::string& adUnit, const std::string& placement = {}) const;
  void Raise(AdEvent event, AdEventType type);

  Listener listener;
  std::optional<MediationConfiguration> configuration;
  bool verbose = false;
  PlaceholderBanner banner;
  Task<> bannerRefresh;
  bool bannerRefreshes = true;
  // The last advertisement of each format.
  std::map<AdFormat, MediationAdInfo> creatives;
};

}  // namespace quillory
