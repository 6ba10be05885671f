#pragma once

#include <filesystem>
#include <string>

#include "ads/ceiling/ceiling_data.h"

// The ceiling table on disk, little-endian: a version byte, then for each ad unit its type (1 byte), the length of its
// id (2), the id, its display count (8), the number of revenues (1) and each of them in 100,000ths of a dollar (4).
namespace quillory::CeilingDataSerialization {

inline constexpr auto RelativePath = "vantor-cache/ads/c.bin";

std::string Serialize(const CeilingTable& table);
// Another version gives an empty table. Damage is logged, and the entries in front of it are kept.
CeilingTable Deserialize(const std::string& bytes);

// Both log their failure. A failed write leaves the previous file whole.
void SerializeToFile(const CeilingTable& table, const std::filesystem::path& path);
CeilingTable DeserializeFromFile(const std::filesystem::path& path);

}  // namespace quillory::CeilingDataSerialization
