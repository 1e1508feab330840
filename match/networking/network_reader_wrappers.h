#pragma once

// The typed readers of the three byte transports, each the exact inverse of
// its writer (FORMAT.md). A reader views bytes it does not own: whoever
// points it at a packet with SetReader keeps those bytes alive while it reads.
// Every read is bounded and throws FormatError on malformed bytes
// (network_reader.h). Frame-loop only.

#include <array>
#include <span>

#include "match/networking/byte_reader.h"
#include "match/networking/network_reader.h"

namespace networking {

class ByteNetworkReader : public INetworkReader {
 public:
  ByteNetworkReader() = default;
  explicit ByteNetworkReader(std::span<const uint8_t> bytes) : reader_(bytes) {}

  // Re-points the reader at the next packet.
  void SetReader(ByteReader reader) { reader_ = reader; }
  const ByteReader& Reader() const { return reader_; }

  uint8_t ReadByte() final { return reader_.ReadUInt8(); }
  int8_t ReadSByte() final { return static_cast<int8_t>(reader_.ReadUInt8()); }
  int16_t ReadInt16() final { return static_cast<int16_t>(reader_.ReadUInt16()); }
  uint16_t ReadUInt16() final { return reader_.ReadUInt16(); }
  int32_t ReadInt32() final { return static_cast<int32_t>(reader_.ReadUInt32()); }
  uint32_t ReadUInt32() final { return reader_.ReadUInt32(); }
  int64_t ReadInt64() final { return static_cast<int64_t>(reader_.ReadUInt64()); }
  uint64_t ReadUInt64() final { return reader_.ReadUInt64(); }
  float ReadSingle() final { return reader_.ReadFloat(); }
  double ReadDouble() final { return reader_.ReadDouble(); }
  std::string ReadString() final;
  std::vector<uint8_t> ReadBytes(int32_t count) final;
  // A copy of ReadBytesAndSizeView.
  std::vector<uint8_t> ReadBytesAndSize() final;
  Vector2 ReadVector2() final;
  Vector3 ReadVector3() final;
  Vector4 ReadVector4() final;
  Color ReadColor() final;
  Color32 ReadColor32() final;
  Quaternion ReadQuaternion() final;
  size_t Remaining() const final { return reader_.Remaining(); }

 protected:
  std::vector<uint8_t> ReadArray(size_t count);
  template <size_t N>
  std::array<float, N> ReadFloats();

  ByteReader reader_;
};

// Strings and arrays with an int32 count (0 or less: empty); any non-zero bool byte is true.
class UdpLibraryNetworkReaderWrapper final : public ByteNetworkReader {
 public:
  using ByteNetworkReader::ByteNetworkReader;
  std::optional<std::string> ReadOptionalString() override;
  char16_t ReadChar() override { return reader_.ReadUInt16(); }
  bool ReadBoolean() override { return reader_.ReadUInt8() != 0; }
  std::span<const uint8_t> ReadBytesAndSizeView() override;
};

// Counts plus one, 0 standing for absent; strings of 32,768 bytes or more
// refused; any non-zero bool byte is true.
class MultiplayerPackageNetworkReaderWrapper final : public ByteNetworkReader {
 public:
  using ByteNetworkReader::ByteNetworkReader;
  std::optional<std::string> ReadOptionalString() override;
  char16_t ReadChar() override { return reader_.ReadUInt16(); }
  bool ReadBoolean() override { return reader_.ReadUInt8() != 0; }
  std::span<const uint8_t> ReadBytesAndSizeView() override;
};

// uint16 counts, strings of 32,768 bytes or more refused; characters are one
// byte; only the byte 1 reads as true.
class LegacyNetNetworkReaderWrapper final : public ByteNetworkReader {
 public:
  using ByteNetworkReader::ByteNetworkReader;
  std::optional<std::string> ReadOptionalString() override;
  char16_t ReadChar() override { return reader_.ReadUInt8(); }
  bool ReadBoolean() override { return reader_.ReadUInt8() == 1; }
  std::span<const uint8_t> ReadBytesAndSizeView() override;
};

}  // namespace networking
