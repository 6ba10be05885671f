#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/tasks/task.h"

// Some device models get fewer advertisements, or none. They are listed in `assets/deviceList.bin`, in records of six
// bytes: the length of the model's name in UTF-16 units, its category, and its `Hash` in little-endian order.
namespace quillory::DeviceCapability {

enum class Category { NoBanner = 0, Other = 1, Excluded = 9 };

inline constexpr auto DeviceCapabilityVersionKey = "vantor.performance.dv";
inline constexpr auto DeviceCapabilityResultKey = "vantor.performance.dl";
inline constexpr auto FileName = "deviceList.bin";

// Reads the list at most once per installed version. A failed look-up gives `Other`.
Task<Category> GetDeviceCategory();
// The category if this run already knows it.
std::optional<Category> GetDeviceCategorySync();

const std::string& DeviceModel();
// The first four bytes of the text's MD5 digest.
std::int32_t Hash(std::string_view text);

}  // namespace quillory::DeviceCapability
