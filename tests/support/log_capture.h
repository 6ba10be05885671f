#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/log.h"

namespace quillory {

// Collects the log. An error, an exception or a warning of Qt's that the test has not claimed fails the test.
// With QUILLORY_TEST_LOG set, every entry is also printed.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();

  // Claims the entries that contain the text and that were not claimed before, and counts them.
  int Take(std::string_view text);
  // Claims every entry that contains the text, future ones too.
  void Allow(std::string text);
  // Everything logged so far, claimed or not, one entry a line.
  std::string Text() const;

 private:
  struct Entry {
    Log::Level level;
    std::string message;
    bool claimed = false;
  };

  bool IsUnexpected(const Entry& entry) const;

  mutable std::mutex mutex;
  std::vector<Entry> entries;
  std::vector<std::string> allowed;
};

}  // namespace quillory
