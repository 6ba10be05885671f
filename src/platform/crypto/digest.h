#pragma once

#include <string>
#include <string_view>

namespace quillory {

// Both give the raw bytes of the digest.
std::string Sha256(std::string_view bytes);
// For look-ups and checksums, never for secrets.
std::string Md5(std::string_view bytes);

// Two lower-case digits per byte.
std::string ToHex(std::string_view bytes);

}  // namespace quillory
