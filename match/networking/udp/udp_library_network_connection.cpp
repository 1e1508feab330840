/*
 * Turns a remembered link into sends, latency readings and a disconnect on the shared host. These
 * go through LiveHost, which yields a strong host pointer only while the same link is still
 * connected; a send then frames the message in the shared writer and queues the bytes on the host.
 */
#include "match/networking/udp/udp_library_network_connection.h"

#include <cassert>

#include "match/networking/packet_framing.h"
#include "match/networking/udp/udp_format.h"

namespace udp {

UdpLibraryNetworkConnection::UdpLibraryNetworkConnection(const networking::UdpLibraryConfig& config,
                                                         const HostPtr& host, size_t slot, WriterPtr writer)
    : config_(config),
      host_(host),
      slot_(slot),
      connection_id_(ConnectionIdOf(slot)),
      connect_id_(host->ConnectId(slot)),
      writer_(std::move(writer)) {
  assert(writer_ != nullptr);
}

HostPtr UdpLibraryNetworkConnection::LiveHost() const {
  HostPtr host = host_.lock();
  // The slot number alone is not enough, because a later client can take the same slot; a
  // differing connect id exposes that.
  if (!host || host->ConnectId(slot_) != connect_id_ || host->State(slot_) != net::UdpPeerState::kConnected) {
    return nullptr;
  }
  return host;
}

int32_t UdpLibraryNetworkConnection::Latency() const {
  const HostPtr host = LiveHost();
  return host ? RoundTripMs(*host, slot_) : 0;
}

bool UdpLibraryNetworkConnection::Send(int16_t msgType, const networking::IMessageBase& msg) {
  return SendOn(format::kReliableChannel, IsReliable(config_.ReliableMethod), msgType, msg);
}

bool UdpLibraryNetworkConnection::SendUnreliable(int16_t msgType, const networking::IMessageBase& msg) {
  return SendOn(format::kUnreliableChannel, false, msgType, msg);
}

bool UdpLibraryNetworkConnection::SendOn(uint8_t channel, bool reliable, int16_t msgType,
                                         const networking::IMessageBase& msg) {
  const HostPtr host = LiveHost();
  if (!host) return false;
  // Framing overwrites the writer other views share, so the bytes are handed to the host right
  // after it, with nothing in between.
  if (!networking::FrameUdpLibraryPacket(*writer_, msgType, msg)) return false;
  return host->Send(slot_, channel, reliable, writer_->Writer().Bytes());
}

void UdpLibraryNetworkConnection::Disconnect() {
  if (const HostPtr host = LiveHost()) {
    host->DisconnectLater(slot_, static_cast<uint32_t>(format::DisconnectCode::kNormal));
  }
}

}  // namespace udp
