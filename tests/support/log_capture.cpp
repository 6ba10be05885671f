/*
 * Takes over the log's sink for its lifetime and judges the collected entries at the end. Take
 * marks entries that are already there, while the texts given to Allow are compared only in the
 * destructor, so they cover earlier and later entries alike.
 */
#include "support/log_capture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace quillory {

LogCapture::LogCapture() {
  Log::SetSink([this, echo = std::getenv("QUILLORY_TEST_LOG")](Log::Level level, const std::string& message) {
    if (echo) fmt::print(stderr, "[{}] {}\n", Log::Name(level), message);
    const std::scoped_lock lock(mutex);
    entries.push_back({level, message});
  });
}

LogCapture::~LogCapture() {
  // The sink holds a pointer to this object, so it is removed before the entries are judged and
  // destroyed.
  Log::SetSink({});
  for (const Entry& entry : entries)
    if (IsUnexpected(entry)) ADD_FAILURE() << "Unexpected " << Log::Name(entry.level) << ": " << entry.message;
}

int LogCapture::Take(std::string_view text) {
  const std::scoped_lock lock(mutex);
  int count = 0;
  for (Entry& entry : entries)
    if (entry.message.contains(text) && !std::exchange(entry.claimed, true)) ++count;
  return count;
}

void LogCapture::Allow(std::string text) { allowed.push_back(std::move(text)); }

std::string LogCapture::Text() const {
  const std::scoped_lock lock(mutex);
  std::string text;
  for (const Entry& entry : entries) text += entry.message + '\n';
  return text;
}

bool LogCapture::IsUnexpected(const Entry& entry) const {
  const auto least = entry.message.starts_with("[Qt]") ? Log::Level::Warning : Log::Level::Error;
  return entry.level >= least && !entry.claimed &&
         std::ranges::none_of(allowed, [&](const std::string& text) { return entry.message.contains(text); });
}

}  // namespace quillory
