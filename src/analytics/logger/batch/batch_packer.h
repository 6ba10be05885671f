#pragma once

#include <memory>
#include <optional>
#include <string>

#include "analytics/logger/batch/batch.h"

namespace flatbuffers {
class FlatBufferBuilder;
}

namespace quillory::Tarvex {

// The state of the client at the moment of a packing.
struct ClientStatus {
  std::string pseudoId;
  std::optional<std::uint64_t> availableBytes;
  bool diskErrorReported = false;
  std::uint64_t oldestBatchIndex = 0;
  std::uint64_t currentBatchIndex = 0;
};

// Writes the current batch, with the facts of the device, as a buffer of `batch.fbs`.
class BatchPacker {
 public:
  BatchPacker();
  ~BatchPacker();

  std::string Pack(const Batch& batch, const ClientStatus& status);

 private:
  std::unique_ptr<flatbuffers::FlatBufferBuilder> builder;
};

}  // namespace quillory::Tarvex
