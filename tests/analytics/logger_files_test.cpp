/*
 * Pins the bytes and file names that the logger leaves on disk, and the repair of its state when
 * it is read back. LittleEndian and StateFile build the expected state file by hand, independently
 * of Preferences::Write, so a change of layout shows up here. The first test compares that layout
 * and the batch paths; the second puts damaged or outdated states beside stored batches and checks
 * what Preferences::Read makes of them.
 */
#include <QtEndian>

#include "analytics/logger/files/preferences.h"
#include "platform/storage/files.h"
#include "support/driver.h"

namespace quillory::Tarvex {
namespace {

// The width follows the type of the argument, so callers must pass the exact integer type: a
// quint16 gives 2 bytes, a quint64 gives 8.
std::string LittleEndian(auto number) {
  std::string bytes(sizeof number, '\0');
  qToLittleEndian(number, bytes.data());
  return bytes;
}

// The fields take 2 + 16 + 8 + 8 + 4 = 38 bytes. Version 1 ends before the schema, at 34.
std::string StateFile(quint16 version, quint64 current, quint64 oldest, quint32 schema = 20100) {
  return LittleEndian(version) + "0123456789abcdef" + LittleEndian(current) + LittleEndian(oldest) +
         LittleEndian(schema);
}

TEST(LoggerState, KeepsItsLayoutOnDisk) {
  const Driver game;
  const FileHelper files{game.DataFolder()};
  // This id is stored as the text 0123456789abcdef: its first three groups are written in
  // little-endian order, so 33323130 becomes the bytes 30 31 32 33, and the rest keeps its order.
  const Preferences state{QUuid("33323130-3534-3736-3839-616263646566"), 7, 4, 20000};
  ASSERT_TRUE(state.Write(files));
  EXPECT_EQ(Files::Read(game.DataFolder() / "va_prefs.dat"), StateFile(2, 7, 4, 20000));
  EXPECT_EQ(Preferences::Read(files), state);
  // The name holds the last eight digits of the index, so 123456789 becomes 23456789. Schema 10000
  // has no folder of its own.
  EXPECT_EQ(files.GetBinaryFilePath({123'456'789}), game.DataFolder() / "20100/va_batch_23456789.bin");
  EXPECT_EQ(files.GetBinaryFilePath({1, 10000}), game.DataFolder() / "va_batch_00000001.bin");
}

TEST(LoggerState, IsRepairedSoThatNoStoredBatchIsOverwrittenOrStranded) {
  struct Row {
    const char* name;
    std::optional<std::string> file;
    std::vector<std::uint64_t> stored;
    std::tuple<std::uint64_t, std::uint64_t, Schema> currentOldestSchema;
    const char* logged = nullptr;
  };
  // The current index must lie beyond the stored batches: 7 with files 7 and 8 becomes 9. An
  // oldest index ahead of the current one becomes 0, and one too far behind is raised to 1000
  // below it. In the last row the name for 0 is read as 100'000'000, the index nearest to the
  // current one, so the next is 100'000'001.
  for (const Row& row : std::vector<Row>{
           {"fresh", {}, {}, {1, 0, 20100}},
           {"late", StateFile(2, 7, 3), {7, 8}, {9, 3, 20100}},
           {"missing", {}, {5, 8}, {9, 0, 20100}},
           {"one byte", "\x02", {1, 2}, {3, 0, 20100}, "Read prefs failed"},
           {"cut short", StateFile(2, 7, 3).substr(0, 30), {7}, {8, 0, 20100}, "Read prefs failed"},
           {"version 1", StateFile(1, 7, 3).substr(0, 34), {}, {7, 3, 10000}},
           {"version 3", StateFile(3, 7, 3), {2}, {3, 0, 20100}, "Cannot read preferences version 3"},
           {"unknown schema", StateFile(2, 7, 3, 42), {}, {7, 3, 20100}},
           {"oldest ahead", StateFile(2, 7, 90), {5}, {7, 0, 20100}},
           {"oldest far behind", StateFile(2, 1ull << 50, 0), {}, {1ull << 50, (1ull << 50) - 1000, 20100}},
           {"all ones", StateFile(2, ~0ull, ~0ull), {4}, {5, 0, 20100}},
           {"names wrap", StateFile(2, 99'999'999, 99'999'990), {99'999'999, 0}, {100'000'001, 99'999'990, 20100}}}) {
    // A new Driver per row keeps the files of one row out of the next.
    Driver game;
    const FileHelper files{game.DataFolder()};
    files.EnsureFolderForVersion(CurrentSchema);
    if (row.file) Files::WriteAtomically(files.GetPreferencesFilePath(), *row.file);
    // Empty files suffice, because the repair goes by their names.
    for (const std::uint64_t index : row.stored) Files::WriteAtomically(files.GetBinaryFilePath({index}), "");

    const Preferences state = Preferences::Read(files);
    EXPECT_EQ(std::tuple(state.currentBatchIndex, state.oldestBatchIndex, state.lastSchemaKnown),
              row.currentOldestSchema)
        << row.name;
    if (row.logged) EXPECT_EQ(game.log.Take(row.logged), 1) << row.name;
  }
}

}  // namespace
}  // namespace quillory::Tarvex
