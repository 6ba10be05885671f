/*
 * Reads and replaces whole files, turning the failures of Qt's file classes into filesystem errors
 * with a system code. Both directions clear `errno` first and pass on what the failing step left
 * in it. A failed write is then examined once more to find a more telling cause.
 */
#include "platform/storage/files.h"

#include <unistd.h>

#include <cerrno>

#include <QFile>
#include <QSaveFile>

#include "platform/core/log.h"

namespace quillory::Files {
namespace {

// The default is evaluated at each call, so it picks up the current `errno`. Zero would read as
// success and becomes `EIO`.
[[noreturn]] void Fail(const char* what, const std::filesystem::path& path, int error = errno) {
  throw std::filesystem::filesystem_error(what, path, std::error_code(error ? error : EIO, std::generic_category()));
}

// The save file refuses some writes before it tries them, and then says nothing of why, so what stands in the way is
// looked for here. `error` is what the failing step reported.
[[noreturn]] void FailToWrite(const std::filesystem::path& path, int error) {
  std::error_code unknown;
  // Looks at the link itself, while `exists` follows it; the two together reveal a link whose
  // target is gone.
  const std::filesystem::file_status status = std::filesystem::symlink_status(path, unknown);
  if (std::filesystem::is_symlink(status) && !std::filesystem::exists(path, unknown))
    Fail("cannot write through a link to nothing", path, ENOENT);
  if (std::filesystem::is_directory(path, unknown)) Fail("cannot write over a folder", path, EISDIR);
  if (std::filesystem::exists(status) && ::access(path.c_str(), W_OK) != 0) Fail("cannot write a read-only file", path);
  // A bare file name has no parent path, so the current folder is checked instead.
  const std::filesystem::path folder = path.parent_path().empty() ? "." : path.parent_path();
  if (::access(folder.c_str(), W_OK) != 0) Fail("cannot write in the folder", path);
  Fail("cannot write", path, error);
}

}  // namespace

std::string Read(const std::filesystem::path& path) {
  errno = 0;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) Fail("cannot open", path);
  std::string content = file.readAll().toStdString();
  if (file.error() != QFileDevice::NoError) Fail("cannot read", path);
  return content;
}

void WriteAtomically(const std::filesystem::path& path, std::string_view content) {
  errno = 0;
  // The content goes to a temporary file that `commit` renames over the target; any earlier
  // failure leaves the target untouched.
  QSaveFile file(QFile::decodeName(path.c_str()));
  // Wraps the caller's bytes without copying them, which holds because they outlive this call.
  const QByteArray bytes = QByteArray::fromRawData(content.data(), static_cast<qsizetype>(content.size()));
  // The flush is explicit because `commit` overlooks a full disk.
  if (!file.open(QIODevice::WriteOnly) || !file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner) ||
      file.write(bytes) != bytes.size() || !file.flush() || !file.commit())
    FailToWrite(path, errno);
}

void SetAside(const std::filesystem::path& path, std::string_view reason) {
  std::error_code error;
  std::filesystem::path aside;
  // Takes the first free number: with `.unreadable-1` present, the file becomes `.unreadable-2`.
  // The empty path only lets the loop begin.
  for (int number = 1; aside.empty() || std::filesystem::exists(aside, error); ++number)
    aside = fmt::format("{}.unreadable-{}", path.string(), number);
  std::filesystem::rename(path, aside, error);
  Log::Error("{} is unreadable ({}); {}", path.string(), reason,
             error ? "it could not be set aside: " + error.message() : "it is kept as " + aside.filename().string());
}

}  // namespace quillory::Files
