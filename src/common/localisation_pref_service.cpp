/*
 * Keeps one language code in the preference store and takes the selected locale of `Localization`
 * where none is stored. Both setters end in `SetPrefToLanguage`, which checks, writes and saves in
 * that order. The check only decides whether a log entry is made.
 */
#include "common/localisation_pref_service.h"

#include <fmt/ranges.h>

#include "platform/core/log.h"
#include "platform/storage/preference_store.h"
#include "platform/text/localization.h"

namespace quillory::LocalisationPrefService {
namespace {

constexpr std::string_view LocaleKey = "selected-locale";

std::string DescribeAvailableLocales() {
  std::vector<std::string> texts;
  for (const Locale& locale : Localization::AvailableLocales())
    texts.push_back(fmt::format("{} ({})", locale.name, locale.code));
  // Two locales give a text such as "English (en), French (fr)"; the separator stands only between
  // entries, so an empty list gives an empty text.
  return fmt::format("{}", fmt::join(texts, ", "));
}

}  // namespace

std::string GetCurrentPrefLanguageCode() {
  return PreferenceStore::Instance().GetString(LocaleKey, Localization::Instance().SelectedLocaleCode());
}

void SetPrefToCurrentLanguage() { SetPrefToLanguage(Localization::Instance().SelectedLocaleCode()); }

void LogUnavailableLanguage(const std::string& code) {
  Log::Exception("Trying to set language to {} but it is not available available languages are {}", code,
                 DescribeAvailableLocales());
}

void SetPrefToLanguage(const std::string& code) {
  if (!CheckLocalCodeValid(code)) LogUnavailableLanguage(code);
  PreferenceStore::Instance().SetString(LocaleKey, code);
  PreferenceStore::Instance().Save();
}

bool CheckLocalCodeValid(std::string_view code) { return Localization::IsAvailable(code); }

}  // namespace quillory::LocalisationPrefService
