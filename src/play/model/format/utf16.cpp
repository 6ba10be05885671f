/*
 * Converts between UTF-8 and single 16-bit units, one character at a time, refusing whatever would
 * not round-trip exactly.
 */
#include "play/model/format/utf16.h"

#include <bit>
#include <stdexcept>

namespace quillory {
namespace {

void Require(bool isWellFormed) {
  if (!isWellFormed) throw std::invalid_argument("Level text must be valid UTF-8 with no character above U+FFFF");
}

bool IsSurrogate(unsigned code) { return code >= 0xD800 && code <= 0xDFFF; }

std::size_t EncodedLength(unsigned code) { return code < 0x80 ? 1 : code < 0x800 ? 2 : 3; }

char16_t TakeCharacter(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  // The leading ones give the length: 0 for ASCII, 2 or 3 for longer characters. A 1 marks a
  // continuation byte, and 4 a character above U+FFFF.
  const int leadingOnes = std::countl_one(lead);
  const std::size_t length = leadingOnes == 0 ? 1 : leadingOnes;
  Require(leadingOnes != 1 && length <= 3 && length <= text.size());

  // Keeps the payload bits of the lead byte. For C3 A9 that is 3, and the next byte makes it 3 <<
  // 6 | 0x29, which is 0xE9.
  unsigned code = lead & (0x7F >> leadingOnes);
  for (const char byte : text.substr(1, length - 1)) {
    Require((byte & 0xC0) == 0x80);
    code = code << 6 | (byte & 0x3F);
  }
  // The length test refuses overlong forms: C0 80 decodes to 0, which needs just one byte.
  Require(EncodedLength(code) == length && !IsSurrogate(code));
  text.remove_prefix(length);
  return static_cast<char16_t>(code);
}

void AppendCharacter(std::string& text, char16_t code) {
  Require(!IsSurrogate(code));
  constexpr unsigned LeadMarks[] = {0x00, 0xC0, 0xE0};
  std::size_t remaining = EncodedLength(code) - 1;
  // 0xE9 leaves one byte to follow: the lead is 0xC0 | 3, and the loop adds A9.
  text += static_cast<char>(LeadMarks[remaining] | code >> 6 * remaining);
  while (remaining-- > 0) text += static_cast<char>(0x80 | (code >> 6 * remaining & 0x3F));
}

}  // namespace

std::u16string ToUtf16(std::string_view text) {
  std::u16string result;
  while (!text.empty()) result += TakeCharacter(text);
  return result;
}

std::string ToUtf8(std::u16string_view text) {
  std::string result;
  for (const char16_t code : text) AppendCharacter(result, code);
  return result;
}

}  // namespace quillory
