#pragma once

// UdpLibraryServer is the match server's one UDP listener for all its rooms,
// on ENet. It accepts at most its options' max_peers peers (by default
// NetworkingConfig::MaxConnections) and refuses the next with a disconnect the client reports as 520 (FORMAT.md);
// it reports connects, disconnects and received messages only from inside
// Update, to the five handler properties and to one handler per message id.
// It keeps the server up against bad peers: a packet shorter than an id, a
// body its reader rejects, or a handler that throws ends with a log line
// (never the body: some carry access tokens) while the peer stays connected;
// larger packets than the largest message are refused by ENet; a peer may
// leave only so much data waiting and have only so many packets handled per
// Update: its unreliable surplus is dropped, its reliable surplus waits for
// the next Update, and a peer whose waiting reliable data passes its bound is
// dropped (code 4) rather than having acknowledged packets lost; a peer that
// is connected but has no join accepted within the time-out is dropped. It never calls OnConnectErrorHandler,
// OnDisconnectErrorHandler or OnDataErrorHandler. Frame-loop only.
//
// Two accepted peers paired for relay (PairForRelay) have each plain state-sync request (a RequestTransmission
// without echo and with nothing past its folded message) that the room's forwarder takes rewritten in place into
// the MatchTransmission the other peer gets, byte for byte what the room's relay sends, and sent on at once, within
// the same bounds and order as every other packet; the rest goes to the handlers as before.
//
// A peer counts as joined once a JoinMatch message of it was handled and its
// handler answered a code below kJoinRefusedCode (the default HandlerResult
// answers 0); a refused join leaves the peer's time-out running.

#include <chrono>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/clock.h"
#include "match/networking/network_writer_wrappers.h"
#include "match/networking/transport_server.h"
#include "match/networking/udp/udp_format.h"
#include "match/networking/udp/udp_library_network_connection.h"
#include "match/networking/udp/udp_library_network_connection_pool.h"
#include "match/networking/udp/udp_transport.h"

namespace core {
class CoroutineWrapper;
}  // namespace core

namespace udp {

struct UdpLibraryServerOptions {
  // A connected peer without an accepted join is dropped after this long: a
  // client joins right after connecting, and a silent peer holds one of the
  // server's few slots.
  static constexpr int64_t kDefaultUnjoinedTimeoutMs = 10000;

  // The address to listen on; empty: every interface.
  std::string bind_host;
  int64_t unjoined_timeout_ms = kDefaultUnjoinedTimeoutMs;
  // Peers accepted at once. The match server keeps the transport's limit; a load test on one machine raises it.
  int32_t max_peers = networking::NetworkingConfig::MaxConnections;
  // The socket's receive buffer; 0: kReceiveBufferBytesPerPeer for every peer slot, and never below ENet's own.
  size_t receive_buffer_bytes = 0;

  // Reliable data of one peer held past its Update's packet bound. A gap filled on a lossy link releases
  // seconds of a client's messages at once; a peer outrunning the server by more than this is flooding.
  size_t max_deferred_bytes = 0;  // 0: kDefaultMaxDeferredBytes
  static constexpr size_t kDefaultMaxDeferredBytes = format::kMaxWaitingDataBytes;

  // What a burst of every peer connecting at once takes in the kernel's accounting (a connect and its first
  // resend, each a small datagram), with room to spare.
  static constexpr size_t kReceiveBufferBytesPerPeer = 4096;
};

class UdpLibraryServer final : public networking::TransportServer {
 public:
  // A JoinMatch handler answering this code or more refused the join.
  static constexpr int32_t kJoinRefusedCode = 400;
  // ENet peer slots beyond MaxConnections, so that a refusal never waits for a free slot.
  static constexpr size_t kRefusalPeerSlots = 4;
  // Bounds of one Update, so that a flood delays no other room for long: the
  // events handled in all, and the packets of one peer (a client sends about
  // 60 a second; this leaves room for several seconds of backlog).
  static constexpr int kMaxEventsPerUpdate = 8192;
  static constexpr int kMaxPacketsPerPeerPerUpdate = 512;
  static_assert(kMaxPacketsPerPeerPerUpdate < kMaxEventsPerUpdate);
  // Why 100 us between services: a service costs its traffic plus a few us
  // of its own (the wait, a read that finds the socket dry, the clock), and
  // its host walks every peer only every few ms (kServerPeerWalkIntervalMs);
  // at most 10,000 services a second keep that own cost a small share of
  // the core at any load, at a latency of at most the wait.
  static constexpr std::chrono::microseconds kServiceGap{100};

  // `host` and `bots` are handed to the pool; `clock` times the join time-out.
  // REQUIRES: `host` and `bots` outlive the server; `clock` is not null.
  UdpLibraryServer(core::CoroutineWrapper& host, networking::IBotNetworkConnectionFactory& bots,
                   std::shared_ptr<const core::IDeviceClock> clock, UdpLibraryServerOptions options = {});
  ~UdpLibraryServer() override;
  UdpLibraryServer(const UdpLibraryServer&) = delete;
  UdpLibraryServer& operator=(const UdpLibraryServer&) = delete;

  networking::INetworkConnectionPool& ConnectionPool() override { return pool_; }

