#include "match/networking/udp/udp_library_network_connection.h"

#include <cassert>

#include "match/networking/packet_framing.h"
#include "match/networking/udp/udp_format.h"

namespace udp {

UdpLibraryNetworkConnection::UdpLibraryNetworkConnection(const networking::UdpLibraryConfig& config,
                                                         const HostPtr& host, ENetPeer& peer, WriterPtr writer)
    : config_(config),
      host_(host),
      connection_id_(ConnectionIdOf(*host, peer)),
      connect_id_(peer.connectID),
      writer_(std::move(writer)) {
  assert(writer_ != nullptr);
}

ENetPeer* UdpLibraryNetworkConnection::LivePeer() const {
  const HostPtr host = host_.lock();
  if (!host) return nullptr;
  ENetPeer* peer = PeerOf(*host, connection_id_);
  if (peer == nullptr || peer->connectID != connect_id_ || peer->state != ENET_PEER_STATE_CONNECTED) return nullptr;
  return peer;
}

int32_t UdpLibraryNetworkConnection::Latency() const {
  const ENetPeer* peer = LivePeer();
  return peer ? RoundTripMs(*peer) : 0;
}

bool UdpLibraryNetworkConnection::Send(int16_t msgType, const networking::IMessageBase& msg) {
  return SendOn(format::kReliableChannel, PacketFlags(config_.ReliableMethod), msgType, msg);
}

bool UdpLibraryNetworkConnection::SendUnreliable(int16_t msgType, const networking::IMessageBase& msg) {
  return SendOn(format::kUnreliableChannel, 0, msgType, msg);
}

bool UdpLibraryNetworkConnection::SendOn(uint8_t channel, uint32_t flags, int16_t msgType,
                                         const networking::IMessageBase& msg) {
  ENetPeer* peer = LivePeer();
  if (peer == nullptr) return false;
  if (!networking::FrameUdpLibraryPacket(*writer_, msgType, msg)) return false;
  return SendPacket(*peer, channel, flags, writer_->Writer().Bytes());
}

void UdpLibraryNetworkConnection::Disconnect() {
  if (ENetPeer* peer = LivePeer())
    enet_peer_disconnect_later(peer, static_cast<enet_uint32>(format::DisconnectCode::kNormal));
}

}  // namespace udp
