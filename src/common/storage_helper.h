#pragma once

#include <cstdint>
#include <optional>

namespace quillory::StorageHelper {

// A failure to measure is logged and gives nothing. Any thread may ask.
std::optional<std::uint64_t> AvailableBytesInPersistentDataPath();

}  // namespace quillory::StorageHelper
