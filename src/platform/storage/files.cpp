#include "platform/storage/files.h"

#include <cerrno>

#include <QFile>
#include <QSaveFile>

#include "platform/core/log.h"

namespace quillory::Files {
namespace {

[[noreturn]] void Fail(const char* what, const std::filesystem::path& path) {
  throw std::filesystem::filesystem_error(what, path, std::error_code(errno ? errno : EIO, std::generic_category()));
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
  QSaveFile file(QFile::decodeName(path.c_str()));
  const QByteArray bytes = QByteArray::fromRawData(content.data(), static_cast<qsizetype>(content.size()));
  // The flush is explicit because `commit` overlooks a full disk.
  if (!file.open(QIODevice::WriteOnly) || !file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner) ||
      file.write(bytes) != bytes.size() || !file.flush() || !file.commit())
    Fail("cannot write", path);
}

void SetAside(const std::filesystem::path& path, std::string_view reason) {
  std::error_code error;
  std::filesystem::path aside;
  for (int number = 1; aside.empty() || std::filesystem::exists(aside, error); ++number)
    aside = fmt::format("{}.unreadable-{}", path.string(), number);
  std::filesystem::rename(path, aside, error);
  Log::Error("{} is unreadable ({}); {}", path.string(), reason,
             error ? "it could not be set aside: " + error.message() : "it is kept as " + aside.filename().string());
}

}  // namespace quillory::Files
