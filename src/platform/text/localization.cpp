/*
 * Looks up texts by key in the selected language and fills in their placeholders. SelectLocale
 * rebuilds the table from the translation files, holding one language at a time. Get passes
 * through Find, which picks the singular or plural form and hands it to FormatText; a format error
 * travels back up as `std::invalid_argument` and ends in Get.
 */
#include "platform/text/localization.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <charconv>

#include "platform/core/device.h"
#include "platform/core/log.h"
#include "platform/core/process.h"
#include "platform/storage/assets.h"

namespace quillory {
namespace {

// 1st, 2nd, 3rd, 4th, but 11th, 12th and 13th; what is not a whole number stays as it is.
std::string EnglishOrdinal(const std::string& number) {
  unsigned long long value = 0;
  const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
  // A number too large for the type, or one with anything after its digits such as "2.5", comes
  // back unchanged.
  if (error != std::errc() || end != number.data() + number.size()) return number;
  constexpr std::array<const char*, 4> Suffixes{"th", "st", "nd", "rd"};
  // The tens digit decides first: 112 gives 12 / 10 == 1, hence "112th", while 22 gives 2 and
  // takes "nd" by its last digit.
  const bool teen = value % 100 / 10 == 1;
  return number + Suffixes[teen || value % 10 > 3 ? 0 : value % 10];
}

// `placeholder` is what stands between the braces.
std::string Fill(std::string_view placeholder, const TextArguments& arguments) {
  std::size_t index = 0;
  // For "1:00" this reads index 1 and leaves ":00" as the format. Without leading digits it
  // reports an error, so `{}` is refused below.
  const auto [rest, error] = std::from_chars(placeholder.begin(), placeholder.end(), index);
  const std::string_view format(rest, placeholder.end());
  const bool ordinal = format == ":th";
  if (error != std::errc() || index >= arguments.size() || (!format.empty() && !ordinal && !format.starts_with(":0")))
    throw std::invalid_argument(fmt::format("The placeholder {{{}}} cannot be filled", placeholder));
  if (ordinal) return EnglishOrdinal(arguments[index]);
  // The zeroes in the format are counted as the least width: ":00" turns "7" into "07" and leaves
  // "123" whole. An empty format gives width 0, so the argument goes in as it is.
  return fmt::format("{:0>{}}", arguments[index], std::ranges::count(format, '0'));
}

}  // namespace

std::string FormatText(std::string_view format, const TextArguments& arguments) {
  std::string text;
  // Each round cuts the handled part off the front of the format. Filled-in arguments go straight
  // to the output and are not scanned again, so braces within them stay literal.
  for (std::size_t open = 0; (open = format.find('{')) != std::string_view::npos;) {
    const std::size_t close = format.find('}', open);
    if (close == std::string_view::npos) throw std::invalid_argument("A placeholder is not closed");
    text.append(format.substr(0, open)).append(Fill(format.substr(open + 1, close - open - 1), arguments));
    format.remove_prefix(close + 1);
  }
  return text.append(format);
}

Localization& Localization::Instance() { return Process::Current().Get<Localization>(); }

const std::vector<Locale>& Localization::AvailableLocales() {
  static const std::vector<Locale> Locales{
      {"en", "English"}, {"fr", "Français"}, {"de", "Deutsch"}, {"it", "Italiano"}, {"nl", "Nederlands"}};
  return Locales;
}

bool Localization::IsAvailable(std::string_view code) {
  return std::ranges::find(AvailableLocales(), code, &Locale::code) != AvailableLocales().end();
}

Localization::Localization() {
  const std::string& culture = Device::Instance().cultureName;
  // "fr-CA" gives "fr"; a culture without a hyphen is taken whole.
  const std::string language = culture.substr(0, culture.find('-'));
  SelectLocale(IsAvailable(language) ? language : "en");
}

void Localization::SelectLocale(const std::string& code) {
  // Checked before anything changes, so a refused code leaves the current language and its entries
  // in place.
  if (!IsAvailable(code)) throw std::invalid_argument(fmt::format("The locale \"{}\" is not available", code));
  selected = code;
  entries.clear();
  const Assets& assets = Assets::Instance();
  for (const std::string& path : assets.List("translations")) {
    const auto table = nlohmann::ordered_json::parse(assets.Load(path));
    // A single string serves as both forms, since front and back of a JSON scalar are the value
    // itself. A key found in several files keeps the text of the last one listed.
    for (const auto& [key, texts] : table.items())
      if (const auto text = texts.find(code); text != texts.end())
        entries[key] = {text->front().get<std::string>(), text->back().get<std::string>()};
  }
}

std::optional<std::string> Localization::Find(std::string_view key, const TextArguments& arguments) const {
  const auto entry = entries.find(key);
  if (entry == entries.end()) return std::nullopt;
  return FormatText(IsSingular(arguments) ? entry->second.singular : entry->second.plural, arguments);
}

std::string Localization::Get(std::string_view key, const TextArguments& arguments) const {
  try {
    if (auto text = Find(key, arguments)) return *text;
    Log::Error("Failed to find localisation key: {}", key);
  } catch (const std::invalid_argument& error) {
    Log::Error("Failed to format the text {}: {}", key, error.what());
  }
  return std::string(key);
}

bool Localization::IsSingular(const TextArguments& arguments) const {
  // The comparison is by text and looks at the first argument alone: "1" is singular, "01" and
  // "1.0" are plural, and so is a call without arguments. French counts "0" as singular too.
  return !arguments.empty() && (arguments.front() == "1" || (selected == "fr" && arguments.front() == "0"));
}

}  // namespace quillory
