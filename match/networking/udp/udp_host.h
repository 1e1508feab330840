#pragma once

// The few ENet operations the UdpLibrary client and server share: making a
// host with the transport's limits, applying the settings to a peer, the
// latency figure, connection ids and sending a framed packet. A host is held
// in a shared_ptr so that connection views can hold it weakly and never
// touch a peer of a destroyed host. Frame-loop only: ENet runs no threads
// here, and a host is polled only by its owner.

#include <enet/enet.h>

#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/logging/logger.h"
#include "match/networking/byte_reader.h"
#include "match/networking/networking_config.h"

namespace udp {

using HostPtr = std::shared_ptr<ENetHost>;

// A new host bound to `address` (null: a client on a port the system
// chooses), with `peer_count` peers and the transport's channels and limits,
// or null when ENet cannot be initialised or the socket cannot be opened.
HostPtr CreateHost(const ENetAddress* address, size_t peer_count);

// Applies the ping interval and the time-out after which an unanswered link
// (and a connect attempt) ends.
void ApplyConfig(ENetPeer& peer, const networking::UdpLibraryConfig& config);

// The latency of the link: ENet's mean round trip of the peer, in ms. Every
// latency figure of this transport is this round-trip time (FORMAT.md).
int32_t RoundTripMs(const ENetPeer& peer);

// The peer's id: its index in the host's peers plus one (0 stands for none).
int32_t ConnectionIdOf(const ENetHost& host, const ENetPeer& peer);
// The peer of a connection id, or null when the id names no peer of the host.
ENetPeer* PeerOf(ENetHost& host, int32_t connection_id);

// The ENet flags of a reliable send made with `method`: every reliable
// method is ENet's reliable delivery, the others unreliable sequenced.
uint32_t PacketFlags(networking::DeliveryMethod method);

// Hands `bytes` to ENet on `channel`. True: queued. False: larger than the
// largest message, or ENet refused it (nothing is sent).
bool SendPacket(ENetPeer& peer, uint8_t channel, uint32_t flags, std::span<const uint8_t> bytes);

// Blocks at most `timeout_ms` until the host's socket has something to read.
// For tests and benchmarks that pump hosts in a loop without sleeping.
bool WaitForTraffic(ENetHost& host, uint32_t timeout_ms);

// A received packet split into its message id and body (viewing the packet).
struct ReceivedPacket {
  int16_t msgType = 0;
  std::span<const uint8_t> body;
};
// Nullopt, logged as from `transport` and `connection_id`, when the packet
// is shorter than an id.
std::optional<ReceivedPacket> SplitPacket(std::span<const uint8_t> packet, std::string_view transport,
                                          int32_t connection_id);

// Runs a message handler so that nothing it throws passes: a malformed body
// is logged as a warning, any other error as an error, never with the body.
template <typename Handler>
void RunHandler(std::string_view transport, int16_t msg_type, int32_t connection_id, Handler&& handler) {
  try {
    handler();
  } catch (const networking::FormatError& e) {
    core::Logger::LogWarning("{transport} dropped a malformed msgType {msgType} from {connectionId}: {error}",
                             transport, msg_type, connection_id, std::string_view(e.what()));
  } catch (const std::exception& e) {
    core::Logger::LogError(e, "{transport} handler of msgType {msgType} failed for {connectionId}", transport, msg_type,
                           connection_id);
  }
}

// "127.0.0.1:port"-style text of an address, for logs.
std::string AddressText(const ENetAddress& address);

}  // namespace udp
