/*
 * Hashes bytes with OpenSSL and writes them as hexadecimal text. The named functions choose the
 * algorithm, and one shared helper sizes the result from it and throws if OpenSSL fails.
 */
#include "platform/crypto/digest.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include <stdexcept>

namespace quillory {
namespace {

std::string Digest(const EVP_MD* algorithm, std::string_view bytes) {
  std::string digest(EVP_MD_get_size(algorithm), '\0');
  auto* const out = reinterpret_cast<unsigned char*>(digest.data());
  if (!EVP_Digest(bytes.data(), bytes.size(), out, nullptr, algorithm, nullptr))
    throw std::runtime_error("The digest could not be computed");
  return digest;
}

}  // namespace

std::string Sha256(std::string_view bytes) { return Digest(EVP_sha256(), bytes); }

std::string Md5(std::string_view bytes) { return Digest(EVP_md5(), bytes); }

std::string ToHex(std::string_view bytes) {
  std::string hex;
  // Unsigned, so that byte 0xAF gives "af" and not the digits of a negative number.
  for (const unsigned char byte : bytes) hex += fmt::format("{:02x}", byte);
  return hex;
}

}  // namespace quillory
