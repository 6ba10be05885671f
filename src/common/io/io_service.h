#pragma once

#include <filesystem>
#include <string>

#include "common/result.h"

namespace quillory {

// Which failures of a file operation are worth a log line. A missing folder is not "file not found".
struct IoLogging {
  bool logFileNotFoundException = false;
  bool logException = true;
};

// A file of an earlier version of the game, to be read when the current one cannot be.
struct IoMigration {
  std::filesystem::path oldPath;
  bool useEncryptionForOldFile = false;
  bool serializeNewSaveIfConversionSucceeds = true;
  bool deleteOldFileIfConversionAndSerializationSucceed = true;
};

// Reads and writes files that hold one text each, plain or as the Base64 of its AES cipher. Nothing here throws,
// and only the operations that take an `IoLogging` log.
class IoService {
 public:
  using Path = std::filesystem::path;
  template <class Deserialize>
  using Deserialized = std::decay_t<std::invoke_result_t<Deserialize&, const std::string&>>;

  // A key or a vector of the wrong length makes every encrypted operation fail.
  IoService(std::string encryptionKey, std::string vector)
      : encryptionKey(std::move(encryptionKey)), vector(std::move(vector)) {}

  // A file that is already gone counts as deleted.
  Result<void> SafeDeleteFile(const Path& path) const;
  Result<void> SafeCopyFileIfPresent(const Path& from, const Path& destination, IoLogging logging,
                                     bool overWrite) const;

  template <class Deserialize, class T = Deserialized<Deserialize>>
  Result<T> SafeReadFileAndConvert(const Path& path, Deserialize deserialize, bool useEncryption) const {
    return Attempt([&]() -> T { return deserialize(ReadText(path, useEncryption)); });
  }

  template <class Deserialize, class MakeDefault>
  auto SafeReadFileAndConvertIfPresentOrDefault(const Path& path, Deserialize deserialize, MakeDefault makeDefault,
                                                bool useEncryption, IoLogging logging = {}) const {
    return Logged(SafeReadFileAndConvert(path, deserialize, useEncryption), path, logging).OrLazy(makeDefault);
  }

  // The folder must exist. A failure leaves the previous content whole.
  template <class T, class Serialize>
  Result<void> SafeSerializeToStringAndWriteDataToFile(const T& data, Serialize serialize, const Path& path,
                                                       bool useEncryption) const {
    return Attempt([&] { WriteText(path, serialize(data), useEncryption); });
  }

  template <class Deserialize, class DeserializeOld, class Convert, class Serialize, class MakeDefault>
  auto SafeReadFileAndConvertIfPresentOrTryOldPathOrDefault(const Path& path, const IoMigration& migration,
                                                            Deserialize deserialize, DeserializeOld deserializeOld,
                                                            Convert convertOldToNew, Serialize serialize,
                                                            MakeDefault makeDefault, bool useEncryption,
                                                            IoLogging logging = {}) const {
    const auto migrate = [&] {
      const auto old = SafeReadFileAndConvert(migration.oldPath, deserializeOld, migration.useEncryptionForOldFile);
      const auto converted = Logged(MapSafe(old, convertOldToNew), migration.oldPath, logging);
      if (converted.IsOk() && migration.serializeNewSaveIfConversionSucceeds)
        FinishMigration(SafeSerializeToStringAndWriteDataToFile(converted.Value(), serialize, path, useEncryption),
                        migration, logging);
      return converted.OrLazy(makeDefault);
    };
    return SafeReadFileAndConvertIfPresentOrDefault(path, deserialize, migrate, useEncryption, logging);
  }

 private:
  static bool IsFileNotFound(const std::exception_ptr& failure, const Path& path);

  template <class T>
  static Result<T> Logged(Result<T> result, const Path& path, IoLogging logging) {
    return LogIfExceptionAndCondition(std::move(result), [&](const std::exception_ptr& failure) {
      return IsFileNotFound(failure, path) ? logging.logFileNotFoundException : logging.logException;
    });
  }

  std::string ReadText(const Path& path, bool useEncryption) const;
  void WriteText(const Path& path, const std::string& text, bool useEncryption) const;
  void FinishMigration(const Result<void>& written, const IoMigration& migration, IoLogging logging) const;

  std::string encryptionKey;
  std::string vector;
};

}  // namespace quillory
