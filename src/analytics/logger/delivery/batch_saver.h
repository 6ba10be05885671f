#pragma once

#include <optional>
#include <set>

#include "analytics/logger/batch/batch_manager.h"
#include "analytics/logger/delivery/batch_uploader.h"

namespace quillory::Tarvex {

// Keeps the files in step with the current batch and the state, and closes a batch that is old or large enough.
// Whatever it has packed is written, cancelled or not.
class BatchSaver {
 public:
  BatchSaver(BatchManager& batches, const BatchUploader& uploader, FileHelper files);

  Task<> SaveBatchLoopAction(int loopCount, CancellationToken token);
  Task<> SavePreferencesLoopAction();

  // Every batch below this index is closed and has had its last write.
  std::uint64_t FirstUnfinishedIndex() const;

 private:
  // True when a batch was closed, or would have been if it had events.
  Task<bool> SaveCurrentBatchAsync(bool createNewBatch, CancellationToken token);
  Task<> Store(PackedBatch packed, CancellationToken token);

  BatchManager& batches;
  const BatchUploader& uploader;
  const FileHelper files;
  int batchProgression = 0;
  int nextBatchLoopCount = 5;
  std::multiset<std::uint64_t> beingStored;
  std::optional<Preferences> writtenState;
  bool writeFailing = false;
};

}  // namespace quillory::Tarvex
