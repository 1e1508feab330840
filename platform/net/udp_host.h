#pragma once

// UdpHost is one ENet host behind names of our own: a socket with a fixed
// number of peer slots, reliable and unreliable channels, connects,
// disconnects carrying a 32-bit code, and events taken one at a time. Peers
// are addressed by their slot (0 to PeerCount() - 1); a slot is reused by a
// later link, which then has another ConnectId. A packet larger than the
// host's largest packet is refused on sending and dropped on receiving
// before it is reassembled, and a peer may leave only so much received data
// waiting between two services. Nothing here blocks but WaitForTraffic.
// Frame-loop only: ENet runs no threads here, and a host is serviced only
// by its owner.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace net {

struct UdpHostOptions {
  // Where a server listens: an IP address text (empty: every interface) and
  // a port (0: one the system chooses). A client host binds nowhere.
  bool listen = false;
  std::string bind_ip;
  uint16_t port = 0;
  size_t peer_count = 1;
  size_t channel_count = 1;
  size_t max_packet_bytes = 0;
  size_t max_waiting_data_bytes = 0;
  // The socket's least receive buffer, in bytes of kernel accounting (0:
  // ENet's). Datagrams arriving while it is full are dropped by the kernel;
  // a size above the system's limit is forced where the process may.
  size_t receive_buffer_bytes = 0;
  // 0: every service walks every peer, as ENet does (its resends, time-outs
  // and pings). Above 0: a service walks every peer only when this long has
  // passed since the last walk; between, it reads the socket and answers
  // only the peers that sent a datagram, and a flush sends only for those
  // and the peers something was queued for. A host of many peers then costs
  // per service what its traffic costs, and resends, time-outs and pings run
  // up to this late.
  uint32_t peer_walk_interval_ms = 0;
  // True: ENet's packet throttle drops a share of a peer's unreliable
  // packets while its round trips run above their recent lowest. False:
  // every link, once up, is configured (on both ends) never to drop one.
  // The throttle reads any rise as congestion, and on a busy host round
  // trips rise by the few milliseconds a service waits.
  bool throttle_unreliable = true;
  // True: a service reads every datagram waiting with one system call and
  // a flush sends what it owes every peer with one (DatagramBatch), instead
  // of a call per datagram. What a round of services sends waits for the
  // flush (or a wait, or the host's end). For a host of many peers.
  bool batch_datagrams = false;
};

// Where a peer's link stands.
enum class UdpPeerState {
  kIdle,           // no link in the slot
  kConnecting,     // the handshake is under way
  kConnected,      // the link is up
  kDisconnecting,  // a disconnect was asked and is under way
  kZombie,         // the link ended; its disconnect event is still to be taken
};

struct UdpEvent {
  enum class Type { kConnect, kDisconnect, kReceive };
  Type type = Type::kConnect;
  size_t slot = 0;
  uint8_t channel = 0;
  // kDisconnect: the code the other end closed the link with; 0 when it timed out.
  uint32_t code = 0;
  // kDisconnect: the link timed out because this host itself went unserviced for its whole time-out (a stopped
  // process), not because the other end went silent while this one ran.
  bool own_stall = false;
  // kReceive: a copy of the packet's bytes (the packet itself is gone).
  std::vector<uint8_t> data;
};

class UdpHost {
 public:
  // A new host with `options`, or null when ENet cannot be initialised, the
  // bind address is not an IP address or the socket cannot be opened.
  // REQUIRES: peer_count and channel_count are above 0.
  static std::unique_ptr<UdpHost> Create(const UdpHostOptions& options);
  // True when `text` is an IP address a host can bind to.
  static bool IsIpAddress(const std::string& text);

  ~UdpHost();
  UdpHost(const UdpHost&) = delete;
  UdpHost& operator=(const UdpHost&) = delete;

  size_t PeerCount() const;
  // The port the socket is bound to.
  uint16_t Port() const;

