/*
 * Reads and writes a cache's single file through `IoService`, and turns failures into log lines
 * instead of exceptions. Loading drops a file it cannot use, so the cache starts empty and a later
 * write begins afresh.
 */
#include "gameservices/cache/cache_file.h"

#include <cxxabi.h>

namespace quillory {
namespace {

std::string UnqualifiedName(const std::type_info& type) {
  // `__cxa_demangle` allocates its result with malloc, hence `std::free` as the deleter. It gives
  // null on failure, and the raw name then serves.
  const std::unique_ptr<char, decltype(&std::free)> demangled(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
  const std::string name = demangled ? demangled.get() : type.name();
  // For "app::Profile" this gives "Profile". Without a colon, npos + 1 wraps to 0 and the whole
  // name stays.
  return name.substr(name.find_last_of(':') + 1);
}

}  // namespace

// The values, a separator and a few bytes of frame each, and a third more when encrypted, fit in three times their
// bound.
CacheFile::CacheFile(std::filesystem::path path, bool encrypted, const IoService& ioService,
                     const std::type_info& valueType, std::size_t maxBytes)
    : path(std::move(path)),
      encrypted(encrypted),
      ioService(ioService),
      maxFileBytes(3 * static_cast<std::uintmax_t>(maxBytes) + 64),
      logPrefix(fmt::format("[COMMON_CACHE]  [{}]", UnqualifiedName(valueType))) {}

void CacheFile::Load(const std::function<void(const JsonReader&)>& apply) const {
  if (std::error_code ignored; !std::filesystem::exists(path, ignored)) return;
  // On failure `file_size` returns the largest possible number, so without the check of `unknown`
  // a file of unreadable size would be deleted as too large.
  if (std::error_code unknown; std::filesystem::file_size(path, unknown) > maxFileBytes && !unknown) {
    Log::Warning("{} {} is larger than a cache keeps and is deleted", logPrefix, path.filename().string());
    ioService.SafeDeleteFile(path);
    return;
  }
  // Parsing and `apply` run inside the conversion, so an exception from either makes `loaded` an
  // error.
  const auto loaded = ioService.SafeReadFileAndConvert(
      path, [&](const std::string& text) { apply(JsonReader::Parse(text)); }, encrypted);
  if (loaded.IsOk()) return;
  Log::Warning("{} {} is damaged and is deleted: {}", logPrefix, path.filename().string(),
               Log::Describe(loaded.Error()));
  ioService.SafeDeleteFile(path);
}

bool CacheFile::Write(const JsonWriter& document) const {
  const auto folder = Attempt([this] { std::filesystem::create_directories(path.parent_path()); });
  if (folder.IsErr()) {
    Log::Error("{} {}", logPrefix, Log::Describe(folder.Error()));
    return false;
  }
  LogIfException(
      ioService.SafeSerializeToStringAndWriteDataToFile(document, std::mem_fn(&JsonWriter::ToString), path, encrypted));
  return true;
}

}  // namespace quillory
