#include "platform/net/udp_host.h"

#include <enet/enet.h>
#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <array>
#include <cassert>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <utility>

#include "platform/net/block_pool.h"
#include "platform/net/datagram_batch.h"

namespace net {
namespace {

bool InitializeEnet() {
  static std::once_flag once;
  static bool initialised = false;
  std::call_once(once, [] {
    // Pooled blocks: a host's steady traffic then allocates nothing from the system.
    ENetCallbacks callbacks{};
    callbacks.malloc = &BlockPool::Allocate;
    callbacks.free = &BlockPool::Free;
    callbacks.no_memory = [] { std::abort(); };
    initialised = enet_initialize_with_callbacks(ENET_VERSION, &callbacks) == 0;
  });
  return initialised;
}

int ReceiveBuffer(ENetSocket socket) {
  int bytes = 0;
  socklen_t length = sizeof(bytes);
  return getsockopt(socket, SOL_SOCKET, SO_RCVBUF, &bytes, &length) == 0 ? bytes : 0;
}

// Grows the socket's receive buffer to at least `bytes` where the system allows; never shrinks it.
void GrowReceiveBuffer(ENetSocket socket, size_t bytes) {
  if (static_cast<size_t>(ReceiveBuffer(socket)) >= bytes) return;
  // Linux doubles the value asked for its own accounting and caps it at the
  // system's limit, which only a privileged process may exceed.
  const int asked = static_cast<int>(std::min<size_t>(bytes / 2 + 1, INT_MAX));
  setsockopt(socket, SOL_SOCKET, SO_RCVBUF, &asked, sizeof(asked));
  if (static_cast<size_t>(ReceiveBuffer(socket)) < bytes) {
    setsockopt(socket, SOL_SOCKET, SO_RCVBUFFORCE, &asked, sizeof(asked));
  }
}

}  // namespace

// With a peer walk interval, a service between two walks narrows the host to
// the peers it has to visit: ENet walks host->peers[0, peerCount) before and
// after it reads the socket, so the service starts with no peer in that
// range, and each datagram it reads narrows it to the datagram's own peer,
// whose id in the header becomes 0 (the peer's place in the narrowed range).
// A connect needs every peer (ENet looks for a free one), and its datagram
// widens the range again. Outside a service the host is always whole.
struct UdpHost::Impl {
  ENetHost* host = nullptr;
  size_t max_packet_bytes = 0;
  // The last pass of this round of Service calls read every datagram there was.
  bool socket_drained = false;

  // Fixed after creation: the host's own peers, and the walk interval (0: every service walks them all).
  ENetPeer* peers = nullptr;
  size_t peer_count = 0;
  uint32_t walk_interval_ms = 0;
  // When ENet last walked every peer.
  enet_uint32 last_walk_ms = 0;
  // The peers a datagram came from or something was queued for since the last flush, each once.
  std::vector<size_t> touched;
  std::vector<uint8_t> is_touched;
  // A connect was read since the last flush: ENet's answer waits in a peer no datagram named.
  bool flush_every_peer = false;
  bool throttle_unreliable = true;
  // Null: ENet reads and sends a datagram per system call.
  std::unique_ptr<DatagramBatch> batch;
  // When Service was last called, and the links a gap since then ended, their disconnect events still to be taken.
  enet_uint32 last_service_ms = 0;
  std::vector<size_t> stalled_out;
  // Per slot: a connect attempt bent the link's round-trip estimate, to be put back when it is up (empty: none yet).
  std::vector<uint8_t> attempt_round_trip;

  // The host being serviced narrowed on this thread, for the intercept.
  static thread_local Impl* narrowed;

  ENetPeer& Peer(size_t slot) const {
    assert(slot < peer_count);
    return peers[slot];
  }

  void Touch(size_t slot) {
    if (walk_interval_ms == 0 || is_touched[slot] != 0) return;
    is_touched[slot] = 1;
    touched.push_back(slot);
  }

