#pragma once

// INetworkMessage is one received packet: its message id, the connection it
// came from and a reader positioned at the body. ReadMessage<T> reads the
// body by type and throws FormatError on malformed bytes; the transport that
// delivered the message catches it and drops the packet (message_handlers.h).
// Beside it: the wrappers of each transport's received packets, and
// GenericNetworkMessage, which presents a message as coming from a chosen
// connection. A message and its reader live only as long as its handler call.

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "match/networking/message_base.h"
#include "match/networking/network_connection.h"
#include "match/networking/network_reader_wrappers.h"

namespace networking {

class INetworkMessage {
 public:
  virtual ~INetworkMessage() = default;

  virtual int16_t msgType() const = 0;
  virtual INetworkConnection& conn() const = 0;
  virtual INetworkReader& reader() = 0;

  // A new T filled from reader(). Throws FormatError on malformed bytes.
  template <typename T>
  T ReadMessage() {
    return networking::ReadMessage<T>(reader());
  }
};

// A received packet of a byte transport: it owns a copy of the body bytes
// and a reader of its transport's encoding over them.
template <typename Reader>
class ByteNetworkMessage : public INetworkMessage {
 public:
  // REQUIRES: `connection` is not null.
  ByteNetworkMessage(int16_t msg_type, std::span<const uint8_t> body, std::shared_ptr<INetworkConnection> connection)
      : msg_type_(msg_type), body_(body.begin(), body.end()), conn_(std::move(connection)), reader_(body_) {}
  ByteNetworkMessage(const ByteNetworkMessage&) = delete;
  ByteNetworkMessage& operator=(const ByteNetworkMessage&) = delete;

  int16_t msgType() const override { return msg_type_; }
  INetworkConnection& conn() const override { return *conn_; }
  INetworkReader& reader() override { return reader_; }
  const std::shared_ptr<INetworkConnection>& Connection() const { return conn_; }

 private:
  int16_t msg_type_;
  std::vector<uint8_t> body_;
  std::shared_ptr<INetworkConnection> conn_;
  Reader reader_;  // views body_
};

// A UdpLibrary packet: the id, then the body.
class UdpLibraryNetworkMessageWrapper final : public ByteNetworkMessage<UdpLibraryNetworkReaderWrapper> {
 public:
  using ByteNetworkMessage::ByteNetworkMessage;
  // Reads the id off the front of `packet` and copies the rest. Throws
  // FormatError when the packet is shorter than an id.
  static std::unique_ptr<UdpLibraryNetworkMessageWrapper> FromPacket(std::span<const uint8_t> packet,
                                                                     std::shared_ptr<INetworkConnection> connection);
};

// A UdpLibrary packet read in place: the body is a view of the transport's
// buffer and the connection is borrowed, so receiving copies and allocates
// nothing. REQUIRES: both outlive the message (a handler call).
class UdpLibraryNetworkMessageView final : public INetworkMessage {
 public:
  UdpLibraryNetworkMessageView(int16_t msg_type, std::span<const uint8_t> body, INetworkConnection& connection)
      : msg_type_(msg_type), conn_(connection), reader_(body) {}
  UdpLibraryNetworkMessageView(const UdpLibraryNetworkMessageView&) = delete;
  UdpLibraryNetworkMessageView& operator=(const UdpLibraryNetworkMessageView&) = delete;

  int16_t msgType() const override { return msg_type_; }
  INetworkConnection& conn() const override { return conn_; }
  INetworkReader& reader() override { return reader_; }

 private:
  int16_t msg_type_;
  INetworkConnection& conn_;
  UdpLibraryNetworkReaderWrapper reader_;
};

// A MultiplayerPackage envelope: the id and the body bytes.
struct MultiplayerPackageMessage {
  int16_t msgType = 0;
  std::vector<uint8_t> msgData;
};

class MultiplayerPackageNetworkMessageWrapper final
    : public ByteNetworkMessage<MultiplayerPackageNetworkReaderWrapper> {
 public:
  MultiplayerPackageNetworkMessageWrapper(const MultiplayerPackageMessage& envelope,
                                          std::shared_ptr<INetworkConnection> connection)
      : ByteNetworkMessage(envelope.msgType, envelope.msgData, std::move(connection)) {}
};

// A LegacyNet message whose length the transport has already consumed.
class LegacyNetNetworkMessageWrapper final : public ByteNetworkMessage<LegacyNetNetworkReaderWrapper> {
 public:
  using ByteNetworkMessage::ByteNetworkMessage;
  // Reads the id off the front of `message` (the bytes after the length) and
  // copies the rest. Throws FormatError when shorter than an id.
  static std::unique_ptr<LegacyNetNetworkMessageWrapper> FromMessage(std::span<const uint8_t> message,
                                                                     std::shared_ptr<INetworkConnection> connection);
};

// `inner`'s id and reader, presented as coming from `connection`.
class GenericNetworkMessage final : public INetworkMessage {
 public:
  // REQUIRES: neither pointer is null.
  GenericNetworkMessage(std::shared_ptr<INetworkMessage> inner, std::shared_ptr<INetworkConnection> connection);

  int16_t msgType() const override { return inner_->msgType(); }
  INetworkConnection& conn() const override { return *conn_; }
  INetworkReader& reader() override { return inner_->reader(); }

 private:
  std::shared_ptr<INetworkMessage> inner_;
  std::shared_ptr<INetworkConnection> conn_;
};

}  // namespace networking
