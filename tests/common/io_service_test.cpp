/*
 * Checks the file service that encrypts cached data: the format on disk, the care of the generated
 * key, and the behaviour when reading, writing, moving or copying fails. Write and Read are thin
 * helpers that pass text through unchanged, so the tests see the effect of storage and encryption
 * alone. A failed read yields the fallback text, and a failed write an error result that leaves
 * the file as it was. Log lines are part of the contract, so the tests count them with Take.
 */
#include "common/io/data_encryption_service.h"
#include "common/io/io_service_provider.h"
#include "platform/storage/files.h"
#include "support/driver.h"

namespace quillory {
namespace {

namespace fs = std::filesystem;
using IoServiceProvider::ForCaches;
using IoServiceProvider::GetPath;

std::string Same(const std::string& text) { return text; }
std::string Fallback() { return "default"; }

// Takes the service as a parameter so that a test can write with an unusable key, while Read goes
// through ForCaches.
Result<void> Write(const IoService& io, const std::string& text, const char* file = "file") {
  return io.SafeSerializeToStringAndWriteDataToFile(text, Same, GetPath(file), true);
}

std::string Read(const char* file = "file", IoLogging logging = {}) {
  return ForCaches().SafeReadFileAndConvertIfPresentOrDefault(GetPath(file), Same, Fallback, true, logging);
}

TEST(IoService, AnEncryptedFileIsTheBase64OfStandardAesUnderTheConfiguredKey) {
  Driver game;
  game.UseSettings(R"({"cacheKey": "0123456789abcdef", "cacheIv": "fedcba9876543210"})");
  ASSERT_TRUE(Write(ForCaches(), "Grüße").IsOk());
  // The text has 7 bytes in UTF-8 and is padded to one AES block of 16, which makes 24 characters
  // of Base64. Files written earlier stay readable only as long as this result does not change.
  EXPECT_EQ(Files::Read(GetPath("file")), "AqKnVL8T0OvwRRBx61cqRQ==");
  // A byte order mark in front of the Base64 must not disturb the reading.
  Files::WriteAtomically(GetPath("file"), "\xEF\xBB\xBF" + Files::Read(GetPath("file")));
  EXPECT_EQ(Read(), "Grüße");
}

TEST(IoService, AGeneratedKeyIsPrivateAndKeptAndADamagedOneIsSetAside) {
  Driver game;
  ASSERT_TRUE(Write(ForCaches(), "token").IsOk());
  EXPECT_EQ(fs::status(GetPath("cache.key")).permissions(), fs::perms::owner_read | fs::perms::owner_write);
  // The new process has to find the key in its file; a key made afresh could not decrypt the
  // token.
  game.RestartProcess();
  EXPECT_EQ(Read(), "token");

  // A damaged key comes back from its copy; damaged with its copy, it is made afresh, and every damaged file is kept.
  Files::WriteAtomically(GetPath("cache.key"), "AAAA");
  game.RestartProcess();
  EXPECT_EQ(Read(), "token");
  EXPECT_EQ(game.log.Take("is unreadable"), 1);
  EXPECT_EQ(game.log.Take("The key cache is read from cache.last-good.key"), 1);
  Files::WriteAtomically(GetPath("cache.key"), "BBBB");
  Files::WriteAtomically(GetPath("cache.last-good.key"), "CCCC");
  game.RestartProcess();
  // Under a new key the old cipher can fail or, by chance, decrypt to garbage. So the text is
  // merely compared with the token, and a possible exception is not logged.
  EXPECT_NE(Read("file", {.logException = false}), "token");
  EXPECT_EQ(game.log.Take("is unreadable"), 2);
  EXPECT_EQ(game.log.Take("The key cache is made afresh"), 1);
  EXPECT_EQ(Files::Read(GetPath("cache.key.unreadable-1")), "AAAA");
  // The number goes up with each damaged file of the same name, so the first one is not
  // overwritten.
  EXPECT_EQ(Files::Read(GetPath("cache.key.unreadable-2")), "BBBB");
  EXPECT_EQ(Files::Read(GetPath("cache.last-good.key.unreadable-1")), "CCCC");
}

TEST(IoService, AFailedWriteLeavesTheOldContentWhole) {
  Driver game;
  ASSERT_TRUE(Write(ForCaches(), "old").IsOk());
  // A key or an initialisation vector of the wrong length fails, and so does a missing folder.
  // None of the three may touch the file that is already there.
  EXPECT_TRUE(Write(IoService("short", "fedcba9876543210"), "new").IsErr());
  EXPECT_TRUE(Write(IoService("0123456789abcdef", "short"), "new").IsErr());
  EXPECT_TRUE(Write(ForCaches(), "new", "nowhere/file").IsErr());
  EXPECT_EQ(Read(), "old");
}

TEST(IoService, FailedReadsGiveTheDefaultAndLogAsAsked) {
  struct Row {
    const char* file;
    IoLogging logging;
    int lines;
  };
  Driver game;
  ForCaches();
  Files::WriteAtomically(GetPath("plain"), "{not encrypted}");
  // The first flag covers a file that is simply absent, the second a read that goes wrong. A
  // missing folder counts as the latter, as does text that cannot be decrypted.
  for (auto [file, logging, lines] :
       {Row{"absent", {false, true}, 0}, Row{"absent", {true, false}, 1}, Row{"nowhere/absent", {false, true}, 1},
        Row{"plain", {false, true}, 1}, Row{"plain", {true, false}, 0}}) {
    EXPECT_EQ(Read(file, logging), "default") << file;
    // The empty text matches any line, so this counts the whole log of the row and clears it for
    // the next.
    EXPECT_EQ(game.log.Take(""), lines) << file;
  }
}

TEST(IoService, AMigrationDeletesTheOldFileOnlyOnceTheNewOneIsWritten) {
  Driver game;
  // The old file holds a bare number and the new one a text, so 7 is parsed and turned into level
  // 7 before it is written.
  const auto migrate = [](const char* file) {
    return ForCaches().SafeReadFileAndConvertIfPresentOrTryOldPathOrDefault(
        GetPath(file), {.oldPath = GetPath("old")}, Same, [](const std::string& text) { return std::stoi(text); },
        [](int level) { return fmt::format("level {}", level); }, Same, Fallback, true);
  };
  EXPECT_EQ(migrate("file"), "default");

  Files::WriteAtomically(GetPath("old"), "7");
  // The new file cannot be written here. The caller still gets the converted value and the old
  // file stays, so that the next call can migrate it.
  EXPECT_EQ(migrate("nowhere/file"), "level 7");
  EXPECT_EQ(game.log.Take("nowhere"), 2);
  EXPECT_EQ(migrate("file"), "level 7");
  EXPECT_FALSE(fs::exists(GetPath("old")));
  // The old file is gone by now, so this value comes from the new one.
  EXPECT_EQ(migrate("file"), "level 7");
}

TEST(IoService, ACopyReplacesItsDestinationOnlyWhenAllowed) {
  Driver game;
  const IoService& io = IoServiceProvider::Shared();
  Files::WriteAtomically(GetPath("from"), "new");
  Files::WriteAtomically(GetPath("to"), "old");
  for (const bool overWrite : {false, true}) {
    // A copy onto an existing file without permission is an error with one log line, and the
    // destination keeps its content.
    EXPECT_EQ(io.SafeCopyFileIfPresent(GetPath("from"), GetPath("to"), {}, overWrite).IsOk(), overWrite);
    EXPECT_EQ(Files::Read(GetPath("to")), overWrite ? "new" : "old");
  }
  EXPECT_EQ(game.log.Take("cannot copy"), 1);
}

TEST(DataEncryption, EveryCipherDiffersAndABadOneGivesTheEmptyText) {
  Driver game;
  const std::string cipher = DataEncryptionService::Encrypt("secret");
  // Equal texts give different ciphers, so ciphers cannot be compared to find out whether the
  // texts match.
  EXPECT_NE(DataEncryptionService::Encrypt("secret"), cipher);
  EXPECT_EQ(DataEncryptionService::Decrypt(cipher), "secret");
  // A cipher that is too short gives the empty text and a log line instead of an exception.
  EXPECT_EQ(DataEncryptionService::Decrypt("short"), "");
  EXPECT_EQ(game.log.Take("too short"), 1);
}

}  // namespace
}  // namespace quillory
