#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace quillory {

// The nearest value that an `int` can hold.
constexpr int Saturate(std::int64_t value) {
  using Limits = std::numeric_limits<int>;
  return static_cast<int>(std::clamp<std::int64_t>(value, Limits::min(), Limits::max()));
}

// For counters read from storage, which may hold anything.
constexpr int SaturatingAdd(int a, int b) { return Saturate(std::int64_t{a} + b); }

}  // namespace quillory
