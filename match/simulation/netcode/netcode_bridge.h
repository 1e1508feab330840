#pragma once

// Carries the match netcode's bodies (RequestTransmission, MatchTransmission
// and the others of match/simulation/netcode) over this library's transports.
// The adapters put the netcode's small writer and reader interfaces over ours,
// so a netcode body is written and read with the encoding of whatever
// transport carries it. NetcodeBody<T> presents a netcode body as an
// IMessageBase. Both readers share one contract (core::FormatError on a
// malformed body), so a netcode body's errors pass through unchanged.

#include <utility>

#include "match/networking/byte_reader.h"
#include "match/networking/message_base.h"
#include "match/simulation/netcode/network_message.h"

namespace networking {

class NetcodeWriterAdapter final : public netcode::INetworkWriter {
 public:
  explicit NetcodeWriterAdapter(networking::INetworkWriter& writer) : writer_(writer) {}
  void Write(uint8_t value) override { writer_.Write(value); }
  void Write(bool value) override { writer_.Write(value); }
  void Write(int16_t value) override { writer_.Write(value); }
  void Write(int32_t value) override { writer_.Write(value); }
  void WriteBytesAndSize(std::span<const uint8_t> bytes) override { writer_.WriteBytesAndSize(bytes); }

 private:
  networking::INetworkWriter& writer_;
};

class NetcodeReaderAdapter final : public netcode::INetworkReader {
 public:
  explicit NetcodeReaderAdapter(networking::INetworkReader& reader) : reader_(reader) {}
  uint8_t ReadByte() override { return reader_.ReadByte(); }
  bool ReadBoolean() override { return reader_.ReadBoolean(); }
  int16_t ReadInt16() override { return reader_.ReadInt16(); }
  int32_t ReadInt32() override { return reader_.ReadInt32(); }
  std::vector<uint8_t> ReadBytesAndSize() override { return reader_.ReadBytesAndSize(); }
  std::span<const uint8_t> ReadBytesAndSizeView() override { return reader_.ReadBytesAndSizeView(); }
  std::string ReadString() override { return reader_.ReadString(); }

 private:
  networking::INetworkReader& reader_;
};

template <typename T>
class NetcodeBody final : public IMessageBase {
 public:
  NetcodeBody() = default;
  explicit NetcodeBody(T body) : body_(std::move(body)) {}

  T& Body() { return body_; }
  const T& Body() const { return body_; }

  void Serialize(INetworkWriter& writer) const override {
    NetcodeWriterAdapter adapter(writer);
    body_.Serialize(adapter);
  }
  void Deserialize(INetworkReader& reader) override {
    NetcodeReaderAdapter adapter(reader);
    body_.Deserialize(adapter);
  }

 private:
  T body_;
};

// Writes a netcode body that the caller keeps, without copying it.
class NetcodeBodyRef final : public IMessageBase {
 public:
  explicit NetcodeBodyRef(const netcode::IMessageBase& body) : body_(body) {}
  void Serialize(INetworkWriter& writer) const override {
    NetcodeWriterAdapter adapter(writer);
    body_.Serialize(adapter);
  }
  // A reference is for sending only: reading it is refused.
  void Deserialize(INetworkReader&) override { throw FormatError("NetcodeBodyRef cannot be read into"); }

 private:
  const netcode::IMessageBase& body_;
};

}  // namespace networking
