/*
 * Turns strings, byte arrays and vectors into the bytes of each transport. The vector types share
 * one path through the base class, while each wrapper frames its own strings and arrays with a
 * count. Where a length limit applies, it is checked before the first byte goes out, so a refused
 * value leaves the buffer as it was and ends in Fail. The error text kept there is the failure
 * state itself, and later writes still append until the caller looks at it or calls Reset.
 */
#include "match/networking/network_writer_wrappers.h"

#include "match/networking/networking_log.h"
#include "match/networking/wire_format.h"

namespace networking {
namespace {

// A view, not a copy: it is valid only as long as the memory behind `text`.
std::span<const uint8_t> AsBytes(std::string_view text) {
  return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

// Gives, for instance, "string too long: 32768 bytes, at most 32767".
std::string TooLong(const char* what, size_t size, size_t limit) {
  return std::string(what) + " too long: " + std::to_string(size) + " bytes, at most " + std::to_string(limit);
}

}  // namespace

// No count is written, so the order and number of components are the format, and the reader must
// take the same number.
void ByteNetworkWriter::WriteFloats(std::initializer_list<float> components) {
  for (const float component : components) writer_.WriteFloat(component);
}

void ByteNetworkWriter::Write(const Vector2& v) { WriteFloats({v.x, v.y}); }
void ByteNetworkWriter::Write(const Vector3& v) { WriteFloats({v.x, v.y, v.z}); }
void ByteNetworkWriter::Write(const Vector4& v) { WriteFloats({v.x, v.y, v.z, v.w}); }
void ByteNetworkWriter::Write(const Color& c) { WriteFloats({c.r, c.g, c.b, c.a}); }
void ByteNetworkWriter::Write(const Quaternion& q) { WriteFloats({q.x, q.y, q.z, q.w}); }

// One byte per component, so 4 bytes in all against the 16 of a Color.
void ByteNetworkWriter::Write(const Color32& c) {
  for (const uint8_t component : {c.r, c.g, c.b, c.a}) writer_.WriteUInt8(component);
}

void ByteNetworkWriter::Reset() {
  writer_.Reset();
  error_.clear();
}

// `error` must not be empty, because Failed() is judged by the text alone.
void ByteNetworkWriter::Fail(std::string error) {
  // Logging comes before the move below, which may leave `error` without its text. Every failure
  // is logged, though only the first is kept.
  LogNetworkingError(error);
  if (error_.empty()) error_ = std::move(error);
}

// UdpLibrary

void UdpLibraryNetworkWriterWrapper::Write(std::string_view value) {
  if (value.size() > wire::kUdpLibraryMaxByteCount)
    return Fail(TooLong("string", value.size(), wire::kUdpLibraryMaxByteCount));
  writer_.WriteUInt32(static_cast<uint32_t>(value.size()));
  writer_.WriteBytes(AsBytes(value));
}

void UdpLibraryNetworkWriterWrapper::WriteAbsentString() { writer_.WriteUInt32(0); }

void UdpLibraryNetworkWriterWrapper::WriteBytesAndSize(std::span<const uint8_t> bytes) {
  if (bytes.size() > wire::kUdpLibraryMaxByteCount)
    return Fail(TooLong("byte array", bytes.size(), wire::kUdpLibraryMaxByteCount));
  writer_.WriteUInt32(static_cast<uint32_t>(bytes.size()));
  writer_.WriteBytes(bytes);
}

void UdpLibraryNetworkWriterWrapper::WriteAbsentBytesAndSize() { writer_.WriteUInt32(0); }

// MultiplayerPackage

void MultiplayerPackageNetworkWriterWrapper::Write(std::string_view value) {
  // The limit counts UTF-8 bytes, not characters.
  if (value.size() > wire::kMaxStringBytes16) return Fail(TooLong("string", value.size(), wire::kMaxStringBytes16));
  // The limit leaves room for the extra one: 32767 becomes 32768, which still fits a uint16.
  writer_.WriteUInt16(static_cast<uint16_t>(value.size() + 1));
  writer_.WriteBytes(AsBytes(value));
}

void MultiplayerPackageNetworkWriterWrapper::WriteAbsentString() { writer_.WriteUInt16(0); }

void MultiplayerPackageNetworkWriterWrapper::WriteBytesAndSize(std::span<const uint8_t> bytes) {
  if (bytes.size() > wire::kMultiplayerPackageMaxByteCount) {
    return Fail(TooLong("byte array", bytes.size(), wire::kMultiplayerPackageMaxByteCount));
  }
  // The one is added before the cast to 32 bits, so the limit must keep the sum within a uint32.
  writer_.WriteUInt32(static_cast<uint32_t>(bytes.size() + 1));
  writer_.WriteBytes(bytes);
}

void MultiplayerPackageNetworkWriterWrapper::WriteAbsentBytesAndSize() { writer_.WriteUInt32(0); }

// LegacyNet

void LegacyNetNetworkWriterWrapper::Write(std::string_view value) {
  if (value.size() > wire::kMaxStringBytes16) return Fail(TooLong("string", value.size(), wire::kMaxStringBytes16));
  writer_.WriteUInt16(static_cast<uint16_t>(value.size()));
  writer_.WriteBytes(AsBytes(value));
}

void LegacyNetNetworkWriterWrapper::WriteAbsentString() { writer_.WriteUInt16(0); }

void LegacyNetNetworkWriterWrapper::Write(std::span<const uint8_t> bytes) {
  // Bare bytes carry no count, yet the array limit holds for them here, unlike in the other two
  // wrappers.
  if (bytes.size() > wire::kLegacyNetMaxByteCount)
    return Fail(TooLong("bytes", bytes.size(), wire::kLegacyNetMaxByteCount));
  writer_.WriteBytes(bytes);
}

void LegacyNetNetworkWriterWrapper::WriteBytesAndSize(std::span<const uint8_t> bytes) {
  if (bytes.size() > wire::kLegacyNetMaxByteCount) {
    return Fail(TooLong("byte array", bytes.size(), wire::kLegacyNetMaxByteCount));
  }
  writer_.WriteUInt16(static_cast<uint16_t>(bytes.size()));
  writer_.WriteBytes(bytes);
}

void LegacyNetNetworkWriterWrapper::WriteAbsentBytesAndSize() { writer_.WriteUInt16(0); }

}  // namespace networking
