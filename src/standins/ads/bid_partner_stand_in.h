/*
 * Declares a bid partner whose public fields both steer its answers and record the calls it
 * receives, so a caller can set the outcome beforehand and inspect the requests afterwards.
 */
#pragma once

#include <vector>

#include "platform/sdk/bid_partner.h"
#include "standins/ads/ad_sdk_stand_in.h"

namespace quillory {

// Answers bid requests on this machine.
class BidPartnerStandIn final : public IBidPartner, public AdSdkStandIn {
 public:
  void Initialize(const std::string& appId) override;
  bool IsInitialized() const override { return initialized; }
  void EnableTesting(bool enable) override { testing = enable; }
  void EnableLogging(bool enable) override { logging = enable; }
  RequestId Load(const BidRequest& request, std::function<void(const BidOutcome&)> done) override;
  // Only noted: the answer to that request still arrives.
  void StopFetching(RequestId bannerRequest) override { stopped.push_back(bannerRequest); }

  // How it behaves.
  Seconds initializationTime{0.2};
  Seconds bidTime{0.1};
  // Read at each Load; false makes the outcome a refusal.
  bool bids = true;

  // What it was asked.
  bool testing = false;
  bool logging = false;
  std::vector<BidRequest> requests;
  std::vector<RequestId> stopped;

 private:
  // Turns true once initializationTime has passed; Load does not wait for it.
  bool initialized = false;
};

}  // namespace quillory
