#pragma once

// IMessageBase is a match message body: it writes its fields through an
// INetworkWriter and reads them back, in one fixed order, from an
// INetworkReader; it never sees the transport or the framing. Deserialize
// throws FormatError on malformed bytes and may leave the body half filled;
// such a body is dropped, never used. A body type received by type is
// default-constructible. Beside it: RawMessage and the nested-body helpers.

#include <functional>
#include <utility>

#include "match/networking/network_reader.h"
#include "match/networking/network_writer.h"

namespace networking {

class IMessageBase {
 public:
  virtual ~IMessageBase() = default;
  virtual void Serialize(INetworkWriter& writer) const = 0;
  virtual void Deserialize(INetworkReader& reader) = 0;

  // Lets bodies default their own equality; the base holds nothing to compare.
  bool operator==(const IMessageBase&) const = default;
};

// A body that is whatever its serializer writes; it reads nothing back.
class RawMessage final : public IMessageBase {
 public:
  using SerializerFn = std::function<void(INetworkWriter&)>;

  RawMessage() = default;
  explicit RawMessage(SerializerFn serializer) : serializer_(std::move(serializer)) {}

  const SerializerFn& Serializer() const { return serializer_; }
  void SetSerializer(SerializerFn serializer) { serializer_ = std::move(serializer); }

  // Writes nothing while no serializer is set.
  void Serialize(INetworkWriter& writer) const override {
    if (serializer_) serializer_(writer);
  }
  void Deserialize(INetworkReader&) override {}

 private:
  SerializerFn serializer_;
};

// Writes a nested body: its fields alone, no id and no length in front.
inline void WriteMessage(INetworkWriter& writer, const IMessageBase& message) { message.Serialize(writer); }

// Reads a nested body whose type the reader knows from context.
// Throws FormatError on malformed bytes.
template <typename T>
T ReadMessage(INetworkReader& reader) {
  T message{};
  message.Deserialize(reader);
  return message;
}

}  // namespace networking
