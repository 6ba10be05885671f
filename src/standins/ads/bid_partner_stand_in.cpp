/*
 * Imitates a bid partner with timed tasks: initialization sets a flag after a delay, and each load
 * is recorded at once and answered later through CallBack.
 */
#include "standins/ads/bid_partner_stand_in.h"

#include "platform/core/log.h"

namespace quillory {

void BidPartnerStandIn::Initialize(const std::string&) {
  tasks.Spawn([this]() -> Task<> {
    co_await DelayRealTime(initializationTime);
    initialized = true;
  });
}

IBidPartner::RequestId BidPartnerStandIn::Load(const BidRequest& request, std::function<void(const BidOutcome&)> done) {
  if (logging) Log::Info("Bid requested for {}", request.slotId);
  requests.push_back(request);
  // Fixed at the time of the request, so changing bids later does not alter an answer under way.
  const BidOutcome outcome{bids, (bids ? "bid for " : "no bid for ") + request.slotId};
  tasks.Spawn([this, done, outcome]() -> Task<> {
    co_await DelayRealTime(bidTime);
    CallBack(std::bind_front(done, outcome));
  });
  // The position counted from one: the first request gets 1.
  return static_cast<RequestId>(requests.size());
}

}  // namespace quillory
