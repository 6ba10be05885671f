#pragma once

#include <string>

#include "analytics/logger/files/file_helper.h"
#include "platform/http/http_message.h"
#include "platform/tasks/task.h"

namespace quillory::Tarvex {

struct Collector {
  // The base address, without a trailing slash.
  std::string address;
  std::string apiKey;
  bool isProductionMode = true;
};

struct Upload {
  BatchId batch;
  // Compressed.
  std::string bytes;
  // Straight from memory, because the batch could not be stored.
  bool isImmediate = false;
};

class BatchUploader {
 public:
  BatchUploader(Collector collector, FileHelper files);

  // Deletes the batch's file once the collector has it. A failed upload is logged and answers false.
  Task<bool> Send(Upload upload, CancellationToken token) const;

 private:
  HttpRequest MakeRequest(Upload upload) const;
  Task<bool> UploadPost(HttpRequest request, CancellationToken token) const;
  void LogError(int status, std::string_view error) const;
  void LogSuccess() const;

  const Collector collector;
  const FileHelper files;
  // Tells the collector which uploads come from one run.
  const int hash;
  // Whether the last upload failed, so that the next failures are not told again.
  mutable bool failing = false;
};

}  // namespace quillory::Tarvex
