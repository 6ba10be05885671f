/*
 * Keeps the calls made to the analytics and attribution interfaces in public fields, where they
 * can be read back, while other public fields decide the answers. `Start` has to precede
 * `RequestDeviceId` for an immediate answer, since the id is built from the stored options.
 */
#pragma once

#include <optional>
#include <vector>

#include "platform/sdk/analytics_sdk.h"
#include "platform/sdk/attribution_sdk.h"

// Both remember what they are told and send nothing anywhere.
namespace quillory {

class AnalyticsSdkStandIn final : public IAnalyticsSdk {
 public:
  Task<bool> CheckDependencies() override;
  void LogEvent(const std::string& name, const Parameters& parameters) override {
    events.emplace_back(name, parameters);
  }

  bool available = true;
  std::vector<std::pair<std::string, Parameters>> events;
};

class AttributionSdkStandIn final : public IAttributionSdk {
 public:
  void Start(const Options& options) override { startedWith = options; }
  void RequestDeviceId(std::function<void(std::string)> answer) override;
  void TrackEvent(const std::string& eventToken) override { eventTokens.push_back(eventToken); }
  void TrackAdRevenue(const AdRevenue& revenue) override { revenues.push_back(revenue); }

  // When false, the request is left in `unanswered`.
  bool answersAtOnce = true;
  // Holds one callback at most: a second parked request replaces the first.
  std::function<void(std::string)> unanswered;
  std::optional<Options> startedWith;
  std::vector<std::string> eventTokens;
  std::vector<AdRevenue> revenues;
};

}  // namespace quillory
