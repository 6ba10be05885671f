#pragma once

#include <string>
#include <string_view>

// AES-256 under this installation's key. The encrypted text is the Base64 of a fresh IV followed by the Base64 of
// the cipher. A failure is logged and gives the empty text.
namespace quillory::DataEncryptionService {

std::string Encrypt(std::string_view text);
std::string Decrypt(std::string_view encryptedText);

}  // namespace quillory::DataEncryptionService
