#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <typeinfo>

#include "common/io/io_service.h"
#include "gameservices/json/json_reader.h"
#include "gameservices/json/json_writer.h"

namespace quillory {

// The file behind a cache. Neither operation throws.
class CacheFile {
 public:
  // `maxBytes` bounds the values that the file holds.
  CacheFile(std::filesystem::path path, bool encrypted, const IoService& ioService, const std::type_info& valueType,
            std::size_t maxBytes);

  // Hands the document to `apply`. A file that cannot be read or applied is deleted, and so is one larger than the
  // cache could have written, unread.
  void Load(const std::function<void(const JsonReader&)>& apply) const;
  // False when the folder could not be made. A write that fails is logged, leaves the old file and counts as done.
  bool Write(const JsonWriter& document) const;

 private:
  std::filesystem::path path;
  bool encrypted;
  IoService ioService;
  std::uintmax_t maxFileBytes;
  std::string logPrefix;
};

}  // namespace quillory
