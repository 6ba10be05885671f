/*
 * Plays the part of an ad mediation SDK, with script deciding delays, failures and revenue.
 * Initialize prepares the ad units, LoadAd makes one ready, and Show uses that readiness up and
 * runs a full-screen placeholder. The banner has its own loop, which loads and refreshes while it
 * is visible. Events pass through Raise to the listener, on the calling thread or a worker as
 * CallBack decides. The units map is the shared record that loads, shows and the debugger work
 * from.
 */
#include "standins/ads/mediation_stand_in.h"

#include "platform/core/enum_name.h"
#include "platform/core/log.h"
#include "platform/storage/preference_store.h"
#include "platform/text/localization.h"
#include "standins/ads/screens/ad_debugger_exposer.h"
#include "standins/ads/screens/consent_form_exposer.h"
#include "standins/ads/screens/full_screen_ad_exposer.h"

namespace quillory {
namespace {

std::string YesOrNo(bool value) { return Localize(value ? "Common_Yes" : "Common_No"); }

}  // namespace

void MediationStandIn::Initialize(const std::vector<std::string>& adUnits, Listener newListener) {
  ++initializationCount;
  listener = std::move(newListener);
  // Units not listed here can still be created by a load, but they stay unprepared and fail as
  // unknown.
  for (const std::string& adUnit : adUnits) units[adUnit].prepared = true;
  tasks.Spawn(FinishInitializing());
}

Task<> MediationStandIn::FinishInitializing() {
  co_await DelayRealTime(script.initializationTime);
  // Set before the callback, so a listener that asks for the configuration finds it.
  configuration = {script.geography};
  CallBack(listener.onInitialized);
}

void MediationStandIn::CreateBanner(const std::string& adUnit, BannerPosition position) {
  banner.SetPosition(position);
  // The member holds the one refresh loop; creating a banner again replaces it.
  bannerRefresh = RefreshBanner(adUnit);
}

// A banner that nobody sees does not load, so it is never reported as a display.
Task<> MediationStandIn::RefreshBanner(std::string adUnit) {
  while (true) {
    co_await WaitUntil([this] { return banner.IsVisible(); });
    co_await LoadAd(AdFormat::Banner, adUnit);
    // LoadAd returns nothing, so its result is read from the unit.
    if (IsReady(adUnit)) {
      banner.Fill();
      Raise(Describe(AdFormat::Banner, adUnit), AdEventType::RevenuePaid);
    }
    co_await DelayRealTime(script.bannerRefreshTime);
    // Checked only after a round, so the first load happens even with refreshing off. Switching it
    // back on resumes the loop, which then waits for visibility again.
    co_await WaitUntil([this] { return bannerRefreshes; });
  }
}

Task<> MediationStandIn::LoadAd(AdFormat format, std::string adUnit) {
  // Creates the entry if need be. References into a std::map survive later insertions, so this one
  // holds across the wait below.
  Unit& unit = units[adUnit];
  unit.loads.push_back(FrameLoop::Instance().RealTime());
  co_await DelayRealTime(script.loadTime);
  // Decided after the delay, so a change of script during the load still counts.
  unit.ready = unit.prepared && !script.noFill.contains(format);
  if (unit.ready) co_return Raise(Describe(format, adUnit), AdEventType::Loaded);
  const AdErrorCode error = unit.prepared ? AdErrorCode::NoFill : AdErrorCode::UnknownAdUnit;
  Raise({.format = format, .adUnit = adUnit, .error = error}, AdEventType::LoadFailed);
}

void MediationStandIn::Show(AdFormat format, const std::string& adUnit, const std::string& placement,
                            const std::string& customData) {
  Unit& unit = units[adUnit];
  AdEvent ad = Describe(format, adUnit, placement);
  // Must come before ready is cleared, or every show would fail as NotReady. A failed show uses
  // the ad up too: if another screen was open, the next Show without a new load reports NotReady.
  ad.error = ShowError(format, unit);
  unit.shows.push_back({placement, customData});
  unit.ready = false;
  ad.error == AdErrorCode::None ? tasks.Spawn(Display(ad)) : Raise(ad, AdEventType::DisplayFailed);
}

// The first obstacle wins: an ad that is not loaded reports NotReady even if the screen is also
// taken.
AdErrorCode MediationStandIn::ShowError(AdFormat format, const Unit& unit) const {
  if (!unit.ready) return AdErrorCode::NotReady;
  if (!SdkScreen::CanOpen()) return AdErrorCode::ScreenUnavailable;
  return script.failingShows.contains(format) ? AdErrorCode::RenderingFailed : AdErrorCode::None;
}

Task<> MediationStandIn::Display(AdEvent ad) {
  Raise(ad, AdEventType::Displayed);
  Raise(ad, AdEventType::RevenuePaid);
  // Stays false for an interstitial, a video closed early or a layout that failed, so none of
  // these raises a reward.
  bool rewarded = false;
  try {
    rewarded = co_await FullScreenAdExposer::Play(ad.format == AdFormat::Rewarded);
  } catch (const std::runtime_error&) {
    // The game waits for the end of every show, so even a faulty layout must report one.
    Log::Exception(std::current_exception());
  }
  // The script picks whether the reward comes before or after Hidden; the two conditions exclude
  // each other, so it is raised at most once.
  if (rewarded && !script.rewardsAfterHidden) Raise(ad, AdEventType::RewardReceived);
  Raise(ad, AdEventType::Hidden);
  if (rewarded && script.rewardsAfterHidden) Raise(ad, AdEventType::RewardReceived);
}

// Leaves type and error at their defaults; Raise sets the type, and Show fills in the error.
AdEvent MediationStandIn::Describe(AdFormat format, const std::string& adUnit, const std::string& placement) const {
  return {.format = format,
          .adUnit = adUnit,
          .info = {.adUnitId = adUnit,
                   .adFormat = EnumName(format),
                   .networkName = NetworkName,
                   .networkPlacement = adUnit,
                   .placement = placement,
                   .creativeId = "placeholder-" + adUnit,
                   .revenue = script.revenue,
                   .revenuePrecision = "exact"}};
}

void MediationStandIn::Raise(AdEvent event, AdEventType type) {
  event.type = type;
  if (verbose) Log::Info("Ad unit {}: {}", event.adUnit, EnumName(type));
  // Only paid impressions are kept, the newest replacing the last of its format, for the creative
  // debugger.
  if (type == AdEventType::RevenuePaid) creatives[event.format] = event.info;
  // The event is bound by value, so the callback has its own copy if it runs later on a worker.
  if (listener.onAdEvent) CallBack(std::bind_front(listener.onAdEvent, event));
}

void MediationStandIn::SetExtraParameter(const std::string& adUnit, const std::string& key, const std::string& value) {
  units[adUnit].extraParameters[key] = value;
}

void MediationStandIn::SetLocalExtraParameter(const std::string& adUnit, const std::string& key,
                                              const std::string& value) {
  units[adUnit].localExtraParameters[key] = value;
}

// Until the player says otherwise, every vendor is refused.
std::optional<bool> MediationStandIn::AdditionalConsentStatus(int) const {
  // No value means the vendors are not covered, which differs from a refusal. Otherwise one stored
  // answer serves for any vendor id.
  if (!script.coversVendors) return std::nullopt;
  return PreferenceStore::Instance().GetBool(ConsentKey);
}

Task<> MediationStandIn::AskForConsent(ConsentHandler done) {
  // With an error the form is not opened and the stored choice stays as it was; the handler is
  // called either way.
  const auto error = SdkScreen::CanOpen() ? script.consentError : "The screen is not free for the form";
  PreferenceStore& store = PreferenceStore::Instance();
  if (!error) {
    // The stored choice is passed in because closing the form without an answer gives it back. It
    // is saved before the handler runs.
    store.SetBool(ConsentKey, co_await ConsentFormExposer::Ask(store.GetBool(ConsentKey)));
    store.Save();
  }
  CallBack(std::bind_front(done, error));
}

void MediationStandIn::ShowMediationDebugger() {
  // The rows are a snapshot, so later loads do not change an open debugger. A missing consent
  // status compares unequal to true and shows as no.
  AdDebuggerExposer::Rows rows{{Localize("Ads_Debugger_Initialized"), YesOrNo(configuration.has_value())},
                               {Localize("Ads_Debugger_Region"), EnumName(script.geography)},
                               {Localize("Ads_Debugger_Consent"), YesOrNo(AdditionalConsentStatus(0) == true)},
                               {Localize("Ads_Debugger_DoNotSell"), YesOrNo(doNotSell)}};
  for (const auto& [adUnit, unit] : units)
    rows.emplace_back(adUnit, Localize("Ads_Debugger_Unit", YesOrNo(unit.ready), unit.loads.size(), unit.shows.size()));
  tasks.Spawn(AdDebuggerExposer::Show(Localize("Ads_Debugger_Mediation"), rows));
}

void MediationStandIn::ShowCreativeDebugger() {
  AdDebuggerExposer::Rows rows;
  for (const auto& [format, info] : creatives)
    rows.emplace_back(info.creativeId, fmt::format("{} · {} · {} USD", info.adFormat, info.networkName, info.revenue));
  tasks.Spawn(AdDebuggerExposer::Show(Localize("Ads_Debugger_Creatives"), rows));
}

}  // namespace quillory
