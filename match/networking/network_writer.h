#pragma once

// INetworkWriter is the typed writer every message body serializes through; it
// never shows the transport. Each byte transport has its own encoding of
// characters, strings and byte arrays (network_writer_wrappers.h, FORMAT.md);
// numbers are little-endian everywhere. Writes never throw: a value that an
// encoding cannot carry writes nothing and marks the writer failed, and the
// sender then drops the whole message instead of sending a broken one.

#include <cstdint>
#include <span>
#include <string_view>

#include "match/networking/wire_values.h"

namespace networking {

class INetworkWriter {
 public:
  virtual ~INetworkWriter() = default;

  virtual void Write(char16_t value) = 0;  // one UTF-16 code unit
  virtual void Write(uint8_t value) = 0;
  virtual void Write(int8_t value) = 0;
  virtual void Write(int16_t value) = 0;
  virtual void Write(uint16_t value) = 0;
  virtual void Write(int32_t value) = 0;
  virtual void Write(uint32_t value) = 0;
  virtual void Write(int64_t value) = 0;
  virtual void Write(uint64_t value) = 0;
  virtual void Write(float value) = 0;
  virtual void Write(double value) = 0;
  // A present string of UTF-8 bytes.
  virtual void Write(std::string_view value) = 0;
  // The absent string; only the MultiplayerPackage encoding tells it from "".
  virtual void WriteAbsentString() = 0;
  virtual void Write(bool value) = 0;
  // The bytes alone, no length.
  virtual void Write(std::span<const uint8_t> bytes) = 0;
  // A length, then the bytes.
  virtual void WriteBytesAndSize(std::span<const uint8_t> bytes) = 0;
  // The absent byte array; only the MultiplayerPackage encoding tells it from an empty one.
  virtual void WriteAbsentBytesAndSize() = 0;
  virtual void Write(const Vector2& value) = 0;
  virtual void Write(const Vector3& value) = 0;
  virtual void Write(const Vector4& value) = 0;
  virtual void Write(const Color& value) = 0;
  virtual void Write(const Color32& value) = 0;
  virtual void Write(const Quaternion& value) = 0;

  // A literal is a string, not a bool.
  void Write(const char* value) { Write(std::string_view(value)); }
  // A plain char has no encoding of its own: write a char16_t or a byte.
  void Write(char) = delete;
};

}  // namespace networking
