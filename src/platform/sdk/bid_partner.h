#pragma once

#include <functional>
#include <string>

#include <QSize>

#include "platform/core/process.h"

namespace quillory {

struct BidRequest {
  enum class Kind { Banner, Interstitial, Video };

  Kind kind;
  std::string slotId;
  // An interstitial has none.
  QSize size{};
  // Names the mediation SDK that the bid is for.
  std::string mediator{};
};

struct BidOutcome {
  bool succeeded = false;
  // The response, or else the error.
  std::string data;
};

// The SDK of the network that bids for a slot ahead of the mediation SDK's own load.
class IBidPartner {
 public:
  using RequestId = int;

  // The local extra parameters in which the mediation SDK's adapter for this network looks for an outcome.
  static constexpr auto ResponseKey = "bid_response";
  static constexpr auto ErrorKey = "bid_error";

  static IBidPartner& Instance() { return Process::Current().Get<IBidPartner>(); }

  virtual ~IBidPartner() = default;

  // `IsInitialized` may follow some time later.
  virtual void Initialize(const std::string& appId) = 0;
  virtual bool IsInitialized() const = 0;
  virtual void EnableTesting(bool enable) = 0;
  virtual void EnableLogging(bool enable) = 0;

  // Calls `done` once, later, on any thread.
  virtual RequestId Load(const BidRequest& request, std::function<void(const BidOutcome&)> done) = 0;
  // A banner request goes on fetching bids for the refreshes until it is stopped.
  virtual void StopFetching(RequestId bannerRequest) = 0;
};

}  // namespace quillory
