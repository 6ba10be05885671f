#pragma once

#include <concepts>
#include <ranges>
#include <string>
#include <string_view>
#include <utility>

namespace quillory {

// A JSON object on one line, its keys in the order in which they are added. A value is a text, a boolean, a number,
// an enumeration, a range of these, another writer, or a record with `JsonWriter ToJson() const`.
class JsonWriter {
 public:
  template <class T>
  JsonWriter& Add(std::string_view key, const T& value) {
    Append(members, Text(key) + ':' + Encode(value));
    return *this;
  }

  std::string ToString() const { return '{' + members + '}'; }

 private:
  template <class T>
  static std::string Encode(const T& value) {
    if constexpr (std::convertible_to<T, std::string_view>)
      return Text(value);
    else if constexpr (std::same_as<T, bool>)
      return value ? "true" : "false";
    else if constexpr (std::integral<T>)
      return std::to_string(value);
    else if constexpr (std::floating_point<T>)
      return Number(value);
    else if constexpr (std::is_enum_v<T>)
      return Encode(std::to_underlying(value));
    else if constexpr (std::same_as<T, JsonWriter>)
      return value.ToString();
    else if constexpr (std::ranges::range<T>)
      return Array(value);
    else
      return Encode(value.ToJson());
  }

  static std::string Array(const auto& values) {
    std::string elements;
    for (const auto& value : values) Append(elements, Encode(value));
    return '[' + elements + ']';
  }

  static std::string Text(std::string_view text);
  static std::string Number(double number);
  static void Append(std::string& list, const std::string& entry);

  std::string members;
};

}  // namespace quillory
