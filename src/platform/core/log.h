#pragma once

#include <fmt/format.h>

#include <exception>
#include <functional>
#include <string>
#include <string_view>

// The log: standard error, one entry per line with its level. Any thread may write to it.
namespace quillory::Log {

enum class Level { Log, Warning, Error, Exception };

using Sink = std::function<void(Level, const std::string&)>;

void Write(Level level, const std::string& message);
// Sends the entries elsewhere; an empty sink restores standard error.
void SetSink(Sink sink);
// Brings Qt's own messages, QML warnings among them, into the log.
void CaptureQtMessages();

std::string_view Name(Level level);
// The message of a failure, followed by those of the failures nested in it.
std::string Describe(const std::exception_ptr& failure);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Log, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

// Reports an impossible state or bad data without throwing.
template <class... Args>
void Exception(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Exception, fmt::format(format, std::forward<Args>(args)...));
}

void Exception(const std::exception_ptr& failure);

// Runs the action and logs its failure instead of passing it on.
template <class Action>
void Guard(Action&& action) {
  try {
    action();
  } catch (...) {
    Exception(std::current_exception());
  }
}

}  // namespace quillory::Log
