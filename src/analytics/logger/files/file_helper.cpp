/*
 * Translates between batch ids and the files that hold them, and lists what is stored. Names keep
 * only the last eight digits of an index, so listing needs a nearby index to restore the rest.
 */
#include "analytics/logger/files/file_helper.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "analytics/logger/log_helper.h"

namespace quillory::Tarvex {
namespace {

constexpr std::string_view NamePrefix = "va_batch_";
constexpr std::uint64_t NameCount = 100'000'000;

// Index 123456789 becomes `va_batch_23456789.bin`.
std::string FileName(std::uint64_t index) { return fmt::format("{}{:08}.bin", NamePrefix, index % NameCount); }

std::optional<std::uint64_t> DigitsOf(const std::string& name) {
  if (!name.starts_with(NamePrefix)) return std::nullopt;
  std::uint64_t digits = 0;
  std::from_chars(name.data() + NamePrefix.size(), name.data() + name.size(), digits);
  // Rebuilding the name checks digit count and extension at once: `va_batch_7.bin` parses as 7 but
  // is refused, because 7 is written with leading zeros.
  return name == FileName(digits) ? std::optional(digits) : std::nullopt;
}

std::uint64_t NearestIndex(std::uint64_t digits, std::uint64_t nearIndex) {
  const std::uint64_t index = nearIndex - nearIndex % NameCount + digits;
  // Near 200000005, digits 99999999 first give 299999999, which is over half a cycle ahead, so
  // 199999999 is taken. In the first cycle nothing is subtracted, as the unsigned index would
  // wrap.
  if (index + NameCount / 2 < nearIndex) return index + NameCount;
  return index > nearIndex + NameCount / 2 && index >= NameCount ? index - NameCount : index;
}

}  // namespace

std::filesystem::path FileHelper::GetRootPathForSchema(Schema schema) const {
  return schema == FirstSchema ? rootPath : rootPath / std::to_string(schema);
}

std::filesystem::path FileHelper::GetBinaryFilePath(BatchId batch) const {
  return GetRootPathForSchema(batch.schema) / FileName(batch.index);
}

void FileHelper::EnsureFolderForVersion(Schema schema) const {
  try {
    std::filesystem::create_directories(GetRootPathForSchema(schema));
  } catch (const std::filesystem::filesystem_error&) {
    LogHelper::LogException("cannot create root folder");
  }
}

std::vector<BatchId> FileHelper::ListBatches(std::uint64_t nearIndex) const {
  std::vector<BatchId> batches;
  for (const Schema schema : KnownSchemas) {
    const std::filesystem::path folder = GetRootPathForSchema(schema);
    // A schema without a folder has no batches; iterating over it would throw.
    if (!std::filesystem::is_directory(folder)) continue;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
      if (const auto digits = DigitsOf(entry.path().filename()); digits && entry.is_regular_file())
        batches.push_back({NearestIndex(*digits, nearIndex), schema});
  }
  // Directory order is unspecified. Ids compare by index before schema, so batches from different
  // folders interleave by age.
  std::ranges::sort(batches);
  return batches;
}

}  // namespace quillory::Tarvex
