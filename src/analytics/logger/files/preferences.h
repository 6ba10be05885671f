#pragma once

#include <cstdint>

#include <QUuid>

#include "analytics/logger/files/file_helper.h"

namespace quillory::Tarvex {

// What the client remembers between runs, in `va_prefs.dat`.
struct Preferences {
  // Batches further behind the current one are deleted unsent.
  static constexpr std::uint64_t MaxWaitingBatches = 1000;

  // Never fails: what cannot be read takes its default, and the current index moves past every stored batch.
  static Preferences Read(const FileHelper& files);
  // A failure is logged and leaves the previous file whole.
  bool Write(const FileHelper& files) const;

  std::uint64_t FirstKeptIndex() const { return currentBatchIndex - std::min(currentBatchIndex, MaxWaitingBatches); }

  bool operator==(const Preferences&) const = default;

  QUuid guid = QUuid::createUuid();
  // The batch being filled.
  std::uint64_t currentBatchIndex = 1;
  // The lowest index that may still have an unsent file.
  std::uint64_t oldestBatchIndex = 0;
  // No batch of an older schema is waiting.
  Schema lastSchemaKnown = CurrentSchema;
};

}  // namespace quillory::Tarvex
