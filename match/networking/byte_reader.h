#pragma once

// ByteReader is a bounded cursor over little-endian values in bytes it does
// not own: the data reader under every typed network reader. Every read checks
// the remaining length first; a read past the end throws FormatError and
// leaves the position where it was. Non-finite floats are refused the same way,
// so no NaN or infinity from the wire reaches the simulation.

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/format_error.h"

namespace networking {

// Malformed bytes from outside (core/format_error.h): thrown only by readers;
// the code that takes a packet off a transport catches it, reports it and
// drops that packet.
using FormatError = core::FormatError;

class ByteReader {
 public:
  ByteReader() = default;
  explicit ByteReader(std::span<const uint8_t> bytes) : bytes_(bytes) {}

  uint8_t ReadUInt8();
  uint16_t ReadUInt16() { return Read<uint16_t>(); }
  uint32_t ReadUInt32() { return Read<uint32_t>(); }
  uint64_t ReadUInt64() { return Read<uint64_t>(); }
  // Throws FormatError for NaN and infinities.
  float ReadFloat();
  double ReadDouble();
  // The next `count` bytes, as a view into the underlying bytes.
  std::span<const uint8_t> ReadSpan(size_t count);
  std::string ReadText(size_t count);

  size_t Position() const { return position_; }
  size_t Remaining() const { return bytes_.size() - position_; }

 private:
  void Require(size_t count) const;
  template <typename U>
  U Read() {
    Require(sizeof(U));
    U value = 0;
    for (size_t i = 0; i < sizeof(U); ++i) value |= static_cast<U>(bytes_[position_ + i]) << (8 * i);
    position_ += sizeof(U);
    return value;
  }

  std::span<const uint8_t> bytes_;
  size_t position_ = 0;
};

}  // namespace networking
