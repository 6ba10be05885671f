#pragma once

#include <string>

#include "platform/http/http_message.h"

namespace quillory {

// Serves the web services for which the settings name no endpoint.
class ILocalWebHost {
 public:
  virtual ~ILocalWebHost() = default;
  // The base address, without a trailing slash.
  virtual std::string Address() = 0;
  // What a request to that address must carry, and nothing for any other address, which must never see it.
  virtual HttpHeaders AdmissionTo(const std::string& url) = 0;
};

// The base address under a key of the settings, such as "userEndpoint", or the local host's when that is empty.
std::string EndpointAddress(const std::string& settingsKey);

}  // namespace quillory
