#pragma once

#include <optional>

#include "ads/partners/external_partner_config.h"
#include "platform/sdk/bid_partner.h"
#include "platform/tasks/waits.h"

namespace quillory {

// Asks the header-bidding network for a bid and leaves the outcome with the mediation SDK. Only the first load of a
// unit carries one: the SDK's adapter fetches the later ones itself. No failure here keeps a load from going on.
class BidPartnerConfig final : public ExternalPartnerConfig {
 public:
  explicit BidPartnerConfig(BidPartnerSettings config) : config(std::move(config)) {}

  void Init(AdLogLevel logLevel) override;
  Task<> RequestBanner(std::string adUnit, BannerFormat overrideSize) override;
  Task<> RequestInterstitial(std::string adUnit) override;
  Task<> RequestRewardedVideo(std::string adUnit) override;

 private:
  bool CheckInitialized() const;
  bool IsConfigured(const BidRequest& request) const { return !config.appId.empty() && !request.slotId.empty(); }
  Task<> WaitForPartner();
  BidRequest BannerRequest(BannerFormat overrideSize) const;
  Task<> BidOnFirstLoad(bool* isFirstLoad, std::string adUnit, BidRequest request);
  IBidPartner::RequestId Send(BidRequest request, const std::string& adUnit, const Completion<>& handedOver);

  IBidPartner& partner = IBidPartner::Instance();
  const BidPartnerSettings config;
  std::optional<IBidPartner::RequestId> bannerAdRequest;
  bool isInterstitialFirstLoad = true;
  bool isRewardedFirstLoad = true;
};

}  // namespace quillory
