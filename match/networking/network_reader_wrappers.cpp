/*
 * Implements the reads the encodings share and the two where they differ: the optional string and
 * the byte-array view. ReadString and ReadBytesAndSize are built on those two, so each encoding
 * alone decides how a length is stored and what counts as absent. Spans come from reader_, which
 * checks bounds before a vector is allocated.
 */
#include "match/networking/network_reader_wrappers.h"

#include "match/networking/wire_format.h"

namespace networking {

void RequireCount(const INetworkReader& reader, int64_t count, size_t min_entry_bytes) {
  if (count < 0) throw FormatError("negative count " + std::to_string(count));
  // Dividing what remains, rather than multiplying the count, cannot overflow: with 10 bytes left
  // and 4 per entry, 10 / 4 = 2, so a count of 3 is refused. A zero `min_entry_bytes` skips the
  // bound, and with it a division by zero.
  if (min_entry_bytes > 0 && static_cast<uint64_t>(count) > reader.Remaining() / min_entry_bytes) {
    throw FormatError("count " + std::to_string(count) + " larger than the " + std::to_string(reader.Remaining()) +
                      " bytes left allow");
  }
}

std::string ByteNetworkReader::ReadString() { return ReadOptionalString().value_or(std::string()); }

std::vector<uint8_t> ByteNetworkReader::ReadArray(size_t count) {
  const std::span<const uint8_t> view = reader_.ReadSpan(count);  // bounds-checked before the copy
  return std::vector<uint8_t>(view.begin(), view.end());
}

std::vector<uint8_t> ByteNetworkReader::ReadBytesAndSize() {
  const std::span<const uint8_t> view = ReadBytesAndSizeView();
  return std::vector<uint8_t>(view.begin(), view.end());
}

std::vector<uint8_t> ByteNetworkReader::ReadBytes(int32_t count) {
  // Must come before the cast to size_t, which would turn -1 into a huge count.
  if (count < 0) throw FormatError("negative byte count " + std::to_string(count));
  return ReadArray(static_cast<size_t>(count));
}

template <size_t N>
std::array<float, N> ByteNetworkReader::ReadFloats() {
  std::array<float, N> components{};
  for (float& component : components) component = reader_.ReadFloat();
  return components;
}

Vector2 ByteNetworkReader::ReadVector2() {
  const auto [x, y] = ReadFloats<2>();
  return {x, y};
}

Vector3 ByteNetworkReader::ReadVector3() {
  const auto [x, y, z] = ReadFloats<3>();
  return {x, y, z};
}

Vector4 ByteNetworkReader::ReadVector4() {
  const auto [x, y, z, w] = ReadFloats<4>();
  return {x, y, z, w};
}

Color ByteNetworkReader::ReadColor() {
  const auto [r, g, b, a] = ReadFloats<4>();
  return {r, g, b, a};
}

Quaternion ByteNetworkReader::ReadQuaternion() {
  const auto [x, y, z, w] = ReadFloats<4>();
  return {x, y, z, w};
}

Color32 ByteNetworkReader::ReadColor32() {
  // One bounds check covers all four bytes, so the indexing below stays in range.
  const std::span<const uint8_t> c = reader_.ReadSpan(4);
  return {c[0], c[1], c[2], c[3]};
}

// UdpLibrary

std::optional<std::string> UdpLibraryNetworkReaderWrapper::ReadOptionalString() {
  const int32_t count = static_cast<int32_t>(reader_.ReadUInt32());
  // A negative count reads as an empty string here, while the array read below throws on one.
  if (count <= 0) return std::string();
  return reader_.ReadText(static_cast<size_t>(count));
}

std::span<const uint8_t> UdpLibraryNetworkReaderWrapper::ReadBytesAndSizeView() {
  const int32_t count = static_cast<int32_t>(reader_.ReadUInt32());
  if (count < 0) throw FormatError("negative byte array count " + std::to_string(count));
  return reader_.ReadSpan(static_cast<size_t>(count));
}

// MultiplayerPackage

std::optional<std::string> MultiplayerPackageNetworkReaderWrapper::ReadOptionalString() {
  const uint16_t count_plus_one = reader_.ReadUInt16();
  if (count_plus_one == 0) return std::nullopt;
  // The stored count is one too high so that 0 can mean absent: 1 is the empty string, 6 is five
  // bytes.
  const size_t count = count_plus_one - 1u;
  if (count > wire::kMaxStringBytes16) throw FormatError("string count " + std::to_string(count) + " too long");
  return reader_.ReadText(count);
}

std::span<const uint8_t> MultiplayerPackageNetworkReaderWrapper::ReadBytesAndSizeView() {
  const uint32_t count_plus_one = reader_.ReadUInt32();
  // Absent (0) and empty (1) arrays both come out as an empty view, so callers cannot tell them
  // apart.
  if (count_plus_one == 0) return {};
  return reader_.ReadSpan(count_plus_one - 1u);
}

// LegacyNet

std::optional<std::string> LegacyNetNetworkReaderWrapper::ReadOptionalString() {
  const uint16_t count = reader_.ReadUInt16();
  if (count > wire::kMaxStringBytes16) throw FormatError("string count " + std::to_string(count) + " too long");
  return reader_.ReadText(count);
}

std::span<const uint8_t> LegacyNetNetworkReaderWrapper::ReadBytesAndSizeView() {
  // The 16-bit count caps an array at 65535 bytes, and 0 is simply an empty one.
  return reader_.ReadSpan(reader_.ReadUInt16());
}

}  // namespace networking
