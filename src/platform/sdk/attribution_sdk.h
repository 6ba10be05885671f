#pragma once

#include <functional>
#include <string>

#include "platform/core/process.h"

namespace quillory {

// The service that ties an installation, and what it earns, to the campaign that brought it.
class IAttributionSdk {
 public:
  struct Options {
    std::string appToken;
    bool production = false;
    bool suppressLog = false;
    bool sendInBackground = false;
    bool openDeferredDeepLinks = true;
    std::string externalDeviceId;
  };

  struct AdRevenue {
    std::string source;
    double revenue = 0;
    std::string currency;
    std::string network;
    std::string adUnit;
    std::string placement;

    bool operator==(const AdRevenue&) const = default;
  };

  static IAttributionSdk& Instance() { return Process::Current().Get<IAttributionSdk>(); }

  virtual ~IAttributionSdk() = default;
  virtual void Start(const Options& options) = 0;
  // The answer may come at once, later on any thread, or never.
  virtual void RequestDeviceId(std::function<void(std::string)> answer) = 0;
  virtual void TrackEvent(const std::string& eventToken) = 0;
  virtual void TrackAdRevenue(const AdRevenue& revenue) = 0;
};

}  // namespace quillory
