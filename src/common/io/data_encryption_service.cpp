/*
 * Turns text into a self-contained encrypted string and back. Both directions run inside
 * `OrEmpty`, so a failure to get the key also ends as a logged error and an empty text.
 */
#include "common/io/data_encryption_service.h"

#include "common/result.h"
#include "platform/crypto/aes.h"
#include "platform/crypto/base64.h"
#include "platform/crypto/random.h"
#include "platform/storage/installation_keys.h"

namespace quillory::DataEncryptionService {
namespace {

constexpr std::size_t KeySize = 32;
// An IV of 16 bytes takes 24 Base64 characters: six groups of four, padding included.
constexpr std::size_t IvTextLength = 24;

std::string Key() { return InstallationKey("data", KeySize); }

std::string OrEmpty(const std::function<std::string()>& transform) {
  return LogIfException(Attempt(transform)).OrLazy([] { return ""; });
}

}  // namespace

std::string Encrypt(std::string_view text) {
  return OrEmpty([&] {
    const std::string iv = RandomBytes(AesBlockSize);
    // The parts are encoded separately, so that `Decrypt` can cut the IV off at a fixed length.
    return Base64Encode(iv) + Base64Encode(AesCbcEncrypt(text, Key(), iv));
  });
}

std::string Decrypt(std::string_view encryptedText) {
  return OrEmpty([&] {
    if (encryptedText.size() < IvTextLength) throw std::invalid_argument("The encrypted text is too short");
    const std::string iv = Base64Decode(encryptedText.substr(0, IvTextLength));
    return AesCbcDecrypt(Base64Decode(encryptedText.substr(IvTextLength)), Key(), iv);
  });
}

}  // namespace quillory::DataEncryptionService
