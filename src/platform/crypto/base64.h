#pragma once

#include <string>
#include <string_view>

namespace quillory {

// The standard alphabet, padded, on one line.
std::string Base64Encode(std::string_view bytes);

// Throws std::invalid_argument on malformed input.
std::string Base64Decode(std::string_view text);

}  // namespace quillory