  void Narrow(size_t first, size_t count) {
    host->peers = peers + first;
    host->peerCount = count;
  }
  void Widen() { Narrow(0, peer_count); }

  // True when this service is to walk every peer: the interval has passed, or ENet's once-a-second bandwidth
  // throttle (a walk of its own, which a narrowed host would skip) is about to be due.
  bool WalkDue() {
    if (walk_interval_ms == 0) return true;
    constexpr enet_uint32 kThrottleMarginMs = 2;
    const enet_uint32 now = enet_time_get();
    // ENet's clock only goes forward, and unsigned differences survive its wrap.
    if (now - last_walk_ms < walk_interval_ms &&
        now - host->bandwidthThrottleEpoch + kThrottleMarginMs < ENET_HOST_BANDWIDTH_THROTTLE_INTERVAL) {
      return false;
    }
    last_walk_ms = now;
    return true;
  }

  // A host left unserviced for a link's whole time-out ends that link as timed out. The other end's reliable
  // packets went unacknowledged as long, so it has ended the link already or is about to; ENet, counting only from
  // what this end sends next, would keep it another time-out. The disconnect tells the other end in case it has not.
  void EndLinksOutlivedByAGap() {
    const enet_uint32 now = enet_time_get();
    const enet_uint32 gap = now - std::exchange(last_service_ms, now);
    // Back-to-back calls of one round need no walk.
    constexpr enet_uint32 kLeastGapMs = 100;
    if (gap < kLeastGapMs) return;
    for (size_t slot = 0; slot < peer_count; ++slot) {
      ENetPeer& peer = peers[slot];
      if (peer.state != ENET_PEER_STATE_CONNECTED || gap < peer.timeoutMaximum) continue;
      enet_peer_disconnect_now(&peer, 0);
      stalled_out.push_back(slot);
    }
  }

  int ServiceNarrowed(ENetEvent& raw) {
    Narrow(0, 0);
    narrowed = this;
    const int result = enet_host_service(host, &raw, 0);
    narrowed = nullptr;
    Widen();
    return result;
  }

