#pragma once

#include <string>
#include <string_view>

// Keeps the chosen interface language between runs.
namespace quillory::LocalisationPrefService {

// The stored code, or else that of the selected locale.
std::string GetCurrentPrefLanguageCode();
void SetPrefToCurrentLanguage();
// A code that is not available is logged, and stored all the same.
void SetPrefToLanguage(const std::string& code);
bool CheckLocalCodeValid(std::string_view code);
// Names the code and the languages that are available.
void LogUnavailableLanguage(const std::string& code);

}  // namespace quillory::LocalisationPrefService
