/*
 * Measures the space that the process may use on the volume of the data folder; when `space`
 * throws, `bytes` stays empty.
 */
#include "common/storage_helper.h"

#include "platform/core/log.h"
#include "platform/core/process.h"

namespace quillory::StorageHelper {

std::optional<std::uint64_t> AvailableBytesInPersistentDataPath() {
  std::optional<std::uint64_t> bytes;
  Log::Guard([&] { bytes = std::filesystem::space(Process::Current().DataFolder()).available; });
  return bytes;
}

}  // namespace quillory::StorageHelper
