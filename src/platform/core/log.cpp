/*
 * Sends each entry to the installed sink, or to standard error while there is none. Qt's messages
 * and described exceptions take the same path through `Write`, whose mutex keeps entries from
 * mixing.
 */
#include "platform/core/log.h"

#include <array>
#include <cstdio>
#include <mutex>

#include <QString>

namespace quillory::Log {
namespace {

// Guards `currentSink` and stays held while a sink runs, so a sink must not write to the log or
// replace itself.
std::mutex sinkMutex;
Sink currentSink;

// Text from files and services must not be able to forge an entry or drive the terminal.
std::string OnOneLine(const std::string& message) {
  std::string line;
  for (const char c : message) {
    // A line break stays visible as a backslash and an n, and other control characters become
    // spaces. The cast matters where `char` is signed: UTF-8 bytes from 128 up would be negative
    // and turn into spaces.
    if (c == '\n')
      line += "\\n";
    else
      line += static_cast<unsigned char>(c) < ' ' ? ' ' : c;
  }
  return line;
}

Level LevelOf(QtMsgType type) {
  if (type == QtDebugMsg || type == QtInfoMsg) return Level::Log;
  return type == QtWarningMsg ? Level::Warning : Level::Error;
}

}  // namespace

void Write(Level level, const std::string& message) {
  const std::scoped_lock lock(sinkMutex);
  if (currentSink) return currentSink(level, message);
  std::fputs(fmt::format("[{}] {}\n", Name(level), OnOneLine(message)).c_str(), stderr);
}

void SetSink(Sink sink) {
  const std::scoped_lock lock(sinkMutex);
  currentSink = std::move(sink);
}

void CaptureQtMessages() {
  qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
    Write(LevelOf(type), "[Qt] " + message.toStdString());
  });
}

std::string_view Name(Level level) {
  // In the order of `Level`, whose values index it.
  static constexpr std::array Names{"log", "warning", "error", "exception"};
  return Names.at(static_cast<std::size_t>(level));
}

// Walks from the outermost failure inwards, joining messages as in "load failed: bad header". A
// null pointer gives an empty text.
std::string Describe(const std::exception_ptr& failure) {
  if (!failure) return {};
  try {
    std::rethrow_exception(failure);
  } catch (const std::exception& error) {
    const auto* outer = dynamic_cast<const std::nested_exception*>(&error);
    return outer && outer->nested_ptr() ? fmt::format("{}: {}", error.what(), Describe(outer->nested_ptr()))
                                        : error.what();
  } catch (...) {
    return "Unknown failure";
  }
}

void Exception(const std::exception_ptr& failure) { Write(Level::Exception, Describe(failure)); }

}  // namespace quillory::Log
