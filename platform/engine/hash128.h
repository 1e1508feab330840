#pragma once

// Hash128 is a 128-bit content hash, the version part of a cached bundle's
// key. Its text form is 32 lower-case hexadecimal digits, the bytes in order;
// Parse accepts either case. The all-zero hash stands for "no hash" and is
// what Parse gives for any text that is not 32 hexadecimal digits. A value
// type; thread-safe.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

struct Hash128 {
  std::array<uint8_t, 16> bytes{};

  // False for the all-zero hash.
  bool IsValid() const;
  std::string ToString() const;
  bool operator==(const Hash128&) const = default;

  static Hash128 Parse(std::string_view text);
  // The MD5 digest of the bytes.
  static Hash128 Md5Of(const void* data, size_t size);
};

}  // namespace engine
