#pragma once

#include <optional>
#include <string>
#include <vector>

#include "analytics/logger/batch/batch_packer.h"
#include "analytics/logger/files/preferences.h"
#include "platform/tasks/task.h"

namespace quillory::Tarvex {

struct PackedBatch {
  std::string bytes;
  std::uint64_t index;
  // The next batch has begun, so these bytes are all that is left of this one.
  bool closed;
};

// Holds the batch being filled, the latest value of every user property and the stored state of the client.
class BatchManager {
 public:
  explicit BatchManager(std::vector<UserProperty> userProperties);

  // Events may be added from the start, but `State` and packing need this to have ended.
  Task<> LoadState(FileHelper files);
  Preferences& State() { return preferences; }

  template <class Kind>
  void AddEvent(Kind event) {
    std::get<std::vector<Stamped<Kind>>>(batch.events).push_back({std::move(event), ToTs(Calendar::Now())});
    dirtyWithFile = true;
  }
  // A value equal to the one held is not a change.
  void SetUserProperty(UserProperty property);

  // Nothing for a batch without events. Starts the next batch on request, or when this one is larger than `maxSize`.
  std::optional<PackedBatch> PrepareBatchToWrite(bool createNext, std::size_t maxSize);

  // The batch has changed since it was last packed, or those bytes did not reach their file.
  bool dirtyWithFile = false;
  bool diskErrorReported = false;

 private:
  void CreateBatch();

  Preferences preferences;
  std::string pseudoId;
  std::optional<std::uint64_t> availableBytes;
  std::vector<UserProperty> runtimeUserProperties;
  Batch batch;
  BatchPacker packer;
};

// The device's identifier, unless it is the placeholder that many devices share.
std::string GetDevicePseudoId(const std::string& deviceIdentifier, const QUuid& fallback);

}  // namespace quillory::Tarvex
