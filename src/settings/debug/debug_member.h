#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/clock.h"
#include "platform/core/enum_name.h"

namespace quillory {

// One line of the debug panel. Values of every type pass through it as text.
struct DebugMember {
  enum class Kind { Value, Toggle, Number, Text, Choice, Button };

  // Neither throws. Between scenes there is nothing to read or to change.
  std::string Read() const;
  // Sets the value, or presses the button. False when nothing was done, as for a text that is no value of its type.
  bool Operate(const std::string& text = {}) const;

  std::string label;
  Kind kind = Kind::Value;
  std::function<std::string()> read;
  std::function<bool(const std::string&)> write;
  std::vector<std::string> choices;
  std::string valueWhenAbsent;
};

using DebugMembers = std::vector<DebugMember>;

// Makes members from the getters and setters of the game; their type chooses the editor.
namespace DebugBinding {

std::string ToText(bool value);
std::string ToText(int value);
std::string ToText(float value);
inline std::string ToText(std::string value) { return value; }
// [-][d.]hh:mm:ss[.fffffff]
std::string ToText(TimeSpan value);
// MM/dd/yyyy HH:mm:ss, in local time.
std::string ToText(DateTime value);
template <class Enum>
  requires std::is_enum_v<Enum>
std::string ToText(Enum value) {
  return EnumName(value);
}

// False when the text is no such value.
bool Parse(const std::string& text, bool& value);
bool Parse(const std::string& text, int& value);
bool Parse(const std::string& text, float& value);
bool Parse(const std::string& text, std::string& value);
template <class Enum>
  requires std::is_enum_v<Enum>
bool Parse(const std::string& text, Enum& value) {
  const auto values = EnumValues<Enum>();
  const auto found = std::ranges::find(values, text, EnumName<Enum>);
  if (found != values.end()) value = *found;
  return found != values.end();
}

template <class T>
constexpr DebugMember::Kind EditorFor() {
  if (std::is_same_v<T, bool>) return DebugMember::Kind::Toggle;
  if (std::is_enum_v<T>) return DebugMember::Kind::Choice;
  return std::is_arithmetic_v<T> ? DebugMember::Kind::Number : DebugMember::Kind::Text;
}

template <class Getter, class T = std::invoke_result_t<Getter>>
DebugMember Value(std::string label, Getter get, std::type_identity_t<T> whenAbsent = {}) {
  return {.label = std::move(label), .read = [get] { return ToText(get()); }, .valueWhenAbsent = ToText(whenAbsent)};
}

template <class Getter, class Setter, class T = std::invoke_result_t<Getter>>
DebugMember Edit(std::string label, Getter get, Setter set) {
  DebugMember member = Value(std::move(label), get);
  member.kind = EditorFor<T>();
  member.write = [set](const std::string& text) {
    T value{};
    if (!Parse(text, value)) return false;
    set(value);
    return true;
  };
  if constexpr (std::is_enum_v<T>)
    for (const T choice : EnumValues<T>()) member.choices.push_back(EnumName(choice));
  return member;
}

// An input field of the group itself.
template <class T>
DebugMember Field(std::string label, T& field) {
  return Edit(std::move(label), [&field] { return field; }, [&field](const T& value) { field = value; });
}

DebugMember Action(std::string label, std::function<void()> action);

}  // namespace DebugBinding
}  // namespace quillory
