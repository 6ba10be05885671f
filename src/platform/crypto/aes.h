#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// AES in CBC mode with PKCS7 padding, from bytes to bytes. The key has 16, 24 or 32 bytes and the IV one block;
// other lengths throw `std::invalid_argument`.
namespace quillory {

inline constexpr std::size_t AesBlockSize = 16;

std::string AesCbcEncrypt(std::string_view plain, std::string_view key, std::string_view iv);
// Throws `std::runtime_error` when the padding is wrong, as it nearly always is under the wrong key.
std::string AesCbcDecrypt(std::string_view cipher, std::string_view key, std::string_view iv);

}  // namespace quillory
