/*
 * Fetches bids from the partner and stores each outcome as a local extra parameter of the ad unit,
 * where the mediation SDK can find it. Every request ends in `Send`, and its task completes only
 * once the outcome is stored, so a load that awaits the task comes after it. When the partner is
 * not ready or a slot is not configured, the task ends without a bid.
 */
#include "ads/partners/bid_partner_config.h"

#include "platform/core/log.h"
#include "platform/sdk/ad_mediation.h"
#include "platform/tasks/frame_loop.h"

namespace quillory {
namespace {

#ifdef NDEBUG
constexpr bool IsDebugBuild = false;
#else
constexpr bool IsDebugBuild = true;
#endif

constexpr auto Mediator = "mediation";
constexpr QSize VideoSize(320, 480);
constexpr int MostBannerWaits = 5;

}  // namespace

void BidPartnerConfig::Init(AdLogLevel logLevel) {
  // Without an app id the partner is never started from here.
  if (config.appId.empty()) return;
  partner.Initialize(config.appId);
  partner.EnableTesting(IsDebugBuild && config.isTestModeOnDebugBuilds);
  partner.EnableLogging(logLevel == AdLogLevel::Debug);
}

Task<> BidPartnerConfig::RequestInterstitial(std::string adUnit) {
  const BidRequest video{BidRequest::Kind::Video, config.interstitialSlotId, VideoSize};
  const BidRequest still{BidRequest::Kind::Interstitial, config.interstitialSlotId};
  return BidOnFirstLoad(&isInterstitialFirstLoad, std::move(adUnit), config.useVideoInterstitial ? video : still);
}

Task<> BidPartnerConfig::RequestRewardedVideo(std::string adUnit) {
  return BidOnFirstLoad(&isRewardedFirstLoad, std::move(adUnit),
                        {BidRequest::Kind::Video, config.rewardedVideoSlotId, VideoSize});
}

// `isFirstLoad` points at a member of this object, which must therefore outlive the task.
Task<> BidPartnerConfig::BidOnFirstLoad(bool* isFirstLoad, std::string adUnit, BidRequest request) {
  // The order matters: a load that comes before the partner is ready leaves the flag set, so a
  // later one can still bid. The flag is cleared before any wait, so a second load started
  // meanwhile goes on without a bid.
  if (!CheckInitialized() || !std::exchange(*isFirstLoad, false) || !IsConfigured(request)) co_return;
  const Completion<> handedOver;
  Send(std::move(request), adUnit, handedOver);
  co_await handedOver.Wait();
}

// The banner is created only once, so it is worth a short wait for the partner.
Task<> BidPartnerConfig::RequestBanner(std::string adUnit, BannerFormat overrideSize) {
  if (!partner.IsInitialized()) co_await WaitForPartner();
  const BidRequest request = BannerRequest(overrideSize);
  if (!CheckInitialized() || !IsConfigured(request)) co_return;
  // The previous banner request is stopped first, so that two do not feed the same place.
  if (bannerAdRequest) partner.StopFetching(*bannerAdRequest);
  const Completion<> handedOver;
  bannerAdRequest = Send(request, adUnit, handedOver);
  co_await handedOver.Wait();
}

Task<> BidPartnerConfig::WaitForPartner() {
  Log::Warning("The bidding partner's ads are not initialised; the banner request waits a little");
  // Looks again each second and gives up after five, so the banner is held back by about five
  // seconds at most.
  for (int waits = 0; waits < MostBannerWaits && !partner.IsInitialized(); ++waits) co_await Delay(1s);
}

BidRequest BidPartnerConfig::BannerRequest(BannerFormat overrideSize) const {
  const bool wide = overrideSize == BannerFormat::Format728X90 ||
                    (overrideSize == BannerFormat::None && IAdMediation::Instance().IsTablet());
  // The wide slot is optional: a tablet with `BannerFormat::None` and an empty 728x90 id asks for
  // 320x50 instead.
  if (wide && !config.bannerSlotId728x90.empty())
    return {BidRequest::Kind::Banner, config.bannerSlotId728x90, {728, 90}};
  return {BidRequest::Kind::Banner, config.bannerSlotId320x50, {320, 50}};
}

bool BidPartnerConfig::CheckInitialized() const {
  if (!partner.IsInitialized()) Log::Warning("The bidding partner's ads are not initialised; loading without a bid");
  return partner.IsInitialized();
}

IBidPartner::RequestId BidPartnerConfig::Send(BidRequest request, const std::string& adUnit,
                                              const Completion<>& handedOver) {
  request.mediator = Mediator;
  return partner.Load(request, [adUnit, handedOver, &loop = FrameLoop::Instance()](const BidOutcome& outcome) {
    loop.Post([adUnit, handedOver, outcome] {
      const auto key = outcome.succeeded ? IBidPartner::ResponseKey : IBidPartner::ErrorKey;
      // The parameter is set before the completion, since the completion lets the waiting load go
      // on. A failed bid is handed over too, under the error key.
      IAdMediation::Instance().SetLocalExtraParameter(adUnit, key, outcome.data);
      handedOver.SetResult();
    });
  });
}

}  // namespace quillory
