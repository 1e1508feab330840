#pragma once

// ByteWriter is a growable buffer of little-endian values: the data writer
// under every typed network writer. It never fails; it grows as needed and
// keeps its capacity across Reset, so a writer reused for every send of a
// connection allocates only while its largest message grows. A write into
// the capacity is a bounds check and a copy: the buffer is sized to its
// capacity and the written length kept apart.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <type_traits>
#include <vector>

namespace networking {

class ByteWriter {
 public:
  void Reset() { size_ = 0; }

  void WriteUInt8(uint8_t value) { *Extend(1) = value; }
  void WriteUInt16(uint16_t value) { Append(value); }
  void WriteUInt32(uint32_t value) { Append(value); }
  void WriteUInt64(uint64_t value) { Append(value); }
  void WriteFloat(float value) { Append(std::bit_cast<uint32_t>(value)); }
  void WriteDouble(double value) { Append(std::bit_cast<uint64_t>(value)); }
  void WriteBytes(std::span<const uint8_t> bytes) {
    if (!bytes.empty()) std::memcpy(Extend(bytes.size()), bytes.data(), bytes.size());
  }

  // REQUIRES: offset + 2 <= Size().
  void PatchUInt16(size_t offset, uint16_t value);

  size_t Size() const { return size_; }
  std::span<const uint8_t> Bytes() const { return {buffer_.data(), size_}; }
  // A copy of the bytes written so far.
  std::vector<uint8_t> ToArray() const {
    return std::vector<uint8_t>(buffer_.begin(), buffer_.begin() + static_cast<std::ptrdiff_t>(size_));
  }

 private:
  template <typename U>
  void Append(U value) {
    static_assert(std::is_unsigned_v<U>);
    uint8_t* const at = Extend(sizeof(U));
    if constexpr (std::endian::native == std::endian::little) {
      std::memcpy(at, &value, sizeof(U));
    } else {
      for (size_t i = 0; i < sizeof(U); ++i) at[i] = static_cast<uint8_t>(value >> (8 * i));
    }
  }
  // Where the next `count` bytes go; they count as written.
  uint8_t* Extend(size_t count) {
    if (buffer_.size() - size_ < count) Grow(count);
    uint8_t* const at = buffer_.data() + size_;
    size_ += count;
    return at;
  }
  void Grow(size_t count);

  std::vector<uint8_t> buffer_;  // its size is the capacity in use; the bytes past size_ mean nothing
  size_t size_ = 0;
};

}  // namespace networking
