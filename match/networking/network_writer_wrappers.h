#pragma once

// The typed writers of the three byte transports: each puts INetworkWriter
// over one ByteWriter it owns and writes the encoding of its transport
// (FORMAT.md). They agree on numbers, booleans and vectors and differ in
// characters, strings and byte arrays. A value the encoding cannot carry
// (a string or array over its count limit) writes nothing, logs the error and
// leaves Failed() true until Reset; a sender checks Failed() and drops the
// message. Frame-loop only; a writer is reused for every send of its owner.

#include <initializer_list>
#include <string>
#include <vector>

#include "match/networking/byte_writer.h"
#include "match/networking/network_writer.h"

namespace networking {

class ByteNetworkWriter : public INetworkWriter {
 public:
  using INetworkWriter::Write;

  void Write(uint8_t value) final { writer_.WriteUInt8(value); }
  void Write(int8_t value) final { writer_.WriteUInt8(static_cast<uint8_t>(value)); }
  void Write(int16_t value) final { writer_.WriteUInt16(static_cast<uint16_t>(value)); }
  void Write(uint16_t value) final { writer_.WriteUInt16(value); }
  void Write(int32_t value) final { writer_.WriteUInt32(static_cast<uint32_t>(value)); }
  void Write(uint32_t value) final { writer_.WriteUInt32(value); }
  void Write(int64_t value) final { writer_.WriteUInt64(static_cast<uint64_t>(value)); }
  void Write(uint64_t value) final { writer_.WriteUInt64(value); }
  void Write(float value) final { writer_.WriteFloat(value); }
  void Write(double value) final { writer_.WriteDouble(value); }
  void Write(bool value) final { writer_.WriteUInt8(value ? 1 : 0); }
  void Write(const Vector2& value) final;
  void Write(const Vector3& value) final;
  void Write(const Vector4& value) final;
  void Write(const Color& value) final;
  void Write(const Color32& value) final;
  void Write(const Quaternion& value) final;

  // Empties the writer and clears a failure.
  void Reset();
  ByteWriter& Writer() { return writer_; }
  const ByteWriter& Writer() const { return writer_; }
  // A copy of the bytes written so far.
  std::vector<uint8_t> ToArray() const { return writer_.ToArray(); }
  bool Failed() const { return !error_.empty(); }
  // Why the writer failed; empty while it has not.
  const std::string& Error() const { return error_; }
  // Logs `error` and marks the writer failed; the first error is kept.
  void Fail(std::string error);

 protected:
  void WriteFloats(std::initializer_list<float> components);

  ByteWriter writer_;
  std::string error_;
};

// Strings and byte arrays with an int32 count; characters as 2 bytes.
class UdpLibraryNetworkWriterWrapper final : public ByteNetworkWriter {
 public:
  using ByteNetworkWriter::Write;
  void Write(char16_t value) override { writer_.WriteUInt16(value); }
  void Write(std::string_view value) override;
  void WriteAbsentString() override;
  void Write(std::span<const uint8_t> bytes) override { writer_.WriteBytes(bytes); }
  void WriteBytesAndSize(std::span<const uint8_t> bytes) override;
  void WriteAbsentBytesAndSize() override;
};

// Strings with a uint16 count plus one and arrays with a uint32 count plus one,
// 0 standing for absent; characters as 2 bytes.
class MultiplayerPackageNetworkWriterWrapper final : public ByteNetworkWriter {
 public:
  using ByteNetworkWriter::Write;
  void Write(char16_t value) override { writer_.WriteUInt16(value); }
  void Write(std::string_view value) override;
  void WriteAbsentString() override;
  void Write(std::span<const uint8_t> bytes) override { writer_.WriteBytes(bytes); }
  void WriteBytesAndSize(std::span<const uint8_t> bytes) override;
  void WriteAbsentBytesAndSize() override;
};

// Strings and byte arrays with a uint16 count; characters as their low byte.
// Also the encoding of the loop-back transport and of replay files.
class LegacyNetNetworkWriterWrapper final : public ByteNetworkWriter {
 public:
  using ByteNetworkWriter::Write;
  void Write(char16_t value) override { writer_.WriteUInt8(static_cast<uint8_t>(value)); }
  void Write(std::string_view value) override;
  void WriteAbsentString() override;
  void Write(std::span<const uint8_t> bytes) override;
  void WriteBytesAndSize(std::span<const uint8_t> bytes) override;
  void WriteAbsentBytesAndSize() override;
};

}  // namespace networking
