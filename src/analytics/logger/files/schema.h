#pragma once

#include <fmt/format.h>

#include <array>
#include <cstdint>
#include <string>

namespace quillory::Tarvex {

// The number of a version of the batch schema: 20100 is "2.1.0".
using Schema = std::uint32_t;

// Batches of the older ones may have been left by earlier versions of the client.
inline constexpr std::array<Schema, 3> KnownSchemas{10000, 20000, 20100};
inline constexpr Schema FirstSchema = KnownSchemas.front();
inline constexpr Schema CurrentSchema = KnownSchemas.back();

inline std::string VersionText(Schema schema) {
  return fmt::format("{}.{}.{}", schema / 10000, schema / 100 % 100, schema % 100);
}

}  // namespace quillory::Tarvex
