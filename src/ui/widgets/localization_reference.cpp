/*
 * Looks a key up in the shared Localization and turns a miss into a usable string, so callers need
 * no check.
 */
#include "ui/widgets/localization_reference.h"

#include "platform/core/log.h"

namespace quillory {

std::string TextLocalisationService::GetTextFromKey(const std::string& localizationKey,
                                                    const std::optional<std::string>& defaultValue,
                                                    const TextArguments& args) {
  if (auto text = Localization::Instance().Find(localizationKey, args)) return *text;
  Log::Error("Failed to find localisation key: {}", localizationKey);
  // An empty default still counts as one and hides the key.
  return defaultValue.value_or(localizationKey);
}

}  // namespace quillory
