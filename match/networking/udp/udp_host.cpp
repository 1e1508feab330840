/*
 * Wraps the ENet calls shared by both ends of the transport, from opening a host to taking a
 * received packet apart. CreateHost sets the packet limits for a whole host, while ApplyConfig
 * sets the timing of one peer. ConnectionIdOf and PeerOf are inverses over the host's peer array,
 * and SendPacket takes the flags that PacketFlags picks.
 */
#include "match/networking/udp/udp_host.h"

#include <array>
#include <cassert>
#include <mutex>

#include "match/networking/udp/udp_format.h"
#include "match/networking/wire_format.h"

namespace udp {
namespace {

// The first outcome is kept for the whole process: after a failure ENet is not tried again, and
// every CreateHost returns null.
bool InitializeEnet() {
  static std::once_flag once;
  static bool initialised = false;
  std::call_once(once, [] { initialised = enet_initialize() == 0; });
  return initialised;
}

}  // namespace

HostPtr CreateHost(const ENetAddress* address, size_t peer_count) {
  assert(peer_count > 0);
  if (!InitializeEnet()) return nullptr;
  ENetHost* host = enet_host_create(address, peer_count, format::kChannelCount, 0, 0);
  if (host == nullptr) return nullptr;
  host->maximumPacketSize = format::kMaxPacketBytes;
  host->maximumWaitingData = format::kMaxWaitingDataBytes;
  return HostPtr(host, enet_host_destroy);
}

void ApplyConfig(ENetPeer& peer, const networking::UdpLibraryConfig& config) {
  // ENet reads a time-out of 0 as its own default, so zero and negative settings become 1 ms.
  const auto timeout_ms = static_cast<enet_uint32>(config.DisconnectTimeout > 0 ? config.DisconnectTimeout : 1);
  // Minimum and maximum alike: the link ends after exactly this long without
  // an answer, however ENet's round-trip estimate moves.
  enet_peer_timeout(&peer, 0, timeout_ms, timeout_ms);
  if (config.PingInterval > 0) enet_peer_ping_interval(&peer, static_cast<enet_uint32>(config.PingInterval));
}

int32_t RoundTripMs(const ENetPeer& peer) { return static_cast<int32_t>(peer.roundTripTime); }

// Ids follow the slot, so a later peer in the same slot gets the same id.
int32_t ConnectionIdOf(const ENetHost& host, const ENetPeer& peer) {
  return static_cast<int32_t>(&peer - host.peers) + 1;
}

ENetPeer* PeerOf(ENetHost& host, int32_t connection_id) {
  // With 8 peers, ids 1 to 8 map to slots 0 to 7; id 0 would otherwise index slot -1.
  if (connection_id < 1 || static_cast<size_t>(connection_id) > host.peerCount) return nullptr;
  return &host.peers[connection_id - 1];
}

uint32_t PacketFlags(networking::DeliveryMethod method) {
  switch (method) {
    case networking::DeliveryMethod::Unreliable:
    case networking::DeliveryMethod::Sequenced:
      return 0;
    case networking::DeliveryMethod::ReliableUnordered:
    case networking::DeliveryMethod::ReliableOrdered:
    case networking::DeliveryMethod::ReliableSequenced:
      return ENET_PACKET_FLAG_RELIABLE;
  }
  return ENET_PACKET_FLAG_RELIABLE;
}

bool SendPacket(ENetPeer& peer, uint8_t channel, uint32_t flags, std::span<const uint8_t> bytes) {
  if (bytes.size() > format::kMaxPacketBytes) return false;
  ENetPacket* packet = enet_packet_create(bytes.data(), bytes.size(), flags);
  if (packet == nullptr) return false;
  if (enet_peer_send(&peer, channel, packet) < 0) {
    // ENet takes ownership only when the send succeeds; a refused packet is still ours to free.
    enet_packet_destroy(packet);
    return false;
  }
  return true;
}

bool WaitForTraffic(ENetHost& host, uint32_t timeout_ms) {
  enet_uint32 condition = ENET_SOCKET_WAIT_RECEIVE;
  // A time-out also returns 0, but with the receive bit cleared, so both tests are needed.
  return enet_socket_wait(host.socket, &condition, timeout_ms) == 0 && (condition & ENET_SOCKET_WAIT_RECEIVE) != 0;
}

std::optional<ReceivedPacket> SplitPacket(std::span<const uint8_t> packet, std::string_view transport,
                                          int32_t connection_id) {
  // A packet holding just the id passes, with an empty body.
  if (packet.size() < networking::wire::kMessageIdBytes) {
    core::Logger::LogWarning("{transport} dropped a packet of {bytes} bytes from {connectionId}: no message id",
                             transport, packet.size(), connection_id);
    return std::nullopt;
  }
  return ReceivedPacket{static_cast<int16_t>(networking::ByteReader(packet).ReadUInt16()),
                        packet.subspan(networking::wire::kMessageIdBytes)};
}

std::string AddressText(const ENetAddress& address) {
  std::array<char, 64> ip{};
  if (enet_address_get_host_ip(&address, ip.data(), ip.size()) != 0) return "?:" + std::to_string(address.port);
  return std::string(ip.data()) + ":" + std::to_string(address.port);
}

}  // namespace udp
