/*
 * Runs the callbacks of a debug panel line behind a guard, and converts values to and from the
 * text in which the panel handles them. A `Parse` overload reports by its result whether the text
 * was usable, and `Edit` calls its setter only then.
 */
#include "settings/debug/debug_member.h"

#include <cmath>

#include <QDateTime>

#include "gameservices/log_helper.h"
#include "platform/core/log.h"
#include "platform/scene/scene.h"

namespace quillory {

std::string DebugMember::Read() const {
  // This text remains when there is no reader, no loaded scene, or when the getter throws.
  std::string value = valueWhenAbsent;
  if (read && Scene::IsLoaded()) Log::Guard([&] { value = read(); });
  return value;
}

bool DebugMember::Operate(const std::string& text) const {
  bool done = false;
  if (write && Scene::IsLoaded()) Log::Guard([&] { done = write(text); });
  return done;
}

namespace DebugBinding {

std::string ToText(bool value) { return value ? "True" : "False"; }

std::string ToText(int value) { return std::to_string(value); }

std::string ToText(float value) { return fmt::format("{}", value); }

std::string ToText(TimeSpan value) { return LogHelper::DurationText(value); }

std::string ToText(DateTime value) {
  // The minimum stands for "never", and is the same in every zone.
  const DateTime local = value == MinDateTime ? value : value + Calendar::UtcOffset(value);
  // The offset is already added, so Qt must format the time as UTC or it would shift it twice:
  // 10:00 UTC at +2 hours becomes 12:00 and prints as 12:00.
  const auto milliseconds = std::chrono::floor<std::chrono::milliseconds>(local).time_since_epoch().count();
  return QDateTime::fromMSecsSinceEpoch(milliseconds, Qt::UTC).toString("MM/dd/yyyy HH:mm:ss").toStdString();
}

bool Parse(const std::string& text, bool& value) {
  // Only the exact texts pass: `true` in lower case sets `value` to false, whose text `False`
  // differs from the input, so the result is false.
  value = text == ToText(true);
  return text == ToText(value);
}

bool Parse(const std::string& text, int& value) {
  bool parsed = false;
  value = QString::fromStdString(text).toInt(&parsed);
  return parsed;
}

bool Parse(const std::string& text, float& value) {
  bool parsed = false;
  value = QString::fromStdString(text).toFloat(&parsed);
  // Qt also parses `inf` and `nan`, which must not reach a setter.
  return parsed && std::isfinite(value);
}

bool Parse(const std::string& text, std::string& value) {
  value = text;
  return true;
}

DebugMember Action(std::string label, std::function<void()> action) {
  // The wrapper ignores the text and reports success once the action returns; if it throws,
  // `Operate` gives false.
  const auto press = [action = std::move(action)](const std::string&) {
    action();
    return true;
  };
  return {.label = std::move(label), .kind = DebugMember::Kind::Button, .write = press};
}

}  // namespace DebugBinding
}  // namespace quillory
