#pragma once

// ByteWriter is a growable buffer of little-endian values: the data writer
// under every typed network writer. It never fails; it grows as needed and
// keeps its capacity across Reset, so a writer reused for every send of a
// connection allocates only while its largest message grows.

#include <bit>
#include <cstdint>
#include <cstring>
#include <span>
#include <type_traits>
#include <vector>

namespace networking {

class ByteWriter {
 public:
  void Reset() { bytes_.clear(); }

  void WriteUInt8(uint8_t value) { bytes_.push_back(value); }
  void WriteUInt16(uint16_t value) { Append(value); }
  void WriteUInt32(uint32_t value) { Append(value); }
  void WriteUInt64(uint64_t value) { Append(value); }
  void WriteFloat(float value) { Append(std::bit_cast<uint32_t>(value)); }
  void WriteDouble(double value) { Append(std::bit_cast<uint64_t>(value)); }
  void WriteBytes(std::span<const uint8_t> bytes) { bytes_.insert(bytes_.end(), bytes.begin(), bytes.end()); }

  // REQUIRES: offset + 2 <= Size().
  void PatchUInt16(size_t offset, uint16_t value);

  size_t Size() const { return bytes_.size(); }
  std::span<const uint8_t> Bytes() const { return bytes_; }
  // A copy of the bytes written so far.
  std::vector<uint8_t> ToArray() const { return bytes_; }

 private:
  template <typename U>
  void Append(U value) {
    static_assert(std::is_unsigned_v<U>);
    const size_t at = bytes_.size();
    bytes_.resize(at + sizeof(U));
    if constexpr (std::endian::native == std::endian::little) {
      std::memcpy(bytes_.data() + at, &value, sizeof(U));
    } else {
      for (size_t i = 0; i < sizeof(U); ++i) bytes_[at + i] = static_cast<uint8_t>(value >> (8 * i));
    }
  }

  std::vector<uint8_t> bytes_;
};

}  // namespace networking
