#pragma once

#include <fmt/format.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// What the hand-editable files under levels/ have in common.
namespace quillory::SourceText {

template <typename... Args>
[[noreturn]] void Refuse(fmt::format_string<Args...> fault, Args&&... args) {
  throw std::runtime_error(fmt::format(fault, std::forward<Args>(args)...));
}

// Runs `action`, and puts `place` (a file, a line) in front of the message of whatever it throws.
decltype(auto) At(std::string_view place, auto action) {
  try {
    return action();
  } catch (const std::exception& error) {
    Refuse("{}: {}", place, error.what());
  }
}

std::string Read(const std::filesystem::path& file);
void Write(const std::filesystem::path& file, std::string_view text);

std::string_view Trim(std::string_view text);
// The trimmed pieces between separators, without the empty ones.
std::vector<std::string_view> Split(std::string_view text, char separator);
// The number, from 1, of the line of `text` at which `piece`, a view into `text`, begins.
int LineNumberOf(std::string_view text, std::string_view piece);
// Removes the first blank-separated word from `line` and returns it.
std::string_view TakeWord(std::string_view& line);
int ParseNumber(std::string_view text);

}  // namespace quillory::SourceText
