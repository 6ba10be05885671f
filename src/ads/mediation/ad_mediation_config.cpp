/*
 * Stands between the game and the mediation SDK. Initialisation hooks up state tracking, partners
 * and ceilings before the SDK starts, so that they see its first events. A load first lets the
 * bidding partner make its request and only then reaches the SDK; a show records the unit's state
 * and hands over a fresh identifier. The table of unit states is written by loads, shows and SDK
 * events alike, with the latest one winning.
 */
#include "ads/mediation/ad_mediation_config.h"

#include "ads/partners/bid_partner_config.h"
#include "ads/partners/consent_partner_config.h"
#include "platform/core/log.h"
#include "platform/crypto/digest.h"
#include "platform/crypto/random.h"
#include "platform/tasks/frame_loop.h"

namespace quillory {
namespace {

std::string DigestOf(const std::string& id) { return id.empty() ? "" : ToHex(Sha256(id)); }

std::unique_ptr<ExternalPartnerConfig> MakeBiddingPartner(const AdSettings& settings) {
  if (settings.bidPartner) return std::make_unique<BidPartnerConfig>(*settings.bidPartner);
  // Without a bidding partner the base class stands in, so callers can use the pointer without a
  // test for null.
  return std::make_unique<ExternalPartnerConfig>();
}

}  // namespace

// The body and the partner's initialiser read this->settings, because the parameter of the same
// name has been moved from.
AdMediationConfig::AdMediationConfig(AdSettings settings)
    : settings(std::move(settings)), externalPartnerConfig(MakeBiddingPartner(this->settings)) {
  if (this->settings.consentPartner) postInitExternalPartnerConfigs.push_back(std::make_unique<ConsentPartnerConfig>());
}

void AdMediationConfig::InitializeAds(DeviceCapability::Category category) {
  // Set before PrepareAdUnits picks the units to announce to the SDK.
  deviceCategory = category;
  tasks.Keep(events.onSdkInitialized.Subscribe([this] { Log::Guard([this] { InitializePartners(); }); }));
  TrackState(AdEventType::Loaded, AdUnitStateEnum::Ready);
  TrackState(AdEventType::LoadFailed, AdUnitStateEnum::LoadError);
  TrackState(AdEventType::DisplayFailed, AdUnitStateEnum::DisplayError);
  TrackState(AdEventType::Hidden, AdUnitStateEnum::Hidden);
  ceiling.Prepare(events);

  const bool verbose = settings.logLevel == AdLogLevel::Debug;
  if (verbose) Log::Error("Ad logging is on for the SDKs; the wrapper's own log needs a build with a debug-log symbol");
  sdk.SetDoNotSell(settings.doNotSell);
  sdk.SetVerboseLogging(verbose);
  sdk.Initialize(PrepareAdUnits(), events.MakeListener());
}

std::vector<std::string> AdMediationConfig::PrepareAdUnits() {
  std::vector<std::string> adUnits;
  if (HasBanner()) adUnits.push_back(BannerAdUnit());
  for (const std::string& adUnit : {InterstitialAdUnit(), RewardedAdUnit()}) {
    // Load applies the same test, so a unit left out here is not requested later either.
    if (IsExcluded() || adUnit.empty()) continue;
    adUnits.push_back(adUnit);
    adUnitStates[adUnit] = {};
  }
  return adUnits;
}

void AdMediationConfig::TrackState(AdEventType type, AdUnitStateEnum state) {
  for (const AdFormat format : {AdFormat::Interstitial, AdFormat::Rewarded})
    tasks.Keep(events.On(format, type).Subscribe([this, state](const AdEvent& event) {
      // Replaces the whole entry, so an error or network name from an earlier event does not
      // linger.
      adUnitStates[event.adUnit] = {state, event.error, event.info.networkName};
    }));
}

void AdMediationConfig::InitializePartners() {
  externalPartnerConfig->Init(settings.logLevel);
  // The bidding partner comes first, then the others in the reverse of the order in which they
  // were added.
  for (auto partner = postInitExternalPartnerConfigs.rbegin(); partner != postInitExternalPartnerConfigs.rend();
       ++partner)
    (*partner)->Init(*this, settings.logLevel);
}

void AdMediationConfig::SetIds(const std::string& userId, const std::string& attributionId) {
  const bool anonymous = userId.empty() && attributionId.empty();
  // The SDK receives digests, not the ids themselves. If only one id is known the separator is
  // still written, so the two halves can be told apart.
  sdk.SetUserId(anonymous ? "" : DigestOf(userId) + CustomDataSeparator + DigestOf(attributionId));
}

void AdMediationConfig::LoadBanner(BannerPosition position, BannerFormat overrideSize) {
  if (HasBanner()) tasks.Spawn(CreateBannerAfterBid(position, overrideSize));
}

Task<> AdMediationConfig::CreateBannerAfterBid(BannerPosition position, BannerFormat overrideSize) {
  // The banner is created only after the partner's request has completed. With BannerFormat::None
  // no width is set afterwards.
  co_await externalPartnerConfig->RequestBanner(BannerAdUnit(), overrideSize);
  sdk.CreateBanner(BannerAdUnit(), position);
  if (overrideSize == BannerFormat::Format320X50) sdk.SetBannerWidth(BannerAdUnit(), 320);
  if (overrideSize == BannerFormat::Format728X90) sdk.SetBannerWidth(BannerAdUnit(), 768);
}

void AdMediationConfig::Load(AdFormat format, const std::string& adUnit) {
  if (IsExcluded() || adUnit.empty()) return;
  // Marked before the partner is asked, so the unit already counts as loading during that wait.
  adUnitStates[adUnit] = {.state = AdUnitStateEnum::Loading};
  tasks.Spawn(LoadAfterBid(format, adUnit));
}

// The id is taken by value, since the coroutine may outlive the caller's string.
Task<> AdMediationConfig::LoadAfterBid(AdFormat format, std::string adUnit) {
  if (format == AdFormat::Rewarded)
    co_await externalPartnerConfig->RequestRewardedVideo(adUnit);
  else
    co_await externalPartnerConfig->RequestInterstitial(adUnit);
  sdk.Load(format, adUnit);
}

std::string AdMediationConfig::ShowInterstitial(const std::string& placement) {
  return Show(AdFormat::Interstitial, InterstitialAdUnit(), placement);
}

std::string AdMediationConfig::ShowRewarded(const std::string& placement) {
  return Show(AdFormat::Rewarded, RewardedAdUnit(), placement);
}

std::string AdMediationConfig::Show(AdFormat format, const std::string& adUnit, const std::string& placement) {
  // Copied before the entry is overwritten, so the network that filled the advertisement stays
  // known while it is shown. The test with contains also covers a unit that has no entry yet.
  const std::string network = adUnitStates.contains(adUnit) ? adUnitStates[adUnit].networkName : "Unknown";
  adUnitStates[adUnit] = {.state = AdUnitStateEnum::Shown, .networkName = network};
  const std::string hash = NewGuid();
  sdk.Show(format, adUnit, placement, hash);
  return hash;
}

AdUnitState AdMediationConfig::GetAdUnitState(const std::string& adUnit) const {
  // Exclusion outranks whatever the table holds. A unit without an entry gets a default state.
  if (IsExcluded()) return {.state = AdUnitStateEnum::Excluded};
  return adUnitStates.contains(adUnit) ? adUnitStates.at(adUnit) : AdUnitState{};
}

std::optional<bool> AdMediationConfig::IsConsentFormApplicable() const {
  const auto configuration = sdk.Configuration();
  // Nothing means that the SDK has no configuration yet, which UpdateConsent reports differently
  // from a plain no.
  if (!configuration) return std::nullopt;
  return configuration->consentGeography == ConsentGeography::Gdpr;
}

void AdMediationConfig::UpdateConsent() {
  const std::optional<bool> applicable = IsConsentFormApplicable();
  if (!applicable) return Log::Warning("Cannot update consent, you must initialize the sdk first");
  if (!*applicable) return Log::Warning("Cannot update consent for this user because he is not in a GDPR country");
  // Drops a repeated request while the form is still unanswered. Its answer clears the date, and
  // if none comes, requests pass again once the timeout is over.
  if (updateConsentLastRequest && Calendar::Now() - *updateConsentLastRequest < UpdateConsentTimeout) return;
  updateConsentLastRequest = Calendar::Now();
  ShowConsentForm();
}

void AdMediationConfig::ShowConsentForm() {
  // The answer is handled in a job on the frame loop, where the other members are used too. The
  // error is copied into that job, because the callback's reference ends before it runs.
  sdk.ShowConsentForm([this, &loop = FrameLoop::Instance()](const std::optional<std::string>& error) {
    loop.Post([this, error] {
      updateConsentLastRequest.reset();
      if (error) Log::Exception("Cmp Error {}", *error);
    });
  });
}

}  // namespace quillory
