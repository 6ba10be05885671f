#pragma once

#include <fmt/format.h>

#include <concepts>
#include <ranges>
#include <string>
#include <string_view>

#include "platform/core/clock.h"
#include "platform/core/enum_name.h"

// The text forms that the service clients write into the log.
namespace quillory::LogHelper {

// As in "1.02:03:04.5000000"; the days and the fraction only when there are any.
std::string DurationText(TimeSpan span);
// As in "2025-06-11 10:00:00.000", in UTC.
std::string InstantText(DateTime instant);

template <std::ranges::range Items>
std::string ToSmartString(const Items& items);

// Records give their `ToString`, enumerations their name, and an absent value nothing.
template <class T>
std::string ToText(const T& value) {
  if constexpr (requires { value.ToString(); })
    return value.ToString();
  else if constexpr (std::convertible_to<T, std::string>)
    return value;
  else if constexpr (std::same_as<T, bool>)
    return value ? "True" : "False";
  else if constexpr (std::is_enum_v<T>)
    return EnumName(value);
  else if constexpr (std::convertible_to<T, TimeSpan>)
    return DurationText(value);
  else if constexpr (std::convertible_to<T, DateTime>)
    return InstantText(value);
  else if constexpr (requires { value.has_value(); })
    return value ? ToText(*value) : std::string();
  else if constexpr (std::ranges::range<T>)
    return ToSmartString(value);
  else
    return fmt::to_string(value);
}

// As in "[{a}, {b}]".
template <std::ranges::range Items>
std::string ToSmartString(const Items& items) {
  std::string text;
  for (const auto& item : items) text += fmt::format("{}{{{}}}", text.empty() ? "" : ", ", ToText(item));
  return '[' + text + ']';
}

// `Fields("Rank", 1, "Score", 2.5)` gives "Rank: 1, Score: 2.5".
std::string Fields(std::string_view label, const auto& value, const auto&... others) {
  std::string text = fmt::format("{}: {}", label, ToText(value));
  if constexpr (sizeof...(others) > 0) text += ", " + Fields(others...);
  return text;
}

}  // namespace quillory::LogHelper
