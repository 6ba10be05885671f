/*
 * Reads and writes whole files, and cuts text into words, pieces and numbers. The cutting
 * functions return views into the caller's text and copy nothing, so that text must outlive them;
 * LineNumberOf depends on this to find a piece's line from its address. Failures go through
 * Refuse, which throws.
 */
#include "levels/source_text.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <iterator>

namespace quillory::SourceText {
namespace {

// The carriage return is here so that lines ending in CR LF trim clean.
constexpr std::string_view Blanks = " \t\r";

// Drops the separator along with the piece: "a,b" returns "a" and leaves "b". Without a separator
// the whole text is taken, and min() stops the removal at its end.
std::string_view TakeUntil(std::string_view& text, std::string_view separators) {
  const std::string_view piece = text.substr(0, text.find_first_of(separators));
  text.remove_prefix(std::min(piece.size() + 1, text.size()));
  return piece;
}

}  // namespace

std::string Read(const std::filesystem::path& file) {
  std::ifstream stream(file, std::ios::binary);
  if (!stream) Refuse("{}: cannot be read", file.string());
  return {std::istreambuf_iterator<char>(stream), {}};
}

void Write(const std::filesystem::path& file, std::string_view text) {
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
  std::ofstream stream(file, std::ios::binary);
  // Flushed before the test, so that a failure to write out the buffer is noticed too.
  if (!(stream << text << std::flush)) Refuse("{}: cannot be written", file.string());
}

std::string_view Trim(std::string_view text) {
  const std::size_t first = text.find_first_not_of(Blanks);
  return first == std::string_view::npos ? "" : text.substr(first, text.find_last_not_of(Blanks) + 1 - first);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  while (!text.empty())
    if (const auto piece = Trim(TakeUntil(text, {&separator, 1})); !piece.empty()) pieces.push_back(piece);
  return pieces;
}

int LineNumberOf(std::string_view text, std::string_view piece) {
  return 1 + static_cast<int>(std::count(text.data(), piece.data(), '\n'));
}

// Trimming the rest lets the next call start on a word. The line must not begin with a blank, or
// the word comes back empty.
std::string_view TakeWord(std::string_view& line) {
  const std::string_view word = TakeUntil(line, Blanks);
  line = Trim(line);
  return word;
}

int ParseNumber(std::string_view text) {
  int number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // The number must fill the text: "12a" stops early and is refused, as are an empty text, a
  // negative number and one too large for an int.
  if (error != std::errc{} || end != text.data() + text.size() || number < 0) Refuse("\"{}\" is not a number", text);
  return number;
}

}  // namespace quillory::SourceText
