#pragma once

#include <optional>

#include "analytics/logger/delivery/batch_uploader.h"
#include "analytics/logger/delivery/task_helper.h"
#include "analytics/logger/files/preferences.h"

namespace quillory::Tarvex {

// Sends the stored batches, the newest first and one per step.
class BatchSender {
 public:
  using Target = TaskHelper::TaskRhythmTarget;

  BatchSender(Preferences& state, const BatchUploader& uploader, FileHelper files);

  // Looks only below `endIndex`.
  Task<Target> SendBatchAsync(std::uint64_t endIndex, CancellationToken token);

 private:
  Task<std::optional<BatchId>> GetBatchToSend(std::uint64_t endIndex);
  Task<Target> SendStored(BatchId batch, std::string bytes, CancellationToken token);
  Target ReportUnreadable(BatchId batch, const std::filesystem::filesystem_error& failure) const;
  void MovePast(BatchId batch);

  Preferences& state;
  const BatchUploader& uploader;
  const FileHelper files;
};

}  // namespace quillory::Tarvex
