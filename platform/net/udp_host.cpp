#include "platform/net/udp_host.h"

#include <enet/enet.h>
#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <array>
#include <cassert>
#include <climits>
#include <cstdlib>
#include <mutex>
#include <utility>

#include "platform/net/block_pool.h"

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

struct UdpHost::Impl {
  ENetHost* host = nullptr;
  size_t max_packet_bytes = 0;
  // The last pass of this round of Service calls read every datagram there was.
  bool socket_drained = false;

  ENetPeer& Peer(size_t slot) const {
    assert(slot < host->peerCount);
    return host->peers[slot];
  }
};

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
  return std::unique_ptr<UdpHost>(new UdpHost(std::move(impl)));
}

bool UdpHost::IsIpAddress(const std::string& text) {
  ENetAddress address{};
  return enet_address_set_host_ip(&address, text.c_str()) == 0;
}

UdpHost::UdpHost(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

UdpHost::~UdpHost() { enet_host_destroy(impl_->host); }

size_t UdpHost::PeerCount() const { return impl_->host->peerCount; }

uint16_t UdpHost::Port() const { return impl_->host->address.port; }

std::optional<size_t> UdpHost::Connect(const std::string& host_name, uint16_t port, uint32_t data) {
  ENetAddress address{};
  if (enet_address_set_host(&address, host_name.c_str()) != 0) return std::nullopt;
  address.port = port;
  ENetPeer* peer = enet_host_connect(impl_->host, &address, impl_->host->channelLimit, data);
  if (peer == nullptr) return std::nullopt;
  return static_cast<size_t>(peer - impl_->host->peers);
}

bool UdpHost::Service(UdpEvent& event) {
  ENetHost* host = impl_->host;
  ENetEvent raw;
  for (;;) {
    int result = enet_host_check_events(host, &raw);
    if (result == 0) {
      // A pass walks every peer twice: once one has read the socket dry, the round ends instead of walking again.
      if (std::exchange(impl_->socket_drained, false)) return false;
      const enet_uint32 received_before = host->totalReceivedPackets;
      result = enet_host_service(host, &raw, 0);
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
    event.slot = static_cast<size_t>(raw.peer - host->peers);
    event.channel = raw.channelID;
    event.data.clear();
    event.code = 0;
    switch (raw.type) {
      case ENET_EVENT_TYPE_CONNECT:
        event.type = UdpEvent::Type::kConnect;
        break;
      case ENET_EVENT_TYPE_DISCONNECT:
        event.type = UdpEvent::Type::kDisconnect;
        event.code = raw.data;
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

void UdpHost::Flush() { enet_host_flush(impl_->host); }

bool UdpHost::WaitForTraffic(std::chrono::microseconds timeout) {
  // Events left in ENet's queue by an earlier, bounded service need no datagram.
  if (!enet_list_empty(&impl_->host->dispatchQueue)) return true;
  const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(std::max(timeout, {}));
  const timespec wait{static_cast<time_t>(seconds.count()),
                      static_cast<long>(std::chrono::nanoseconds(std::max(timeout, {}) - seconds).count())};
  pollfd socket{impl_->host->socket, POLLIN, 0};
  return ppoll(&socket, 1, &wait, nullptr) > 0 && (socket.revents & POLLIN) != 0;
}

size_t UdpHost::ReceiveBufferBytes() const { return static_cast<size_t>(ReceiveBuffer(impl_->host->socket)); }

bool UdpHost::Send(size_t slot, uint8_t channel, bool reliable, std::span<const uint8_t> bytes) {
  if (impl_->max_packet_bytes > 0 && bytes.size() > impl_->max_packet_bytes) return false;
  ENetPacket* packet = enet_packet_create(bytes.data(), bytes.size(), reliable ? ENET_PACKET_FLAG_RELIABLE : 0);
  if (packet == nullptr) return false;
  if (enet_peer_send(&impl_->Peer(slot), channel, packet) < 0) {
    enet_packet_destroy(packet);
    return false;
  }
  return true;
}

void UdpHost::DisconnectNow(size_t slot, uint32_t code) { enet_peer_disconnect_now(&impl_->Peer(slot), code); }

void UdpHost::DisconnectLater(size_t slot, uint32_t code) { enet_peer_disconnect_later(&impl_->Peer(slot), code); }

void UdpHost::Disconnect(size_t slot, uint32_t code) { enet_peer_disconnect(&impl_->Peer(slot), code); }

void UdpHost::SetTimeout(size_t slot, uint32_t timeout_ms, uint32_t ping_interval_ms) {
  ENetPeer& peer = impl_->Peer(slot);
  // Minimum and maximum alike: the link ends after exactly this long without
  // an answer, however ENet's round-trip estimate moves.
  enet_peer_timeout(&peer, 0, timeout_ms, timeout_ms);
  if (ping_interval_ms > 0) enet_peer_ping_interval(&peer, ping_interval_ms);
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

void UdpHost::SetRoundTripMs(size_t slot, uint32_t ms) { impl_->Peer(slot).roundTripTime = ms; }

std::string UdpHost::AddressText(size_t slot) const {
  const ENetAddress& address = impl_->Peer(slot).address;
  std::array<char, 64> ip{};
  if (enet_address_get_host_ip(&address, ip.data(), ip.size()) != 0) return "?:" + std::to_string(address.port);
  return std::string(ip.data()) + ":" + std::to_string(address.port);
}

}  // namespace net
