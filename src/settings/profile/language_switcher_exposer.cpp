/*
 * Turns the codes fr and en into the locale names shown on a two-language switch and writes them
 * into its labels.
 */
#include "settings/profile/language_switcher_exposer.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/text/localization.h"

namespace quillory {

std::string LanguageSwitcherExposer::GetLocalizationFromLanguageCode(const std::string& code) {
  // Both codes must stay in AvailableLocales, since the result of find is used without a test for
  // the end.
  if (code == "fr" || code == "en")
    return std::ranges::find(Localization::AvailableLocales(), code, &Locale::code)->name;
  Log::Exception("Trying to Get localization for language {} no manage", code);
  return code;
}

void LanguageSwitcherExposer::SetCurrentLanguage(const std::string& currentCode, const std::string& otherCode) const {
  currentLanguageText.SetText(GetLocalizationFromLanguageCode(currentCode));
  switchLanguageText.SetText(GetLocalizationFromLanguageCode(otherCode));
}

}  // namespace quillory
