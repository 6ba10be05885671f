/*
 * Turns a settings key into a base address, looking up the local web host only when the configured
 * text is empty.
 */
#include "platform/http/endpoints.h"

#include "platform/core/process.h"
#include "platform/storage/settings.h"

namespace quillory {

std::string EndpointAddress(const std::string& settingsKey) {
  const std::string& configured = Settings::Instance().Text(settingsKey);
  return configured.empty() ? Process::Current().Get<ILocalWebHost>().Address() : configured;
}

}  // namespace quillory
