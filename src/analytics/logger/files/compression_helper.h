#pragma once

#include <optional>
#include <string>
#include <string_view>

// One gzip member, as batches are stored and sent.
namespace quillory::Tarvex::CompressionHelper {

std::string Compress(std::string_view data);
// Nothing when the bytes are damaged or hold more than `maxSize`.
std::optional<std::string> Decompress(std::string_view bytes, std::size_t maxSize);
// Looks at the magic number only.
inline bool Check(std::string_view bytes) { return bytes.starts_with("\x1f\x8b"); }

}  // namespace quillory::Tarvex::CompressionHelper
