/*
 * Converts 16-byte hashes to and from hexadecimal text and computes MD5 digests through OpenSSL.
 */
#include "platform/engine/hash128.h"

#include <openssl/evp.h>

#include <algorithm>

namespace engine {

namespace {

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

bool Hash128::IsValid() const {
  return std::any_of(bytes.begin(), bytes.end(), [](uint8_t b) { return b != 0; });
}

std::string Hash128::ToString() const {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string text;
  text.reserve(32);
  for (uint8_t b : bytes) {
    // High half first, so byte 0xA5 becomes "a5"; Parse reads the pairs in the same order.
    text.push_back(kDigits[b >> 4]);
    text.push_back(kDigits[b & 0x0F]);
  }
  return text;
}

Hash128 Hash128::Parse(std::string_view text) {
  Hash128 hash;
  if (text.size() != 32) return hash;
  for (size_t i = 0; i < 16; ++i) {
    const int high = HexValue(text[2 * i]);
    const int low = HexValue(text[2 * i + 1]);
    // Returns a fresh value because `hash` may already hold bytes from earlier pairs, and a
    // partial hash could pass as valid.
    if (high < 0 || low < 0) return Hash128{};
    hash.bytes[i] = static_cast<uint8_t>(high << 4 | low);
  }
  return hash;
}

Hash128 Hash128::Md5Of(const void* data, size_t size) {
  Hash128 hash;
  unsigned int length = 0;
  // An MD5 digest is 16 bytes, exactly the size of the array.
  EVP_Digest(data, size, hash.bytes.data(), &length, EVP_md5(), nullptr);
  return hash;
}

}  // namespace engine
