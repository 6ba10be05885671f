#pragma once

#include <optional>
#include <string>

#include "standins/web/local_web_server.h"

namespace quillory {

// The buffer in an upload's body, if it unzips to a well-formed batch.
std::optional<std::string> UnpackBatch(const std::string& body);

// The analytics collector: it accepts well-formed batches under the right key, and keeps nothing.
void MountLocalCollector(LocalWebServer& server, std::string apiKey);

}  // namespace quillory
