#include "platform/crypto/base64.h"

#include <openssl/evp.h>

#include <algorithm>
#include <array>
#include <stdexcept>

namespace quillory {
namespace {

constexpr std::string_view Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// A level pack holds a hundred kilobytes of Base64: too much to search the alphabet once for each character.
constexpr auto IsDigit = [] {
  std::array<bool, 256> table{};
  for (const char digit : Alphabet) table[static_cast<unsigned char>(digit)] = true;
  return table;
}();

using BlockFunction = int(unsigned char* output, const unsigned char* input, int size);

std::string Transform(BlockFunction function, std::string_view input, std::size_t outputSize) {
  std::string output(outputSize + 1, '\0');  // OpenSSL's encoder appends a terminator.
  function(reinterpret_cast<unsigned char*>(output.data()), reinterpret_cast<const unsigned char*>(input.data()),
           static_cast<int>(input.size()));
  output.resize(outputSize);
  return output;
}

}  // namespace

std::string Base64Encode(std::string_view bytes) {
  return Transform(EVP_EncodeBlock, bytes, (bytes.size() + 2) / 3 * 4);
}

std::string Base64Decode(std::string_view text) {
  // OpenSSL tolerates padding in mid-text and decodes it as zeros, so the shape is checked here.
  const std::size_t padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
  const std::string_view digits = text.substr(0, text.size() - padding);
  if (text.size() % 4 != 0 ||
      !std::ranges::all_of(digits, [](char digit) { return IsDigit[static_cast<unsigned char>(digit)]; }))
    throw std::invalid_argument("The text is not valid Base64");

  std::string bytes = Transform(EVP_DecodeBlock, text, text.size() / 4 * 3);
  bytes.resize(bytes.size() - padding);
  return bytes;
}

}  // namespace quillory
