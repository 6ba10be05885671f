#pragma once

#include <string>
#include <string_view>

namespace quillory {

// Level text is limited to characters of one 16-bit unit, so that each takes one entry of the character table.
// Both conversions throw std::invalid_argument on malformed text and on any other character.
std::u16string ToUtf16(std::string_view text);
std::string ToUtf8(std::u16string_view text);

}  // namespace quillory
