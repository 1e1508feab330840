#pragma once

// UniqueId is a 128-bit identifier in the layout and text form of RFC 4122,
// with three generators: random (version 4), time-based (version 1) and
// name-based with SHA-1 (version 5). A plain value: equal when all sixteen
// bytes are, ordered as its byte form (and as its text form, character by
// character). The generators may be called from any thread.
//
// Forms:
//   byte form   16 bytes: a (4, big-endian), b (2, big-endian), c (2, big-endian), d .. k
//   text form   32 lower-case hex digits 8-4-4-4-12 with hyphens, no braces
//   stream form a as 32-bit little-endian, b and c as 16-bit little-endian, d .. k

#include <array>
#include <chrono>
#include <compare>
#include <cstdint>
#include <functional>
#include <mutex>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace core {

// A text that is no identifier: "Unrecognized format" or "Not a hex character".
class UniqueIdFormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class UniqueId {
 public:
  static constexpr size_t kByteCount = 16;
  using Bytes = std::array<uint8_t, kByteCount>;

  static const UniqueId Empty;
  static const UniqueId NamespaceDNS;
  static const UniqueId NamespaceURL;
  static const UniqueId NamespaceOID;
  static const UniqueId NamespaceX500;

  constexpr UniqueId() = default;
  constexpr UniqueId(uint32_t a, uint16_t b, uint16_t c, uint8_t d, uint8_t e, uint8_t f, uint8_t g, uint8_t h,
                     uint8_t i, uint8_t j, uint8_t k)
      : a_(a), b_(b), c_(c), d_(d), e_(e), node_{f, g, h, i, j, k} {}
  // Parse(text). Throws UniqueIdFormatError.
  explicit UniqueId(std::string_view text);

  // The byte form from the first 16 bytes; std::invalid_argument
  // "Array length should be at least 16" when there are fewer.
  static UniqueId FromBytes(std::span<const uint8_t> bytes);
  // The same, then `version` and the RFC 4122 variant set.
  static UniqueId FromBytes(std::span<const uint8_t> bytes, int version);
  // The stream form from the first 16 bytes; the same argument error.
  static UniqueId Deserialize(std::span<const uint8_t> bytes);

  // Skips leading characters that are not hex digits, then reads 8-4-4-4-12
  // with hyphens or 32 digits; what follows is ignored. Throws
  // UniqueIdFormatError "Unrecognized format" when too few characters remain
  // and "Not a hex character" at a digit position holding another character.
  static UniqueId Parse(std::string_view text);
  // True and the identifier in `result`; false and Empty when Parse fails.
  static bool TryParse(std::string_view text, UniqueId& result);

  // Version 4 from a cryptographically strong source (std::runtime_error when
  // the source fails).
  static UniqueId Generate();
  // Version 1: the process's random node and clock sequence, the current time.
  static UniqueId GenerateSequential();
  // Version 5: SHA-1 over the name space's byte form and the UTF-8 name.
  static UniqueId GenerateName(const UniqueId& name_space, std::string_view name);

  uint32_t A() const { return a_; }
  uint16_t B() const { return b_; }
  uint16_t C() const { return c_; }
  uint8_t D() const { return d_; }
  uint8_t E() const { return e_; }
  uint8_t F() const { return node_[0]; }
  uint8_t G() const { return node_[1]; }
  uint8_t H() const { return node_[2]; }
  uint8_t I() const { return node_[3]; }
  uint8_t J() const { return node_[4]; }
  uint8_t K() const { return node_[5]; }

  // The top four bits of c under the RFC 4122 variant (d's top bits 10), else 0.
  int Version() const;
  // Sets the version in c and the RFC 4122 variant in d.
  void SetVersion(int version);

  std::string ToString() const;
  Bytes ToByteArray() const;
  // Writes the byte form at `offset` and returns 16; std::invalid_argument
  // "Array doesn't fit data" when offset + 16 exceeds the array.
  int GetBytes(std::span<uint8_t> array, size_t offset) const;
  // The stream form.
  Bytes Serialize() const;

  // -1, 0 or 1 in the order of the byte form (a, b, c unsigned, then d .. k).
  int CompareTo(const UniqueId& other) const;
  friend bool operator==(const UniqueId&, const UniqueId&) = default;
  friend std::strong_ordering operator<=>(const UniqueId& x, const UniqueId& y) { return x.CompareTo(y) <=> 0; }

  // Orders version-1 identifiers by time: c, b, a, then d and e; the node is
  // not compared. Throws UniqueIdFormatError "UniqueId's must be version 1"
  // when either is not version 1 of the RFC 4122 variant.
  struct SequentialComparer {
    int Compare(const UniqueId& x, const UniqueId& y) const;
  };

 private:
  uint32_t a_ = 0;
  uint16_t b_ = 0;
  uint16_t c_ = 0;
  uint8_t d_ = 0;
  uint8_t e_ = 0;
  std::array<uint8_t, 6> node_{};
};

// The version-1 generator behind UniqueId::GenerateSequential, with its clock
// injectable for tests. Thread-safe: each identifier is made under its lock.
class TimeBasedUniqueIdGenerator {
 public:
  using Clock = std::function<std::chrono::system_clock::time_point()>;

  // `random` seeds the clock sequence (bytes 0-1) and the node (bytes 2-7).
  TimeBasedUniqueIdGenerator(Clock clock, const std::array<uint8_t, 8>& random);

  // Never repeats a 100 ns timestamp: while the clock shows the last one it
  // yields and reads again; when the clock goes back the clock sequence moves on.
  UniqueId Next();

 private:
  const Clock clock_;
  std::mutex mutex_;
  UniqueId::Bytes buffer_{};
  uint16_t clock_sequence_ = 0;
  int64_t last_ticks_ = 0;
};

}  // namespace core

template <>
struct std::hash<core::UniqueId> {
  size_t operator()(const core::UniqueId& id) const noexcept;
};