  // ENet's intercept, called for every datagram read before ENet handles it; 0 lets ENet handle it.
  static int Intercept(ENetHost* host, ENetEvent*) {
    Impl* self = narrowed;
    if (self == nullptr || self->host != host || host->receivedDataLength < sizeof(enet_uint16)) return 0;
    enet_uint16 word = 0;
    std::memcpy(&word, host->receivedData, sizeof(word));
    const enet_uint16 header = ENET_NET_TO_HOST_16(word);
    constexpr enet_uint16 kNotId = ENET_PROTOCOL_HEADER_FLAG_MASK | ENET_PROTOCOL_HEADER_SESSION_MASK;
    const size_t id = header & ~kNotId;
    if (id == ENET_PROTOCOL_MAXIMUM_PEER_ID) {
      self->Widen();
      self->flush_every_peer = true;
    } else if (id >= self->peer_count) {
      self->Narrow(0, 0);  // ENet drops it, as it drops any id past its peers
    } else {
      self->Narrow(id, 1);
      word = ENET_HOST_TO_NET_16(static_cast<enet_uint16>(header & kNotId));
      std::memcpy(host->receivedData, &word, sizeof(word));
      self->Touch(id);
    }
    return 0;
  }
};

thread_local UdpHost::Impl* UdpHost::Impl::narrowed = nullptr;

std::unique_ptr<UdpHost> UdpHost::Create(const UdpHostOptions& options) {
  assert(options.peer_count > 0 && options.channel_count > 0);
  if (!InitializeEnet()) return nullptr;
  ENetAddress address{};
  address.host = ENET_HOST_ANY;
  address.port = options.port;
  if (options.listen && !options.bind_ip.empty() && enet_address_set_host_ip(&address, options.bind_ip.c_str()) != 0) {
    return nullptr;
  }
  ENetHost* host =
      enet_host_create(options.listen ? &address : nullptr, options.peer_count, options.channel_count, 0, 0);
  if (host == nullptr) return nullptr;
  if (options.max_packet_bytes > 0) host->maximumPacketSize = options.max_packet_bytes;
  if (options.max_waiting_data_bytes > 0) host->maximumWaitingData = options.max_waiting_data_bytes;
  if (options.receive_buffer_bytes > 0) GrowReceiveBuffer(host->socket, options.receive_buffer_bytes);
  auto impl = std::make_unique<Impl>();
  impl->host = host;
  impl->max_packet_bytes = options.max_packet_bytes;
  impl->peers = host->peers;
  impl->peer_count = host->peerCount;
  impl->walk_interval_ms = options.peer_walk_interval_ms;
  impl->throttle_unreliable = options.throttle_unreliable;
  if (options.batch_datagrams) impl->batch = std::make_unique<DatagramBatch>(host->socket);
  if (impl->walk_interval_ms > 0) {
    impl->is_touched.assign(impl->peer_count, 0);
    impl->last_walk_ms = enet_time_get();
    host->intercept = &Impl::Intercept;
  }
  impl->last_service_ms = enet_time_get();
  return std::unique_ptr<UdpHost>(new UdpHost(std::move(impl)));
}

bool UdpHost::IsIpAddress(const std::string& text) {
  ENetAddress address{};
  return enet_address_set_host_ip(&address, text.c_str()) == 0;
}

UdpHost::UdpHost(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

UdpHost::~UdpHost() {
  if (impl_->batch) impl_->batch->Send();
  enet_host_destroy(impl_->host);
}

size_t UdpHost::PeerCount() const { return impl_->peer_count; }

uint16_t UdpHost::Port() const { return impl_->host->address.port; }

std::optional<size_t> UdpHost::Connect(const std::string& host_name, uint16_t port, uint32_t data) {
  ENetAddress address{};
  if (enet_address_set_host(&address, host_name.c_str()) != 0) return std::nullopt;
  address.port = port;
  ENetPeer* peer = enet_host_connect(impl_->host, &address, impl_->host->channelLimit, data);
  if (peer == nullptr) return std::nullopt;
  const auto slot = static_cast<size_t>(peer - impl_->peers);
  impl_->Touch(slot);
  return slot;
}

bool UdpHost::Service(UdpEvent& event) {
  // What a round sends (acknowledgements, resends, pings) leaves with the flush after it: one system call for the
  // round, not one per event.
  const DatagramBatch::Active batched(impl_->batch.get(), /*send_at_end=*/false);
  ENetHost* host = impl_->host;
  impl_->EndLinksOutlivedByAGap();
  if (!impl_->stalled_out.empty()) {
    event.type = UdpEvent::Type::kDisconnect;
    event.slot = impl_->stalled_out.back();
    impl_->stalled_out.pop_back();
    event.channel = 0;
    event.code = 0;
    event.own_stall = true;
    event.data.clear();
    return true;
  }
  event.own_stall = false;
  ENetEvent raw;
  for (;;) {
    int result = enet_host_check_events(host, &raw);
    if (result == 0) {
      // A pass walks every peer twice: once one has read the socket dry, the round ends instead of walking again.
      if (std::exchange(impl_->socket_drained, false)) return false;
      const enet_uint32 received_before = host->totalReceivedPackets;
      result = impl_->WalkDue() ? enet_host_service(host, &raw, 0) : impl_->ServiceNarrowed(raw);
      // ENet reads at most this many datagrams in a pass, and stops early only at a connect or disconnect.
      constexpr enet_uint32 kDatagramsPerPass = 256;
      impl_->socket_drained = host->totalReceivedPackets - received_before < kDatagramsPerPass &&
                              (result <= 0 || raw.type == ENET_EVENT_TYPE_RECEIVE);
    }
    if (result <= 0) {
      impl_->socket_drained = false;
      return false;
    }
    if (raw.type == ENET_EVENT_TYPE_NONE) continue;
    event.slot = static_cast<size_t>(raw.peer - impl_->peers);
    event.channel = raw.channelID;
    event.data.clear();
    event.code = 0;
    switch (raw.type) {
      case ENET_EVENT_TYPE_CONNECT:
        event.type = UdpEvent::Type::kConnect;
        if (!impl_->attempt_round_trip.empty() && std::exchange(impl_->attempt_round_trip[event.slot], 0) != 0) {
          raw.peer->roundTripTime = ENET_PEER_DEFAULT_ROUND_TRIP_TIME;
          raw.peer->roundTripTimeVariance = 0;
        }
        if (!impl_->throttle_unreliable) {
          // Acceleration to the whole scale and no deceleration: the throttle stays open. ENet also sends the
          // setting to the other end, which then keeps its own throttle open too.
          enet_peer_throttle_configure(raw.peer, ENET_PEER_PACKET_THROTTLE_INTERVAL, ENET_PEER_PACKET_THROTTLE_SCALE,
                                       0);
          impl_->Touch(event.slot);
        }
        break;
      case ENET_EVENT_TYPE_DISCONNECT:
        event.type = UdpEvent::Type::kDisconnect;
        event.code = raw.data;
        if (!impl_->attempt_round_trip.empty()) impl_->attempt_round_trip[event.slot] = 0;
        break;
      case ENET_EVENT_TYPE_RECEIVE:
        event.type = UdpEvent::Type::kReceive;
        event.data.assign(raw.packet->data, raw.packet->data + raw.packet->dataLength);
        enet_packet_destroy(raw.packet);
        break;
      case ENET_EVENT_TYPE_NONE:
        break;
    }
    return true;
  }
}

void UdpHost::Flush() {
  Impl& impl = *impl_;
  const DatagramBatch::Active batched(impl.batch.get());
  if (impl.walk_interval_ms == 0 || std::exchange(impl.flush_every_peer, false)) {
    enet_host_flush(impl.host);
  } else {
    for (const size_t slot : impl.touched) {
      impl.Narrow(slot, 1);
      enet_host_flush(impl.host);
    }
    impl.Widen();
  }
  for (const size_t slot : impl.touched) impl.is_touched[slot] = 0;
  impl.touched.clear();
}

bool UdpHost::WaitForTraffic(std::chrono::microseconds timeout) {
  // Nothing a service held back waits with the caller.
  if (impl_->batch) impl_->batch->Send();
  // Events left in ENet's queue by an earlier, bounded service need no datagram.
  if (!enet_list_empty(&impl_->host->dispatchQueue)) return true;
  if (impl_->batch && impl_->batch->Pending()) return true;
  const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(std::max(timeout, {}));
  const timespec wait{static_cast<time_t>(seconds.count()),
                      static_cast<long>(std::chrono::nanoseconds(std::max(timeout, {}) - seconds).count())};
  pollfd socket{impl_->host->socket, POLLIN, 0};
  return ppoll(&socket, 1, &wait, nullptr) > 0 && (socket.revents & POLLIN) != 0;
}

size_t UdpHost::ReceiveBufferBytes() const { return static_cast<size_t>(ReceiveBuffer(impl_->host->socket)); }

int UdpHost::SocketDescriptor() const { return impl_->host->socket; }

bool UdpHost::Send(size_t slot, uint8_t channel, bool reliable, std::span<const uint8_t> bytes) {
  if (impl_->max_packet_bytes > 0 && bytes.size() > impl_->max_packet_bytes) return false;
  ENetPacket* packet = enet_packet_create(bytes.data(), bytes.size(), reliable ? ENET_PACKET_FLAG_RELIABLE : 0);
  if (packet == nullptr) return false;
  if (enet_peer_send(&impl_->Peer(slot), channel, packet) < 0) {
    enet_packet_destroy(packet);
    return false;
  }
  impl_->Touch(slot);
  return true;
}

void UdpHost::DisconnectNow(size_t slot, uint32_t code) {
  const DatagramBatch::Active batched(impl_->batch.get());
  enet_peer_disconnect_now(&impl_->Peer(slot), code);
}

void UdpHost::DisconnectLater(size_t slot, uint32_t code) {
  enet_peer_disconnect_later(&impl_->Peer(slot), code);
  impl_->Touch(slot);
}

void UdpHost::Disconnect(size_t slot, uint32_t code) {
  enet_peer_disconnect(&impl_->Peer(slot), code);
  impl_->Touch(slot);
}

void UdpHost::SetTimeout(size_t slot, uint32_t timeout_ms, uint32_t ping_interval_ms) {
  ENetPeer& peer = impl_->Peer(slot);
  // Minimum and maximum alike: the link ends after exactly this long without
  // an answer, however ENet's round-trip estimate moves.
  enet_peer_timeout(&peer, 0, timeout_ms, timeout_ms);
  if (ping_interval_ms > 0) enet_peer_ping_interval(&peer, ping_interval_ms);
}

void UdpHost::SetConnectAttempt(size_t slot, uint32_t wait_ms) {
  ENetPeer& peer = impl_->Peer(slot);
  // The request's resend, due one estimated round trip after it was sent, then falls on the attempt's end, where the
  // time-out wins.
  peer.roundTripTime = wait_ms;
  peer.roundTripTimeVariance = 0;
  enet_peer_timeout(&peer, 0, wait_ms, wait_ms);
  if (impl_->attempt_round_trip.empty()) impl_->attempt_round_trip.assign(impl_->peer_count, 0);
  impl_->attempt_round_trip[slot] = 1;
}

UdpPeerState UdpHost::State(size_t slot) const {
  switch (impl_->Peer(slot).state) {
    case ENET_PEER_STATE_DISCONNECTED:
      return UdpPeerState::kIdle;
    case ENET_PEER_STATE_CONNECTING:
    case ENET_PEER_STATE_ACKNOWLEDGING_CONNECT:
    case ENET_PEER_STATE_CONNECTION_PENDING:
    case ENET_PEER_STATE_CONNECTION_SUCCEEDED:
      return UdpPeerState::kConnecting;
    case ENET_PEER_STATE_CONNECTED:
      return UdpPeerState::kConnected;
    case ENET_PEER_STATE_DISCONNECT_LATER:
    case ENET_PEER_STATE_DISCONNECTING:
    case ENET_PEER_STATE_ACKNOWLEDGING_DISCONNECT:
      return UdpPeerState::kDisconnecting;
    case ENET_PEER_STATE_ZOMBIE:
      return UdpPeerState::kZombie;
  }
  return UdpPeerState::kIdle;
}

uint32_t UdpHost::ConnectId(size_t slot) const { return impl_->Peer(slot).connectID; }

uint32_t UdpHost::RoundTripMs(size_t slot) const { return impl_->Peer(slot).roundTripTime; }

uint32_t UdpHost::PacketsLost(size_t slot) const { return impl_->Peer(slot).packetsLost; }

void UdpHost::AdvanceClock(uint32_t ms) { enet_time_set(enet_time_get() + ms); }

void UdpHost::SetRoundTripMs(size_t slot, uint32_t ms) { impl_->Peer(slot).roundTripTime = ms; }

void UdpHost::FeedThrottleRoundTrips(size_t slot, uint32_t lowest_ms, uint32_t rtt_ms, int count) {
  ENetPeer& peer = impl_->Peer(slot);
  for (int i = 0; i < count; ++i) {
    // What ENet keeps of the last throttle interval: its lowest round trip and least variance.
    peer.lastRoundTripTime = lowest_ms;
    peer.lastRoundTripTimeVariance = 1;
    enet_peer_throttle(&peer, rtt_ms);
  }
}

std::string UdpHost::AddressText(size_t slot) const {
  const ENetAddress& address = impl_->Peer(slot).address;
  std::array<char, 64> ip{};
  if (enet_address_get_host_ip(&address, ip.data(), ip.size()) != 0) return "?:" + std::to_string(address.port);
  return std::string(ip.data()) + ":" + std::to_string(address.port);
}

}  // namespace net
