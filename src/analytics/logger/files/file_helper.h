#pragma once

#include <compare>
#include <cstdint>
#include <filesystem>
#include <vector>

#include "analytics/logger/files/schema.h"

namespace quillory::Tarvex {

struct BatchId {
  std::uint64_t index;
  Schema schema = CurrentSchema;

  auto operator<=>(const BatchId&) const = default;
};

// Where the client keeps its files. A plain value, so worker jobs carry their own copy.
struct FileHelper {
  std::filesystem::path GetPreferencesFilePath() const { return rootPath / "va_prefs.dat"; }
  std::filesystem::path GetRootPathForSchema(Schema schema) const;
  std::filesystem::path GetBinaryFilePath(BatchId batch) const;

  // A failure is logged.
  void EnsureFolderForVersion(Schema schema) const;
  // The stored batches, the oldest first. A name holds eight digits only, so it stands for the index with those
  // digits that lies nearest to `nearIndex`. Throws when a folder cannot be read.
  std::vector<BatchId> ListBatches(std::uint64_t nearIndex) const;

  std::filesystem::path rootPath;
};

}  // namespace quillory::Tarvex
