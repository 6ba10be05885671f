#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quillory {

// Enumerators are looked for below this value. Specialise it beside an enumeration that goes higher.
template <class Enum>
inline constexpr int EnumLimit = 32;

namespace detail {

// The compiler spells the argument "[Value = scope::Name]", or as a cast when it has no name.
template <auto Value>
consteval std::string_view EnumeratorName() {
  std::string_view name = __PRETTY_FUNCTION__;
  name.remove_suffix(1);
  name.remove_prefix(name.find_last_of(":)") + 1);
  return name.front() <= '9' ? std::string_view() : name;
}

template <class Enum, int... Values>
consteval auto EnumeratorNames(std::integer_sequence<int, Values...>) {
  return std::array<std::string_view, sizeof...(Values)>{EnumeratorName<static_cast<Enum>(Values)>()...};
}

template <class Enum>
inline constexpr auto EnumNames = EnumeratorNames<Enum>(std::make_integer_sequence<int, EnumLimit<Enum>>());

}  // namespace detail

// The enumerator's name, or its number when it has none.
template <class Enum>
std::string EnumName(Enum value) {
  const auto number = std::to_underlying(value);
  const auto index = static_cast<std::size_t>(number);
  const auto& names = detail::EnumNames<Enum>;
  return index < names.size() && !names[index].empty() ? std::string(names[index]) : std::to_string(number);
}

// Every named value, in ascending order.
template <class Enum>
std::vector<Enum> EnumValues() {
  std::vector<Enum> values;
  for (std::size_t index = 0; index < detail::EnumNames<Enum>.size(); ++index)
    if (!detail::EnumNames<Enum>[index].empty()) values.push_back(static_cast<Enum>(index));
  return values;
}

}  // namespace quillory
