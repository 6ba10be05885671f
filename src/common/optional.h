/*
 * Helpers that turn a value or a range into a `std::optional`, and one that turns an empty
 * optional into an exception.
 */
#pragma once

#include <algorithm>
#include <optional>
#include <ranges>

#include "platform/crypto/random.h"

namespace quillory {

template <class T>
using Optional = std::optional<T>;

namespace Optionals {

// For sources that say "nothing" with the type's default: an empty text, a zero, a null pointer.
template <class T>
std::optional<T> OfNullable(T value) {
  if (value == T{}) return std::nullopt;
  return value;
}

}  // namespace Optionals

template <class T, class ExceptionSupplier>
T GetValueOrThrow(std::optional<T> optional, ExceptionSupplier&& makeException) {
  // The supplier runs only when there is no value, so building the exception costs nothing
  // otherwise.
  if (!optional) throw makeException();
  return *std::move(optional);
}

template <std::ranges::range Range, class Predicate>
std::optional<std::ranges::range_value_t<Range>> FirstOptional(const Range& source, Predicate matches) {
  const auto found = std::ranges::find_if(source, matches);
  if (found == std::ranges::end(source)) return std::nullopt;
  // The element is copied out, so the result outlives the source.
  return *found;
}

template <std::ranges::range Range>
auto FirstOptional(const Range& source) {
  return FirstOptional(source, [](const auto&) { return true; });
}

template <std::ranges::random_access_range Range>
std::optional<std::ranges::range_value_t<Range>> RandomOptional(const Range& source) {
  if (std::ranges::empty(source)) return std::nullopt;
  // Three elements give `RandomInt(0, 3)`, and only 0 to 2 are valid indexes, so this relies on
  // the upper bound being excluded.
  return std::ranges::begin(source)[RandomInt(0, static_cast<int>(std::ranges::size(source)))];
}

}  // namespace quillory
