/*
 * Keeps the client's state between runs in a small little-endian file. Reading takes what it can
 * and then repairs the values against the batches on disk, so that damage or a late save still
 * leaves usable indices. Fields are read in the order in which they are written, with the version
 * first to tell which ones follow.
 */
#include "analytics/logger/files/preferences.h"

#include <algorithm>

#include <QDataStream>
#include <QIODevice>

#include "analytics/logger/log_helper.h"
#include "platform/storage/files.h"

namespace quillory::Tarvex {
namespace {

constexpr quint16 FileVersion = 2;
constexpr quint16 VersionWithoutSchema = 1;
// Only damage gets an index this far, and counting on from it could overflow.
constexpr std::uint64_t ImplausibleIndex = std::uint64_t{1} << 62;

template <class T>
T ReadField(QDataStream& stream) {
  T value{};
  stream >> value;
  // The stream reports short input by its status, not by throwing. Checking here keeps the failed
  // value out of `state`.
  if (stream.status() != QDataStream::Ok) throw std::runtime_error("The file is too short");
  return value;
}

// Leaves what it has read in `state` when it fails.
void ReadFields(const std::string& bytes, Preferences& state) {
  QDataStream stream(QByteArray::fromStdString(bytes));
  stream.setByteOrder(QDataStream::LittleEndian);
  const auto version = ReadField<quint16>(stream);
  // An unknown version leaves every field at its default.
  if (version != FileVersion && version != VersionWithoutSchema)
    return Log::Error("[Tarvex] - Preferences - Cannot read preferences version {}", version);
  state.guid = ReadField<QUuid>(stream);
  state.currentBatchIndex = ReadField<quint64>(stream);
  state.oldestBatchIndex = ReadField<quint64>(stream);
  // Version 1 files have no schema field, so the oldest schema is assumed and its batches still
  // count as possibly waiting.
  state.lastSchemaKnown = version == FileVersion ? ReadField<quint32>(stream) : FirstSchema;
}

// The last batch of the previous run thereby counts as closed.
void FixLateCurrentBatchIndex(Preferences& state, const FileHelper& files) {
  try {
    const std::vector<BatchId> stored = files.ListBatches(state.currentBatchIndex);
    // If 41 was saved but batch 43 is stored, the index becomes 44, so that new batches do not
    // take the names of stored ones.
    if (!stored.empty()) state.currentBatchIndex = std::max(state.currentBatchIndex, stored.back().index + 1);
  } catch (const std::filesystem::filesystem_error&) {
    LogHelper::LogException("Preferences - Cannot list the batches");
  }
}

void Repair(Preferences& state, const FileHelper& files) {
  // Comes first, because listing uses the index as its anchor and the steps below count from it.
  if (state.currentBatchIndex >= ImplausibleIndex) state.currentBatchIndex = 1;
  if (state.oldestBatchIndex > state.currentBatchIndex) state.oldestBatchIndex = 0;
  FixLateCurrentBatchIndex(state, files);
  // Needs the final current index: at 1500 the first kept one is 500, so an oldest index of 200
  // rises to 500.
  state.oldestBatchIndex = std::max(state.oldestBatchIndex, state.FirstKeptIndex());
  // The binary search needs `KnownSchemas` in ascending order.
  if (!std::ranges::binary_search(KnownSchemas, state.lastSchemaKnown)) state.lastSchemaKnown = CurrentSchema;
}

}  // namespace

Preferences Preferences::Read(const FileHelper& files) {
  Preferences state;
  try {
    const std::filesystem::path path = files.GetPreferencesFilePath();
    if (std::filesystem::exists(path)) ReadFields(Files::Read(path), state);
  } catch (const std::exception&) {
    LogHelper::LogException("Preferences - Read prefs failed");
  }
  // Runs even without a readable file, so stored batches also move the default index forward.
  Repair(state, files);
  return state;
}

bool Preferences::Write(const FileHelper& files) const {
  QByteArray bytes;
  QDataStream stream(&bytes, QIODevice::WriteOnly);
  stream.setByteOrder(QDataStream::LittleEndian);
  // The explicit types fix the widths that `ReadFields` expects; a changed layout needs a new
  // version number.
  stream << FileVersion << guid << quint64{currentBatchIndex} << quint64{oldestBatchIndex} << lastSchemaKnown;
  try {
    Files::WriteAtomically(files.GetPreferencesFilePath(), bytes.toStdString());
    return true;
  } catch (const std::filesystem::filesystem_error&) {
    LogHelper::LogException("Preferences - Write failed");
    return false;
  }
}

}  // namespace quillory::Tarvex
