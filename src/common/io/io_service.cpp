/*
 * Does the file work behind the templates of the header. `ReadText` and `WriteText` throw, and
 * their callers wrap them in `Attempt`, which turns the exception into a `Result`.
 */
#include "common/io/io_service.h"

#include "platform/crypto/aes.h"
#include "platform/crypto/base64.h"
#include "platform/storage/files.h"

namespace quillory {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

// The error code overload answers false where the other would throw.
bool FolderExists(const fs::path& file) {
  std::error_code ignored;
  return fs::is_directory(file.parent_path(), ignored);
}

[[noreturn]] void Fail(const char* what, const fs::path& path, std::errc reason) {
  throw fs::filesystem_error(what, path, std::make_error_code(reason));
}

}  // namespace

Result<void> IoService::SafeDeleteFile(const Path& path) const {
  return Attempt([&] {
    // `fs::remove` reports no error for a missing file, so a missing folder has to be caught here.
    if (!FolderExists(path)) Fail("cannot delete", path, std::errc::no_such_file_or_directory);
    // `fs::remove` would delete an empty folder.
    if (fs::is_directory(path)) Fail("cannot delete", path, std::errc::is_a_directory);
    fs::remove(path);
  });
}

Result<void> IoService::SafeCopyFileIfPresent(const Path& from, const Path& destination, IoLogging logging,
                                              bool overWrite) const {
  const auto copy = [&] {
    // Read in full before the destination is touched, so a missing source changes nothing.
    const std::string content = Files::Read(from);
    if (!overWrite && fs::exists(destination)) Fail("cannot copy to", destination, std::errc::file_exists);
    Files::WriteAtomically(destination, content);
  };
  return Logged(Attempt(copy), from, logging);
}

bool IoService::IsFileNotFound(const std::exception_ptr& failure, const Path& path) {
  try {
    std::rethrow_exception(failure);
  } catch (const fs::filesystem_error& error) {
    // With the default `IoLogging`, a save absent from an existing folder stays silent, but one
    // whose folder is missing is logged.
    return error.code() == std::errc::no_such_file_or_directory && error.path1() == path && FolderExists(path);
  } catch (...) {
    return false;
  }
}

std::string IoService::ReadText(const Path& path, bool useEncryption) const {
  std::string text = Files::Read(path);
  // Removed before decoding too, as the mark is not Base64.
  if (text.starts_with(ByteOrderMark)) text.erase(0, ByteOrderMark.size());
  return useEncryption ? AesCbcDecrypt(Base64Decode(text), encryptionKey, vector) : text;
}

void IoService::WriteText(const Path& path, const std::string& text, bool useEncryption) const {
  Files::WriteAtomically(path, useEncryption ? Base64Encode(AesCbcEncrypt(text, encryptionKey, vector)) : text);
}

void IoService::FinishMigration(const Result<void>& written, const IoMigration& migration, IoLogging logging) const {
  LogIfExceptionAndCondition(written, logging.logException);
  // The old file goes only once the new one is written; after a failed write it remains to be
  // converted again next time.
  if (written.IsOk() && migration.deleteOldFileIfConversionAndSerializationSucceed)
    LogIfExceptionAndCondition(SafeDeleteFile(migration.oldPath), logging.logException);
}

}  // namespace quillory
