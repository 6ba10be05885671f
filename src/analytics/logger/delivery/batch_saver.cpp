#include "analytics/logger/delivery/batch_saver.h"

#include "analytics/logger/files/compression_helper.h"
#include "platform/core/log.h"
#include "platform/storage/files.h"
#include "platform/tasks/task_scope.h"
#include "platform/tasks/worker.h"

namespace quillory::Tarvex {
namespace {

constexpr std::size_t MaxBatchSize = 3072;
constexpr int MaxBatchProgression = 20;

struct Unstored {
  // Compressed.
  std::string bytes;
  std::exception_ptr failure;
};

// Gives the bytes back when they could not be stored.
std::optional<Unstored> WriteBatch(const std::filesystem::path& path, const std::string& buffer) {
  std::string bytes = CompressionHelper::Compress(buffer);
  try {
    std::filesystem::create_directories(path.parent_path());
    Files::WriteAtomically(path, bytes);
    return std::nullopt;
  } catch (const std::filesystem::filesystem_error&) {
    return Unstored{std::move(bytes), std::current_exception()};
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
  std::optional<Unstored> unstored =
      co_await RunOnWorker(std::bind_front(WriteBatch, files.GetBinaryFilePath(batch), std::move(packed.bytes)));
  // A folder that cannot be written fails every write until it can, so only the first failure is told, and the end.
  if (!unstored) {
    if (std::exchange(writeFailing, false))
      Log::Info("[Tarvex] - SaveCurrentBatchAsync - The batches are written again");
    co_return;
  }
  if (!std::exchange(writeFailing, true))
    Log::Exception("[Tarvex] - SaveCurrentBatchAsync - Cannot write batch: {}", Log::Describe(unstored->failure));
  batches.diskErrorReported = true;
  if (packed.closed)
    co_await uploader.Send({batch, std::move(unstored->bytes), /*isImmediate=*/true}, token);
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
