#pragma once

// The least of the match transport's message contract that the netcode needs:
// a packet body is an IMessageBase written with an INetworkWriter and read with
// an INetworkReader. The gameplay networking library adapts its own writer and
// reader to these. A reader never throws: each read answers false when the
// body ends too early or a count is larger than what is left (checked before
// anything is allocated), and the out-value is then unchanged.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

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
  virtual bool ReadByte(uint8_t& value) = 0;
  virtual bool ReadBoolean(bool& value) = 0;
  virtual bool ReadInt16(int16_t& value) = 0;
  virtual bool ReadInt32(int32_t& value) = 0;
  // Replaces `bytes` (its capacity reused).
  virtual bool ReadBytesAndSize(std::vector<uint8_t>& bytes) = 0;
  // In the transport's own string encoding.
  virtual bool ReadString(std::string& value) = 0;
};

class IMessageBase {
 public:
  virtual ~IMessageBase() = default;
  virtual void Serialize(INetworkWriter& writer) const = 0;
  // True when the whole body was read; on false the fields may be partly set
  // and the message must be dropped.
  virtual bool Deserialize(INetworkReader& reader) = 0;
};

}  // namespace netcode
