#pragma once

#include <string>

namespace quillory {

// Serves the web services for which the settings name no endpoint.
class ILocalWebHost {
 public:
  virtual ~ILocalWebHost() = default;
  // The base address, without a trailing slash.
  virtual std::string Address() = 0;
};

// The base address under a key of the settings, such as "userEndpoint", or the local host's when that is empty.
std::string EndpointAddress(const std::string& settingsKey);

}  // namespace quillory
