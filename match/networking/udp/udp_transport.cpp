/*
 * Builds a UDP host from the transport's limits and maps between its zero-based slots and raw
 * packets and the connection ids and typed messages used above it. The functions keep no state of
 * their own: peers live in the host, so a slot means something only together with the host it came
 * from. SlotOf undoes ConnectionIdOf, and SplitPacket's result borrows the caller's bytes.
 */
#include "match/networking/udp/udp_transport.h"

#include <cassert>

#include "match/networking/udp/udp_format.h"
#include "match/networking/wire_format.h"

namespace udp {

HostPtr CreateHost(size_t peer_count, bool listen, const std::string& bind_ip, uint16_t port,
                   size_t receive_buffer_bytes) {
  assert(peer_count > 0);
  net::UdpHostOptions options;
  options.listen = listen;
  options.bind_ip = bind_ip;
  options.port = port;
  options.peer_count = peer_count;
  options.channel_count = format::kChannelCount;
  options.max_packet_bytes = format::kMaxPacketBytes;
  options.max_waiting_data_bytes = format::kMaxWaitingDataBytes;
  options.receive_buffer_bytes = receive_buffer_bytes;
  // The relayed state sync is small and never resent: a throttle that drops it relieves no link.
  options.throttle_unreliable = false;
  // A client host keeps the option defaults for both of these.
  if (listen) {
    options.peer_walk_interval_ms = kServerPeerWalkIntervalMs;
    options.batch_datagrams = true;
  }
  return net::UdpHost::Create(options);
}

void ApplyConfig(net::UdpHost& host, size_t slot, const networking::UdpLibraryConfig& config) {
  // Both settings are tested before the cast, since a negative value would wrap to a huge unsigned
  // one: a time-out of -5 becomes 1 ms, a ping interval of -5 becomes 0.
  const auto timeout_ms = static_cast<uint32_t>(config.DisconnectTimeout > 0 ? config.DisconnectTimeout : 1);
  host.SetTimeout(slot, timeout_ms, config.PingInterval > 0 ? static_cast<uint32_t>(config.PingInterval) : 0);
}

int32_t RoundTripMs(const net::UdpHost& host, size_t slot) { return static_cast<int32_t>(host.RoundTripMs(slot)); }

std::optional<size_t> SlotOf(const net::UdpHost& host, int32_t connection_id) {
  // With 4 peers, ids 1 to 4 give slots 0 to 3. Id 0 would pass the upper bound and wrap when one
  // is subtracted. Being in range does not mean the peer is connected.
  if (connection_id < 1 || static_cast<size_t>(connection_id) > host.PeerCount()) return std::nullopt;
  return static_cast<size_t>(connection_id - 1);
}

bool IsReliable(networking::DeliveryMethod method) {
  switch (method) {
    case networking::DeliveryMethod::Unreliable:
    case networking::DeliveryMethod::Sequenced:
      return false;
    case networking::DeliveryMethod::ReliableUnordered:
    case networking::DeliveryMethod::ReliableOrdered:
    case networking::DeliveryMethod::ReliableSequenced:
      return true;
  }
  // Reached only by a value outside the listed methods, which counts as reliable.
  return true;
}

std::optional<ReceivedPacket> SplitPacket(std::span<const uint8_t> packet, std::string_view transport,
                                          int32_t connection_id) {
  // Must precede the read of the id; a packet of exactly the id's length passes and gets an empty
  // body.
  if (packet.size() < networking::wire::kMessageIdBytes) {
    core::Logger::LogWarning("{transport} dropped a packet of {bytes} bytes from {connectionId}: no message id",
                             transport, packet.size(), connection_id);
    return std::nullopt;
  }
  // The id is read unsigned and reinterpreted as signed, so 0xFFFF becomes -1.
  return ReceivedPacket{static_cast<int16_t>(networking::ByteReader(packet).ReadUInt16()),
                        packet.subspan(networking::wire::kMessageIdBytes)};
}

}  // namespace udp
