#include "analytics/logger/delivery/batch_saver.h"

#include "analytics/logger/files/compression_helper.h"
#include "analytics/logger/log_helper.h"
#include "platform/storage/files.h"
#include "platform/tasks/task_scope.h"
#include "platform/tasks/worker.h"

namespace quillory::Tarvex {
namespace {

constexpr std::size_t MaxBatchSize = 3072;
constexpr int MaxBatchProgression = 20;

// Gives the compressed bytes back when they could not be stored.
std::optional<std::string> WriteBatch(const std::filesystem::path& path, const std::string& buffer) {
  std::string bytes = CompressionHelper::Compress(buffer);
  try {
    std::filesystem::create_directories(path.parent_path());
    Files::WriteAtomically(path, bytes);
    return std::nullopt;
  } catch (const std::filesystem::filesystem_error&) {
    LogHelper::LogException("SaveCurrentBatchAsync - Cannot write batch");
    return bytes;
  }
}

}  // namespace

BatchSaver::BatchSaver(BatchManager& batches, const BatchUploader& uploader, FileHelper files)
    : batches(batches), uploader(uploader), files(std::move(files)) {}

// The first batches of a run are short, so that even a brief visit is heard of.
Task<> BatchSaver::SaveBatchLoopAction(int loopCount, CancellationToken token) {
  if (!co_await SaveCurrentBatchAsync(loopCount >= nextBatchLoopCount, token)) co_return;
  batchProgression = std::min(batchProgression + 1, MaxBatchProgression);
  nextBatchLoopCount = batchProgression + loopCount;
}

Task<bool> BatchSaver::SaveCurrentBatchAsync(bool createNewBatch, CancellationToken token) {
  if (!batches.dirtyWithFile && !createNewBatch) co_return false;
  std::optional<PackedBatch> packed = batches.PrepareBatchToWrite(createNewBatch, MaxBatchSize);
  if (!packed) co_return createNewBatch;
  const bool closed = packed->closed;
  co_await Store(std::move(*packed), token);
  co_return closed;
}

Task<> BatchSaver::Store(PackedBatch packed, CancellationToken token) {
  const ScopeGuard finished([this, entry = beingStored.insert(packed.index)] { beingStored.erase(entry); });
  const BatchId batch{packed.index};
  std::optional<std::string> unstored =
      co_await RunOnWorker(std::bind_front(WriteBatch, files.GetBinaryFilePath(batch), std::move(packed.bytes)));
  if (!unstored) co_return;
  batches.diskErrorReported = true;
  if (packed.closed)
    co_await uploader.Send({batch, std::move(*unstored), /*isImmediate=*/true}, token);
  else
    batches.dirtyWithFile = true;
}

std::uint64_t BatchSaver::FirstUnfinishedIndex() const {
  return beingStored.empty() ? batches.State().currentBatchIndex : *beingStored.begin();
}

// After a failure the next attempt waits for the next change.
Task<> BatchSaver::SavePreferencesLoopAction() {
  const Preferences state = batches.State();
  if (std::exchange(writtenState, state) == state) co_return;
  if (!co_await RunOnWorker([state, files = files] { return state.Write(files); })) batches.diskErrorReported = true;
}

}  // namespace quillory::Tarvex
