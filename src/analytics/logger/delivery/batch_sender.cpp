#include "analytics/logger/delivery/batch_sender.h"

#include "analytics/logger/files/compression_helper.h"
#include "analytics/logger/log_helper.h"
#include "platform/core/device.h"
#include "platform/storage/files.h"
#include "platform/tasks/worker.h"

namespace quillory::Tarvex {
namespace {

void DeleteTooOld(const std::filesystem::path& path) {
  try {
    std::filesystem::remove(path);
  } catch (const std::filesystem::filesystem_error&) {
    LogHelper::LogException("GetFilePathToSend, delete too old error");
  }
}

std::optional<BatchId> TrimAndSearch(const FileHelper& files, const Preferences& state, std::uint64_t endIndex) {
  std::optional<BatchId> newest;
  for (const BatchId batch : files.ListBatches(state.currentBatchIndex)) {
    if (batch.index < state.FirstKeptIndex())
      DeleteTooOld(files.GetBinaryFilePath(batch));
    else if (batch.index >= state.oldestBatchIndex && batch.index < endIndex && batch.schema >= state.lastSchemaKnown)
      newest = batch;
  }
  return newest;
}

}  // namespace

BatchSender::BatchSender(Preferences& state, const BatchUploader& uploader, FileHelper files)
    : state(state), uploader(uploader), files(std::move(files)) {}

Task<BatchSender::Target> BatchSender::SendBatchAsync(std::uint64_t endIndex, CancellationToken token) {
  if (!Device::Instance().IsInternetReachable()) co_return Target::NotApplicable;
  const std::optional<BatchId> batch = co_await GetBatchToSend(endIndex);
  if (!batch) co_return Target::CruisingSpeed;
  std::string bytes;
  try {
    bytes = co_await RunOnWorker(std::bind_front(Files::Read, files.GetBinaryFilePath(*batch)));
  } catch (const std::filesystem::filesystem_error& failure) {
    co_return ReportUnreadable(*batch, failure);
  }
  co_return co_await SendStored(*batch, std::move(bytes), token);
}

Task<std::optional<BatchId>> BatchSender::GetBatchToSend(std::uint64_t endIndex) {
  try {
    if (state.oldestBatchIndex < endIndex) {
      state.oldestBatchIndex = std::max(state.oldestBatchIndex, state.FirstKeptIndex());
      if (const auto batch = co_await RunOnWorker(std::bind_front(TrimAndSearch, files, state, endIndex)))
        co_return batch;
    }
    // No further than was searched: another batch may have been closed meanwhile.
    state.oldestBatchIndex = std::max(state.oldestBatchIndex, endIndex);
    state.lastSchemaKnown = CurrentSchema;
  } catch (const std::filesystem::filesystem_error&) {
    LogHelper::LogException("GetFilePathToSend, failed");
  }
  co_return std::nullopt;
}

Task<BatchSender::Target> BatchSender::SendStored(BatchId batch, std::string bytes, CancellationToken token) {
  if (!CompressionHelper::Check(bytes)) {
    const std::filesystem::path path = files.GetBinaryFilePath(batch);
    Log::Exception("[Tarvex] - File corrupted, path: {} file length: {}", path.string(), bytes.size());
    MovePast(batch);
    co_await RunOnWorker([path] { std::filesystem::remove(path); });
    co_return Target::Error;
  }
  if (co_await uploader.Send({batch, std::move(bytes)}, token)) MovePast(batch);
  co_return state.oldestBatchIndex == state.currentBatchIndex ? Target::CruisingSpeed : Target::Fast;
}

BatchSender::Target BatchSender::ReportUnreadable(BatchId batch,
                                                  const std::filesystem::filesystem_error& failure) const {
  const std::string place = fmt::format("{}, oldest: {}, current:{}, schema: {}", batch.index, state.oldestBatchIndex,
                                        state.currentBatchIndex, batch.schema);
  if (failure.code() == std::errc::no_such_file_or_directory) {
    Log::Exception("[Tarvex] - File does not exists: {}, path: {}, exists: False", place, failure.path1().string());
    return Target::Error;
  }
  Log::Exception("[Tarvex] - File not red: {}: {}", place, failure.what());
  return Target::CruisingSpeed;
}

void BatchSender::MovePast(BatchId batch) {
  if (batch.index == state.oldestBatchIndex) ++state.oldestBatchIndex;
}

}  // namespace quillory::Tarvex
