#pragma once

// The least of the match transport's message contract that the netcode needs:
// a packet body is an IMessageBase written with an INetworkWriter and read with
// an INetworkReader. The gameplay networking library adapts its own writer and
// reader to these. A reader of outside bytes throws core::FormatError when the
// body ends too early or a count is larger than what is left (checked before
// anything is allocated); the code that took the packet off the transport
// catches it and drops the packet.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "core/format_error.h"

namespace netcode {

class INetworkWriter {
 public:
  virtual ~INetworkWriter() = default;
  virtual void Write(uint8_t value) = 0;
  virtual void Write(bool value) = 0;
  virtual void Write(int16_t value) = 0;
  virtual void Write(int32_t value) = 0;
  // The count, then the bytes (the default transport's count is 4 bytes).
  virtual void WriteBytesAndSize(std::span<const uint8_t> bytes) = 0;
};

class INetworkReader {
 public:
  virtual ~INetworkReader() = default;
  virtual uint8_t ReadByte() = 0;
  virtual bool ReadBoolean() = 0;
  virtual int16_t ReadInt16() = 0;
  virtual int32_t ReadInt32() = 0;
  virtual std::vector<uint8_t> ReadBytesAndSize() = 0;
  // The same without copying: a view valid as long as the reader's bytes.
  virtual std::span<const uint8_t> ReadBytesAndSizeView() = 0;
  // In the transport's own string encoding.
  virtual std::string ReadString() = 0;
};

class IMessageBase {
 public:
  virtual ~IMessageBase() = default;
  virtual void Serialize(INetworkWriter& writer) const = 0;
  // Reads the whole body. Throws core::FormatError on a malformed body; the
  // fields may then be partly set and the message must be dropped.
  virtual void Deserialize(INetworkReader& reader) = 0;
};

}  // namespace netcode
