#pragma once

#include <nlohmann/json_fwd.hpp>

#include <concepts>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace quillory {

// Says where a document went wrong but never quotes it, as it may hold a token.
class JsonFormatException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

template <class T>
constexpr bool IsOptional = false;
template <class T>
constexpr bool IsOptional<std::optional<T>> = true;

// One value of a document that is not trusted. It reads as a text, a boolean, a double, a signed integer, an
// enumeration, a vector of these, an optional one that null leaves empty, itself, or a record with
// `static T FromJson(const JsonReader&)`. Nothing is converted or cut to fit: whatever is not as asked for throws
// `JsonFormatException`.
class JsonReader {
 public:
  static JsonReader Parse(std::string_view text);

  // A member that must be there.
  template <class T>
  T Get(std::string_view key) const {
    return Member(key).As<T>();
  }

  // Empty when the member is absent or null.
  template <class T>
  std::optional<T> Find(std::string_view key) const {
    return Has(key) ? std::optional(Get<T>(key)) : std::nullopt;
  }

  template <class T>
  T GetOrDefault(std::string_view key) const {
    return Find<T>(key).value_or(T{});
  }

  template <class T>
  T As() const {
    if constexpr (std::same_as<T, JsonReader>)
      return *this;
    else if constexpr (std::same_as<T, std::string>)
      return AsText();
    else if constexpr (std::same_as<T, bool>)
      return AsBoolean();
    else if constexpr (std::same_as<T, double>)
      return AsDouble();
    else if constexpr (std::signed_integral<T>)
      return static_cast<T>(AsInteger(std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
    else if constexpr (std::is_enum_v<T>)
      return static_cast<T>(As<std::underlying_type_t<T>>());
    else if constexpr (IsOptional<T>)
      return IsNull() ? T() : T(As<typename T::value_type>());
    else if constexpr (requires { T::FromJson(*this); })
      return T::FromJson(*this);
    else
      return AsVector<typename T::value_type>();
  }

  bool IsNull() const;
  bool IsObject() const;
  bool Has(std::string_view key) const;
  JsonReader Member(std::string_view key) const;
  // For a number with bounds of its own, such as one that becomes a date.
  std::int64_t AsInteger(std::int64_t minimum, std::int64_t maximum) const;

 private:
  JsonReader(std::shared_ptr<const nlohmann::json> value, std::string path);

  template <class T>
  std::vector<T> AsVector() const {
    std::vector<T> values;
    for (const JsonReader& element : Elements()) values.push_back(element.As<T>());
    return values;
  }

  std::string AsText() const;
  bool AsBoolean() const;
  double AsDouble() const;
  std::vector<JsonReader> Elements() const;
  void Demand(bool holds, std::string_view what) const;

  std::shared_ptr<const nlohmann::json> value;
  std::string path;
};

}  // namespace quillory
