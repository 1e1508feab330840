#pragma once

// The few operations the UdpLibrary client and server share on top of
// platform/net's UdpHost: making a host with the transport's channels and
// limits, applying the settings to a peer, the latency figure, connection
// ids, splitting a received packet and running a handler so that nothing it
// throws passes. A host is held in a shared_ptr so that connection views
// can hold it weakly and never touch a peer of a destroyed host. Frame-loop
// only.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/logging/logger.h"
#include "match/networking/byte_reader.h"
#include "match/networking/handler_guard.h"
#include "match/networking/networking_config.h"
#include "platform/net/udp_host.h"

namespace udp {

using HostPtr = std::shared_ptr<net::UdpHost>;

// A server host walks all its peers (resends, time-outs, pings) at most this often, and between walks services
// only the peers with traffic: a wake-up for one datagram then costs the same with 2,000 peers as with 2. Well
// under a frame, and under the round trip the shortest resend waits for on any but a local link.
inline constexpr uint32_t kServerPeerWalkIntervalMs = 5;

// A client host (one link, no bind) or, with `listen`, a server host on
// `bind_ip` (empty: every interface) and `port` (0: one the system
// chooses), with `peer_count` peers and the transport's channels and
// limits, and a receive buffer of `receive_buffer_bytes` (0: ENet's); null
// when the socket cannot be opened.
HostPtr CreateHost(size_t peer_count, bool listen = false, const std::string& bind_ip = {}, uint16_t port = 0,
                   size_t receive_buffer_bytes = 0);

// Applies the ping interval and the time-out after which an unanswered link
// (and a connect attempt) ends.
void ApplyConfig(net::UdpHost& host, size_t slot, const networking::UdpLibraryConfig& config);

// The latency of the link: ENet's mean round trip of the peer, in ms. Every
// latency figure of this transport is this round-trip time (FORMAT.md).
int32_t RoundTripMs(const net::UdpHost& host, size_t slot);

// The peer's id: its slot plus one (0 stands for none).
inline int32_t ConnectionIdOf(size_t slot) { return static_cast<int32_t>(slot) + 1; }
// The slot of a connection id, or nullopt when the id names no peer of the host.
std::optional<size_t> SlotOf(const net::UdpHost& host, int32_t connection_id);

// Every reliable method is ENet's reliable delivery, the others unreliable sequenced.
bool IsReliable(networking::DeliveryMethod method);

// A received packet split into its message id and body (viewing the packet).
struct ReceivedPacket {
  int16_t msgType = 0;
  std::span<const uint8_t> body;
};
// Nullopt, logged as from `transport` and `connection_id`, when the packet
// is shorter than an id.
std::optional<ReceivedPacket> SplitPacket(std::span<const uint8_t> packet, std::string_view transport,
                                          int32_t connection_id);

// Where a received packet is read from while its handlers run. The host
// reuses its event's buffer at the next service, which a handler may cause
// (by pumping the host again): the packet is first moved out of the event
// (the two buffers trade places, so neither allocates once warm), and only a
// packet received while another is being handled is copied.
class ReceiveBuffer {
 public:
  template <typename Handle>
  void Dispatch(std::vector<uint8_t>& eventData, Handle&& handle) {
    if (busy_) {
      const std::vector<uint8_t> copy = eventData;
      handle(std::span<const uint8_t>(copy));
      return;
    }
    busy_ = true;
    bytes_.swap(eventData);
    struct Release {
      bool& busy;
      ~Release() { busy = false; }
    } release{busy_};
    handle(std::span<const uint8_t>(bytes_));
  }

 private:
  std::vector<uint8_t> bytes_;
  bool busy_ = false;
};

using networking::RunHandler;

}  // namespace udp