  void Initialize() override {}
  // Keeps the settings; every peer accepted later gets its ping interval and
  // time-out. Answers true.
  bool Configure(const networking::NetworkingConfig& config) override;
  // True: listening on `port` (0: a port the system chooses, see
  // ListeningPort). False: already listening, or the address or port cannot
  // be opened.
  bool Listen(int32_t port) override;
  // Tells every peer (code 3), then closes the socket; no event follows.
  void Stop() override;
  // Test hook: closes the socket as a killed process does, telling no peer; no event follows.
  void Abandon();
  // Handles what arrived (within the bounds above), drops idle unjoined
  // peers and sends what the handlers queued. Its cost follows the peers
  // with traffic, not the peers connected.
  void Update() override;
  // Waits on the socket (and ENet's queue) until `until`; traffic that
  // arrives sooner than kServiceGap after the last Update ended waits out
  // that gap. Without a socket, sleeps.
  bool WaitForTraffic(std::chrono::steady_clock::time_point until) override;
  // Every accepted peer, once what is queued for it has gone out (code 0).
  void DisconnectAllConnections() override;
  // As the peers' views send, without making one: the message is framed once for all the listed peers.
  void Send(int16_t msgType, const networking::IMessageBase& message, std::span<const int32_t> connectionIds) override;
  void SendUnreliable(int16_t msgType, const networking::IMessageBase& message,
                      std::span<const int32_t> connectionIds) override;

  // The ENet host, null until Listen and after Stop.
  net::UdpHost* Manager() const { return host_.get(); }
  const networking::NetworkingConfig& Config() const { return config_; }
  // The accepted peers that are connected.
  int32_t AcceptedPeerCount() const;
  // A new view of the accepted peer with that id, or null.
  std::shared_ptr<UdpLibraryNetworkConnection> AcceptedConnection(int32_t connectionId);
  // That peer's round trip as its view reports it, 0 when no accepted peer has the id; makes no view.
  int32_t AcceptedLatency(int32_t connectionId) const;
  bool PairForRelay(const networking::RelayPair& pair, networking::IRelayForwarder& forwarder) override;
  void UnpairForRelay(int32_t connectionId, const networking::IRelayForwarder& forwarder) override;
  uint64_t ForwardedCount() const override { return forwarded_; }
  // The port listened on, 0 when not listening.
  uint16_t ListeningPort() const { return host_ ? host_->Port() : 0; }

 private:
  struct PeerState {
    bool accepted = false;
    bool joined = false;
    bool dropped = false;  // disconnected for flooding: what it sends now is ignored
    uint64_t update = 0;   // the Update its packet count belongs to
    int packets_this_update = 0;
    // Reliable packets past the bound, handled first at the next Update, in the order they came.
    std::deque<std::vector<uint8_t>> deferred;
    size_t deferred_bytes = 0;
  };
  // The other side of a slot paired for relay; no forwarder: unpaired.
  struct RelaySide {
    networking::IRelayForwarder* forwarder = nullptr;
    size_t partner = 0;
    uint8_t sender = 0;
  };
  // An accepted link whose join time-out runs; every link has the same time-out, so the oldest expires first.
  struct Unjoined {
    size_t slot = 0;
    uint32_t connect_id = 0;
    int64_t connected_at_ms = 0;
  };

  void HandleConnect(size_t slot);
  // `ownStall`: the link timed out because this server's host went unserviced past its time-out.
  void HandleDisconnect(size_t slot, bool ownStall);
  void HandleReceive(net::UdpEvent& event);
  // False once `state`'s Update has used up its packet bound.
  bool TakeBudget(size_t slot, PeerState& state);
  void Defer(size_t slot, PeerState& state, std::vector<uint8_t>& data);
  // Handles deferred packets of every backlogged slot, within this Update's bounds (all of them when `all`).
  void DispatchDeferred(size_t slot, bool all);
  void Dispatch(size_t slot, PeerState& state, std::span<const uint8_t> packet);
  // True: `packet` was a plain request of a paired slot, rewritten in place and sent to the partner.
  bool Forward(size_t slot, std::vector<uint8_t>& packet);
  void Unpair(size_t slot);
  void DropIdleUnjoinedPeers();
  void SendTo(bool unreliable, int16_t msgType, const networking::IMessageBase& message,
              std::span<const int32_t> connectionIds);
  std::shared_ptr<UdpLibraryNetworkConnection> ViewOf(size_t slot);
  bool IsAcceptedAndConnected(size_t slot) const;

  // Fixed after construction.
  const std::shared_ptr<const core::IDeviceClock> clock_;
  const UdpLibraryServerOptions options_;

  // Frame-loop state.
  networking::NetworkingConfig config_;
  bool reliable_method_ = true;  // the settings' reliable method is ENet's reliable delivery
  HostPtr host_;
  std::vector<PeerState> states_;  // by slot, beside the library's peers
  std::vector<RelaySide> relays_;  // by slot
  uint64_t forwarded_ = 0;
  net::UdpEvent event_;  // reused by every service
  ReceiveBuffer receive_buffer_;
  // One view per slot, made again for the slot's next link or new settings.
  std::vector<std::shared_ptr<UdpLibraryNetworkConnection>> views_;
  std::vector<uint64_t> view_config_epoch_;
  uint64_t config_epoch_ = 0;
  std::deque<Unjoined> unjoined_;   // by connect time
  std::vector<size_t> backlogged_;  // slots with deferred packets, each once
  int32_t accepted_ = 0;            // slots accepted and not yet disconnected
  uint64_t update_ = 0;             // Updates begun, nested ones too
  std::chrono::steady_clock::time_point last_update_end_;
  // Shared by every view: a send completes before the next starts.
  std::shared_ptr<networking::UdpLibraryNetworkWriterWrapper> writer_ =
      std::make_shared<networking::UdpLibraryNetworkWriterWrapper>();
  UdpLibraryNetworkConnectionPool pool_;
};

}  // namespace udp
