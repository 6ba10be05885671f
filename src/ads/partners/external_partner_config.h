#pragma once

#include <string>

#include "ads/mediation/ad_settings.h"
#include "platform/tasks/task.h"

namespace quillory {

class AdMediationConfig;

// A network that is asked for a bid in front of each load. The load goes on when the request completes, so this
// base, which completes at once, stands for having no such partner.
class ExternalPartnerConfig {
 public:
  virtual ~ExternalPartnerConfig() = default;

  virtual void Init(AdLogLevel) {}
  virtual Task<> RequestBanner(std::string /*adUnit*/, BannerFormat /*overrideSize*/) { co_return; }
  virtual Task<> RequestInterstitial(std::string /*adUnit*/) { co_return; }
  virtual Task<> RequestRewardedVideo(std::string /*adUnit*/) { co_return; }
};

// A network that only needs to hear that the mediation SDK is ready.
class PostInitExternalPartnerConfig {
 public:
  virtual ~PostInitExternalPartnerConfig() = default;

  virtual void Init(const AdMediationConfig& wrapper, AdLogLevel logLevel) = 0;
};

}  // namespace quillory
