#pragma once

// Carries the match netcode's bodies (RequestTransmission, MatchTransmission
// and the others of match/simulation/netcode) over this library's transports.
// The adapters put the netcode's small writer and reader interfaces over ours,
// so a netcode body is written and read with the encoding of whatever
// transport carries it. NetcodeBody<T> presents a netcode body as an
// IMessageBase; its Deserialize throws FormatError when the netcode body
// reports a short or malformed read, like every other body here.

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

// Each read answers false, out-value unchanged, where our reader would throw.
class NetcodeReaderAdapter final : public netcode::INetworkReader {
 public:
  explicit NetcodeReaderAdapter(networking::INetworkReader& reader) : reader_(reader) {}
  bool ReadByte(uint8_t& value) override;
  bool ReadBoolean(bool& value) override;
  bool ReadInt16(int16_t& value) override;
  bool ReadInt32(int32_t& value) override;
  bool ReadBytesAndSize(std::vector<uint8_t>& bytes) override;
  bool ReadString(std::string& value) override;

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
    if (!body_.Deserialize(adapter)) throw FormatError("malformed netcode body");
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
