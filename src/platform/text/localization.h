#pragma once

#include <fmt/format.h>

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quillory {

using TextArguments = std::vector<std::string>;

// Fills the `{0}`, `{1}`... of a format; `{1:00}` pads with zeroes, and `{0:th}` writes a number as an English
// ordinal ("21st"): the other languages write their ordinals in the text, with a singular form where the first one
// differs (French "1re", "2e"). Throws `std::invalid_argument` for a placeholder that is malformed or has no argument.
std::string FormatText(std::string_view format, const TextArguments& arguments);

template <class... Args>
TextArguments ToTextArguments(const Args&... args) {
  return {fmt::to_string(args)...};
}

struct Locale {
  std::string code;
  // In the language itself.
  std::string name;
};

// The interface languages and the string table "General", gathered from `assets/translations/`. An entry holds one
// text per language, or a pair of them, singular and plural, chosen by its first argument.
class Localization {
 public:
  static Localization& Instance();
  static const std::vector<Locale>& AvailableLocales();
  static bool IsAvailable(std::string_view code);

  // Starts in the device's language when the game speaks it, otherwise in English.
  Localization();

  const std::string& SelectedLocaleCode() const { return selected; }
  // Throws `std::invalid_argument` for a code that is not available.
  void SelectLocale(const std::string& code);

  // Nothing when the selected language has no such entry.
  std::optional<std::string> Find(std::string_view key, const TextArguments& arguments = {}) const;
  // A missing entry or a bad format is logged and gives the key itself.
  std::string Get(std::string_view key, const TextArguments& arguments = {}) const;

 private:
  struct Entry {
    std::string singular;
    std::string plural;
  };

  bool IsSingular(const TextArguments& arguments) const;

  std::string selected;
  std::map<std::string, Entry, std::less<>> entries;
};

// The text of a key in the selected language.
template <class... Args>
std::string Localize(std::string_view key, const Args&... args) {
  return Localization::Instance().Get(key, ToTextArguments(args...));
}

}  // namespace quillory