  // Starts a link to `host_name` (an IP address or a name, resolved here)
  // and `port`, with `data` in the handshake. The slot of the new link, or
  // nullopt when the name does not resolve or every slot is taken.
  std::optional<size_t> Connect(const std::string& host_name, uint16_t port, uint32_t data);

  // Takes the next event without waiting; false when there is none. `event`
  // is filled only on true, and its data buffer is reused. The calls until
  // one answers false are a round: it reads the socket until it is dry, and
  // its cost follows the traffic plus two walks over the peers per pass
  // (ENet's own; see peer_walk_interval_ms), the datagrams of one pass at
  // most 256.
  bool Service(UdpEvent& event);
  // Sends what is queued now instead of at the next service, and what the
  // services since the last flush owe the peers that sent (acknowledgements).
  void Flush();
  // Waits at most `timeout` until there is something to service: an event
  // ENet already holds, or datagrams on the socket. True when there is.
  bool WaitForTraffic(std::chrono::microseconds timeout);
  // The socket's receive buffer as the kernel set it.
  size_t ReceiveBufferBytes() const;
  // The socket's descriptor, for a caller that waits on many hosts at once
  // (poll, epoll): readable means a service has datagrams to read. Only the
  // host reads from or writes to it.
  int SocketDescriptor() const;

  // Queues `bytes` for the peer in `slot` on `channel`. True: queued. False:
  // larger than the largest packet, or ENet refused it (nothing is sent).
  bool Send(size_t slot, uint8_t channel, bool reliable, std::span<const uint8_t> bytes);
  // Ends the link with `code`: at once without telling the owner (Now), once
  // what is queued has gone out (Later), or after a goodbye exchange.
  void DisconnectNow(size_t slot, uint32_t code);
  void DisconnectLater(size_t slot, uint32_t code);
  void Disconnect(size_t slot, uint32_t code);
  // An unanswered link ends after exactly `timeout_ms`; pings go out every
  // `ping_interval_ms` (0 keeps ENet's interval). A host not serviced for a
  // link's whole time-out (a stopped process) ends the link at its next
  // service, as timed out (code 0), and tells the other end: that end's
  // packets went unanswered as long, so it has ended the link or is about to.
  void SetTimeout(size_t slot, uint32_t timeout_ms, uint32_t ping_interval_ms);
  // For a link being made, right after Connect and before any service or
  // flush: its connect request goes out once, and unanswered the link ends
  // as timed out (code 0) after exactly `wait_ms`, where ENet would resend
  // it until the link's time-out. Once up, the link's round-trip estimate
  // starts from ENet's default as any link's does.
  void SetConnectAttempt(size_t slot, uint32_t wait_ms);

  UdpPeerState State(size_t slot) const;
  // What tells one link of a slot from a later one.
  uint32_t ConnectId(size_t slot) const;
  // ENet's mean round trip, in ms.
  uint32_t RoundTripMs(size_t slot) const;
  // Packets ENet counted lost; it restarts its count every few seconds.
  uint32_t PacketsLost(size_t slot) const;
  // "127.0.0.1:port"-style text of the peer's address, for logs.
  std::string AddressText(size_t slot) const;

  // Test hooks.
  // Moves ENet's clock, which every host of the process reads, `ms` forward: its resends, pings and time-outs
  // come due as if that much time had passed.
  static void AdvanceClock(uint32_t ms);
  // Sets the peer's round trip as if ENet had measured it.
  void SetRoundTripMs(size_t slot, uint32_t ms);
  // Feeds the peer's packet throttle `count` round trips of `rtt_ms` against
  // a recent lowest of `lowest_ms`, as the acknowledgements of a link whose
  // round trips climb would.
  void FeedThrottleRoundTrips(size_t slot, uint32_t lowest_ms, uint32_t rtt_ms, int count);

 private:
  struct Impl;
  explicit UdpHost(std::unique_ptr<Impl> impl);

  const std::unique_ptr<Impl> impl_;
};

}  // namespace net
