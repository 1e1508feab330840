/*
 * Builds, parses, formats and compares 128-bit identifiers. The text, random and name-based paths
 * each fill sixteen bytes and pass them to FromBytes, which assembles the fields; the generators
 * use the overload that also stamps version and variant. ToByteArray is the way back, and
 * formatting, copying out, serializing, CompareTo and hashing are all built on it. Time-based
 * identifiers come from one process-wide generator, which keeps its last timestamp and clock
 * sequence under a lock.
 */
#include "core/unique_id.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <cassert>
#include <thread>
#include <vector>

namespace core {
namespace {

// 100 ns intervals from 1582-10-15 00:00:00 (the Gregorian reform) to 1970-01-01.
constexpr int64_t kGregorianToUnixTicks = 0x01B21DD213814000;
constexpr int64_t kNanosecondsPerTick = 100;

// Parse relies on the negative result twice: to skip leading characters and to reject a bad digit.
constexpr int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Must run before the bytes are indexed, because span's operator[] does not check its range.
// Longer input is accepted and the rest ignored.
void RequireLength(std::span<const uint8_t> bytes) {
  if (bytes.size() < UniqueId::kByteCount) throw std::invalid_argument("Array length should be at least 16");
}

void StrongRandom(uint8_t* out, int count) {
  static std::mutex mutex;  // the random generator's lock
  const std::lock_guard lock(mutex);
  // RAND_bytes returns 1 only on success; on any other result the buffer must not be used, hence
  // the exception.
  if (RAND_bytes(out, count) != 1) throw std::runtime_error("The random source failed");
}

int Sign(int64_t difference) { return difference < 0 ? -1 : (difference > 0 ? 1 : 0); }

}  // namespace

// The constexpr constructors let these constants be initialized at compile time, so static
// initializers elsewhere can use them without depending on initialization order.
const UniqueId UniqueId::Empty{};
const UniqueId UniqueId::NamespaceDNS{0x6ba7b810, 0x9dad, 0x11d1, 0x80, 0xb4, 0x00, 0xc0, 0x4f, 0xd4, 0x30, 0xc8};
const UniqueId UniqueId::NamespaceURL{0x6ba7b811, 0x9dad, 0x11d1, 0x80, 0xb4, 0x00, 0xc0, 0x4f, 0xd4, 0x30, 0xc8};
const UniqueId UniqueId::NamespaceOID{0x6ba7b812, 0x9dad, 0x11d1, 0x80, 0xb4, 0x00, 0xc0, 0x4f, 0xd4, 0x30, 0xc8};
const UniqueId UniqueId::NamespaceX500{0x6ba7b814, 0x9dad, 0x11d1, 0x80, 0xb4, 0x00, 0xc0, 0x4f, 0xd4, 0x30, 0xc8};

UniqueId::UniqueId(std::string_view text) : UniqueId(Parse(text)) {}

UniqueId UniqueId::FromBytes(std::span<const uint8_t> bytes) {
  RequireLength(bytes);
  const auto& b = bytes;
  // The bytes are widened to uint32_t before shifting, since a byte of 0x80 or more shifted left
  // by 24 would not fit a signed int.
  return UniqueId(
      static_cast<uint32_t>(b[0]) << 24 | static_cast<uint32_t>(b[1]) << 16 | static_cast<uint32_t>(b[2]) << 8 | b[3],
      static_cast<uint16_t>(b[4] << 8 | b[5]), static_cast<uint16_t>(b[6] << 8 | b[7]), b[8], b[9], b[10], b[11], b[12],
      b[13], b[14], b[15]);
}

UniqueId UniqueId::FromBytes(std::span<const uint8_t> bytes, int version) {
  UniqueId id = FromBytes(bytes);
  id.SetVersion(version);
  return id;
}

// Reads a, b and c with their lowest byte first and the remaining bytes in place, which makes it
// the inverse of Serialize.
UniqueId UniqueId::Deserialize(std::span<const uint8_t> bytes) {
  RequireLength(bytes);
  const auto& b = bytes;
  return UniqueId(
      static_cast<uint32_t>(b[3]) << 24 | static_cast<uint32_t>(b[2]) << 16 | static_cast<uint32_t>(b[1]) << 8 | b[0],
      static_cast<uint16_t>(b[5] << 8 | b[4]), static_cast<uint16_t>(b[7] << 8 | b[6]), b[8], b[9], b[10], b[11], b[12],
      b[13], b[14], b[15]);
}

UniqueId UniqueId::Parse(std::string_view text) {
  size_t p = 0;
  while (p < text.size() && HexValue(text[p]) < 0) ++p;
  const size_t remaining = text.size() - p;
  // The length test comes first so that the four hyphen lookups stay inside the text. If one
  // hyphen is out of place, the text is read as 32 plain digits and fails at the first hyphen it
  // meets.
  const bool hyphenated =
      remaining >= 36 && text[p + 8] == '-' && text[p + 13] == '-' && text[p + 18] == '-' && text[p + 23] == '-';
  if (!hyphenated && remaining < 32) throw UniqueIdFormatError("Unrecognized format");
  Bytes bytes{};
  size_t position = p;
  for (size_t i = 0; i < kByteCount; ++i) {
    // Bytes 4, 6, 8 and 10 each start a new group. For i == 4 the position moves from p + 8, the
    // hyphen, to p + 9.
    if (hyphenated && (i == 4 || i == 6 || i == 8 || i == 10)) ++position;  // the hyphen
    const int high = HexValue(text[position]);
    const int low = HexValue(text[position + 1]);
    if (high < 0 || low < 0) throw UniqueIdFormatError("Not a hex character");
    bytes[i] = static_cast<uint8_t>(high << 4 | low);
    position += 2;
  }
  return FromBytes(bytes);
}

bool UniqueId::TryParse(std::string_view text, UniqueId& result) {
  try {
    result = Parse(text);
    return true;
  } catch (const UniqueIdFormatError&) {
    result = Empty;
    return false;
  }
}

UniqueId UniqueId::Generate() {
  Bytes bytes;
  StrongRandom(bytes.data(), static_cast<int>(bytes.size()));
  return FromBytes(bytes, 4);
}

UniqueId UniqueId::GenerateSequential() {
  // A local static is initialized once even when threads race, so all callers share one node and
  // clock sequence. If the random source throws, initialization counts as not done and the next
  // call tries again. The generator holds a mutex and cannot be moved; returning it directly from
  // the lambda constructs it in place.
  static TimeBasedUniqueIdGenerator generator = [] {
    std::array<uint8_t, 8> random;
    StrongRandom(random.data(), static_cast<int>(random.size()));
    return TimeBasedUniqueIdGenerator([] { return std::chrono::system_clock::now(); }, random);
  }();
  return generator.Next();
}

UniqueId UniqueId::GenerateName(const UniqueId& name_space, std::string_view name) {
  // The name space's bytes come first, so the same name gives different identifiers in different
  // name spaces. Equal inputs always give the same identifier.
  std::vector<uint8_t> input(kByteCount + name.size());
  name_space.GetBytes(input, 0);
  std::copy(name.begin(), name.end(), input.begin() + kByteCount);
  uint8_t digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  if (EVP_Digest(input.data(), input.size(), digest, &length, EVP_sha1(), nullptr) != 1) {
    throw std::runtime_error("SHA-1 failed");
  }
  // SHA-1 yields 20 bytes, of which the first 16 are used. Version and variant then overwrite six
  // bits of them.
  return FromBytes(std::span<const uint8_t>(digest, kByteCount), 5);
}

// For d = 0x80 and c = 0x11d1 the variant matches and the result is 1.
int UniqueId::Version() const { return (d_ & 0xC0) == 0x80 ? c_ >> 12 : 0; }

void UniqueId::SetVersion(int version) {
  assert(version >= 0 && version <= 15);
  // Only the top two bits of d and the top four of c change; for version 4, c = 0xABCD becomes
  // 0x4BCD.
  d_ = static_cast<uint8_t>((d_ & 0x3F) | 0x80);
  c_ = static_cast<uint16_t>((c_ & 0x0FFF) | (version << 12));
}

std::string UniqueId::ToString() const {
  static constexpr char kDigits[] = "0123456789abcdef";
  const Bytes bytes = ToByteArray();
  std::string text;
  text.reserve(36);
  for (size_t i = 0; i < kByteCount; ++i) {
    if (i == 4 || i == 6 || i == 8 || i == 10) text += '-';
    text += kDigits[bytes[i] >> 4];
    text += kDigits[bytes[i] & 0x0F];
  }
  return text;
}

UniqueId::Bytes UniqueId::ToByteArray() const {
  return {static_cast<uint8_t>(a_ >> 24),
          static_cast<uint8_t>(a_ >> 16),
          static_cast<uint8_t>(a_ >> 8),
          static_cast<uint8_t>(a_),
          static_cast<uint8_t>(b_ >> 8),
          static_cast<uint8_t>(b_),
          static_cast<uint8_t>(c_ >> 8),
          static_cast<uint8_t>(c_),
          d_,
          e_,
          node_[0],
          node_[1],
          node_[2],
          node_[3],
          node_[4],
          node_[5]};
}

int UniqueId::GetBytes(std::span<uint8_t> array, size_t offset) const {
  // The offset is compared first because the subtraction is unsigned: with 16 bytes and offset 17
  // it would wrap to a huge number and pass the second test.
  if (offset > array.size() || array.size() - offset < kByteCount) {
    throw std::invalid_argument("Array doesn't fit data");
  }
  const Bytes bytes = ToByteArray();
  std::copy(bytes.begin(), bytes.end(), array.begin() + static_cast<std::ptrdiff_t>(offset));
  return static_cast<int>(kByteCount);
}

UniqueId::Bytes UniqueId::Serialize() const {
  // Reversing a, b and c turns 6b a7 b8 10 into 10 b8 a7 6b and 9d ad into ad 9d.
  Bytes bytes = ToByteArray();
  std::swap(bytes[0], bytes[3]);
  std::swap(bytes[1], bytes[2]);
  std::swap(bytes[4], bytes[5]);
  std::swap(bytes[6], bytes[7]);
  return bytes;
}

int UniqueId::CompareTo(const UniqueId& other) const {
  const Bytes mine = ToByteArray();
  const Bytes theirs = other.ToByteArray();
  // The byte form is big-endian, so the first differing byte decides just as an unsigned
  // comparison of the fields would.
  for (size_t i = 0; i < kByteCount; ++i) {
    if (mine[i] != theirs[i]) return mine[i] < theirs[i] ? -1 : 1;
  }
  return 0;
}

int UniqueId::SequentialComparer::Compare(const UniqueId& x, const UniqueId& y) const {
  if (x.Version() != 1 || y.Version() != 1) throw UniqueIdFormatError("UniqueId's must be version 1");
  // In version 1, c holds the highest time bits, b the middle and a the lowest, hence this order.
  // The version bits in c are equal on both sides by now. Widening to int64_t keeps differences of
  // unsigned fields from wrapping.
  if (x.c_ != y.c_) return Sign(int64_t{x.c_} - y.c_);
  if (x.b_ != y.b_) return Sign(int64_t{x.b_} - y.b_);
  if (x.a_ != y.a_) return Sign(int64_t{x.a_} - y.a_);
  if (x.d_ != y.d_) return Sign(int64_t{x.d_} - y.d_);
  return Sign(int64_t{x.e_} - y.e_);
}

TimeBasedUniqueIdGenerator::TimeBasedUniqueIdGenerator(Clock clock, const std::array<uint8_t, 8>& random)
    : clock_(std::move(clock)) {
  std::copy(random.begin(), random.end(), buffer_.begin() + 8);
  clock_sequence_ = static_cast<uint16_t>(buffer_[8] << 8 | buffer_[9]);
  // Sets the multicast and locally administered bits of the node's first byte, so a random node
  // cannot be taken for a network card's own address.
  buffer_[10] |= 0x03;
  // Because construction already records a tick, the first Next waits if the clock still shows
  // that same tick.
  last_ticks_ = clock_().time_since_epoch() / std::chrono::nanoseconds(kNanosecondsPerTick);
}

UniqueId TimeBasedUniqueIdGenerator::Next() {
  const std::lock_guard lock(mutex_);
  const auto read_ticks = [&] { return clock_().time_since_epoch() / std::chrono::nanoseconds(kNanosecondsPerTick); };
  int64_t ticks = read_ticks();
  if (ticks < last_ticks_) {
    // Going back could repeat an earlier timestamp, so a new clock sequence keeps the identifiers
    // apart. Bytes 8 to 15 of the buffer persist between calls and are rewritten only here.
    ++clock_sequence_;
    buffer_[8] = static_cast<uint8_t>(clock_sequence_ >> 8);
    buffer_[9] = static_cast<uint8_t>(clock_sequence_);
  } else {
    while (ticks == last_ticks_) {
      std::this_thread::yield();
      ticks = read_ticks();
    }
  }
  last_ticks_ = ticks;
  const uint64_t t = static_cast<uint64_t>(ticks + kGregorianToUnixTicks);
  // The low 32 bits of t go to a, the next 16 to b and the top 12 to c, each big-endian as
  // FromBytes expects.
  buffer_[0] = static_cast<uint8_t>(t >> 24);
  buffer_[1] = static_cast<uint8_t>(t >> 16);
  buffer_[2] = static_cast<uint8_t>(t >> 8);
  buffer_[3] = static_cast<uint8_t>(t);
  buffer_[4] = static_cast<uint8_t>(t >> 40);
  buffer_[5] = static_cast<uint8_t>(t >> 32);
  buffer_[6] = static_cast<uint8_t>((t >> 56) & 0x0F);
  buffer_[7] = static_cast<uint8_t>(t >> 48);
  // Version and variant are stamped on the result, not on buffer_, so the stored clock sequence
  // keeps all 16 bits while the identifier shows the lower 14.
  return UniqueId::FromBytes(buffer_, 1);
}

}  // namespace core

// Uses the same sixteen bytes that equality depends on, so equal identifiers always hash alike.
size_t std::hash<core::UniqueId>::operator()(const core::UniqueId& id) const noexcept {
  const auto bytes = id.ToByteArray();
  uint64_t value = 1469598103934665603ull;  // FNV-1a
  for (uint8_t byte : bytes) value = (value ^ byte) * 1099511628211ull;
  return static_cast<size_t>(value);
}
