/*
 * Encrypts and decrypts whole byte strings with OpenSSL. Both public functions go through
 * `Transform`, which differs only in the direction it hands on, and the key's length picks the AES
 * variant. Each call has its own context, so calls share no state.
 */
#include "platform/crypto/aes.h"

#include <openssl/evp.h>

#include <memory>
#include <stdexcept>

namespace quillory {
namespace {

// The values are those that `EVP_CipherInit_ex` expects for its direction.
enum Direction { Decrypt = 0, Encrypt = 1 };

const unsigned char* Bytes(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }

const EVP_CIPHER* CipherFor(std::string_view key) {
  if (key.size() == 16) return EVP_aes_128_cbc();
  if (key.size() == 24) return EVP_aes_192_cbc();
  if (key.size() == 32) return EVP_aes_256_cbc();
  throw std::invalid_argument("An AES key must have 16, 24 or 32 bytes");
}

std::string Transform(Direction direction, std::string_view input, std::string_view key, std::string_view iv) {
  if (iv.size() != AesBlockSize) throw std::invalid_argument("An AES initialisation vector must have 16 bytes");
  const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
  // Padding adds 1 to 16 bytes, so one extra block is room enough: 16 bytes of plain text become
  // 32.
  std::string output(input.size() + AesBlockSize, '\0');
  auto* const out = reinterpret_cast<unsigned char*>(output.data());
  int body = 0;
  int tail = 0;
  // The steps run in this order and stop at the first failure. The final one writes the last block
  // behind the `body` bytes already there.
  if (!context || !EVP_CipherInit_ex(context.get(), CipherFor(key), nullptr, Bytes(key), Bytes(iv), direction) ||
      !EVP_CipherUpdate(context.get(), out, &body, Bytes(input), static_cast<int>(input.size())) ||
      !EVP_CipherFinal_ex(context.get(), out + body, &tail))
    throw std::runtime_error(direction == Encrypt ? "Encryption failed" : "Decryption failed: wrong key or padding");
  // Drops the unused room: 20 bytes encrypt to 32, which decrypt to 20 again.
  output.resize(body + tail);
  return output;
}

}  // namespace

std::string AesCbcEncrypt(std::string_view plain, std::string_view key, std::string_view iv) {
  return Transform(Encrypt, plain, key, iv);
}

std::string AesCbcDecrypt(std::string_view cipher, std::string_view key, std::string_view iv) {
  return Transform(Decrypt, cipher, key, iv);
}

}  // namespace quillory
