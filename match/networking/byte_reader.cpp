/*
 * Moves one position forward through borrowed bytes, checking the remaining length before each
 * advance.
 */
#include "match/networking/byte_reader.h"

#include <bit>
#include <cmath>

namespace networking {

void ByteReader::Require(size_t count) const {
  // Compares with what is left, not position plus count, which could wrap for a huge count.
  if (count > Remaining()) {
    throw FormatError("read past the end: " + std::to_string(count) + " bytes wanted at offset " +
                      std::to_string(position_) + ", " + std::to_string(Remaining()) + " left");
  }
}

uint8_t ByteReader::ReadUInt8() {
  Require(1);
  return bytes_[position_++];
}

float ByteReader::ReadFloat() {
  Require(4);
  const float value = std::bit_cast<float>(Read<uint32_t>());
  if (!std::isfinite(value)) {
    // Read has already advanced, so the position steps back to the float's first byte, which the
    // message then reports.
    position_ -= 4;
    throw FormatError("non-finite float at offset " + std::to_string(position_));
  }
  return value;
}

double ByteReader::ReadDouble() {
  Require(8);
  const double value = std::bit_cast<double>(Read<uint64_t>());
  if (!std::isfinite(value)) {
    position_ -= 8;
    throw FormatError("non-finite double at offset " + std::to_string(position_));
  }
  return value;
}

std::span<const uint8_t> ByteReader::ReadSpan(size_t count) {
  Require(count);
  // The view shares the underlying bytes and must not outlive them; ReadText copies them instead.
  const std::span<const uint8_t> view = bytes_.subspan(position_, count);
  position_ += count;
  return view;
}

std::string ByteReader::ReadText(size_t count) {
  const std::span<const uint8_t> view = ReadSpan(count);
  return std::string(reinterpret_cast<const char*>(view.data()), view.size());
}

}  // namespace networking
