#pragma once

#include <map>
#include <string>

#include "platform/sdk/mediation_ad_info.h"
#include "platform/tasks/task.h"

namespace quillory {

// The general analytics SDK and the attribution SDK. What is tracked before an SDK is ready is dropped.
class AnalyticsPartners {
 public:
  AnalyticsPartners();

  Task<> InitializeAnalyticsSdk();
  // Ends with the attribution SDK's id of the device, however long that takes.
  Task<std::string> InitializeAttribution();

  void TrackAnalyticsSdkEvent(const std::string& name) const;
  // Only for the names that have a token.
  void TrackAttributionEvent(const std::string& name) const;
  void TrackAnalyticsSdkAdImpression(const std::string& adUnit, const MediationAdInfo& info) const;
  void TrackAttributionAdRevenue(const std::string& adUnit, const MediationAdInfo& info) const;

 private:
  std::string adPlatform;
  std::string adRevenueSource;
  std::map<std::string, std::string> attributionEventTokens;
  bool analyticsSdkInitialized = false;
  bool attributionInitialized = false;
};

}  // namespace quillory
