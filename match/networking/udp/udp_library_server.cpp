#include "match/networking/udp/udp_library_server.h"

#include <cassert>
#include <exception>
#include <string>

#include "core/logging/logger.h"
#include "match/networking/byte_reader.h"
#include "match/networking/gameplay_msg.h"
#include "match/networking/network_message.h"
#include "match/networking/udp/udp_format.h"
#include "match/networking/wire_format.h"

namespace udp {
namespace {

constexpr std::string_view kTransportName = "UdpLibraryServer";

constexpr enet_uint32 Code(format::DisconnectCode code) { return static_cast<enet_uint32>(code); }

bool IsLinked(const ENetPeer& peer) {
  return peer.state != ENET_PEER_STATE_DISCONNECTED && peer.state != ENET_PEER_STATE_ZOMBIE;
}

}  // namespace

UdpLibraryServer::UdpLibraryServer(core::CoroutineWrapper& host, networking::IBotNetworkConnectionFactory& bots,
                                   std::shared_ptr<const core::IDeviceClock> clock, UdpLibraryServerOptions options)
    : clock_(std::move(clock)), options_(std::move(options)), pool_(*this, bots, host) {
  assert(clock_ != nullptr);
}

UdpLibraryServer::~UdpLibraryServer() { Stop(); }

bool UdpLibraryServer::Configure(const networking::NetworkingConfig& config) {
  config_ = config;
  return true;
}

bool UdpLibraryServer::Listen(int32_t port) {
  if (host_ || port < 0 || port > 65535) return false;
  ENetAddress address{};
  address.host = ENET_HOST_ANY;
  address.port = static_cast<enet_uint16>(port);
  if (!options_.bind_host.empty() && enet_address_set_host_ip(&address, options_.bind_host.c_str()) != 0) {
    core::Logger::LogError("UdpLibraryServer cannot listen on {host}: not an address", options_.bind_host);
    return false;
  }
  const size_t peer_count = networking::NetworkingConfig::MaxConnections + kRefusalPeerSlots;
  host_ = CreateHost(&address, peer_count);
  if (!host_) {
    core::Logger::LogError("UdpLibraryServer cannot listen on port {port}", port);
    return false;
  }
  states_.assign(peer_count, PeerState{});
  return true;
}

void UdpLibraryServer::Stop() {
  if (!host_) return;
  for (size_t i = 0; i < host_->peerCount; ++i) {
    ENetPeer& peer = host_->peers[i];
    if (IsLinked(peer)) enet_peer_disconnect_now(&peer, Code(format::DisconnectCode::kServerStopped));
  }
  host_.reset();
  states_.clear();
}

void UdpLibraryServer::Update() {
  if (!host_) return;
  for (PeerState& state : states_) state.packets_this_update = 0;
  ENetEvent event;
  for (int handled = 0; handled < kMaxEventsPerUpdate && host_ && enet_host_service(host_.get(), &event, 0) > 0;
       ++handled) {
    switch (event.type) {
      case ENET_EVENT_TYPE_CONNECT:
        HandleConnect(*event.peer);
        break;
      case ENET_EVENT_TYPE_DISCONNECT:
        HandleDisconnect(*event.peer);
        break;
      case ENET_EVENT_TYPE_RECEIVE:
        HandleReceive(*event.peer, *event.packet, event.channelID);
        break;
      case ENET_EVENT_TYPE_NONE:
        break;
    }
  }
  if (!host_) return;  // a handler stopped the server
  DropIdleUnjoinedPeers();
  enet_host_flush(host_.get());
}

void UdpLibraryServer::DisconnectAllConnections() {
  if (!host_) return;
  for (size_t i = 0; i < host_->peerCount; ++i) {
    ENetPeer& peer = host_->peers[i];
    if (states_[i].accepted && peer.state == ENET_PEER_STATE_CONNECTED) {
      enet_peer_disconnect_later(&peer, Code(format::DisconnectCode::kNormal));
    }
  }
}

int32_t UdpLibraryServer::AcceptedPeerCount() const {
  if (!host_) return 0;
  int32_t count = 0;
  for (size_t i = 0; i < host_->peerCount; ++i) {
    if (states_[i].accepted && host_->peers[i].state == ENET_PEER_STATE_CONNECTED) ++count;
  }
  return count;
}

std::shared_ptr<UdpLibraryNetworkConnection> UdpLibraryServer::AcceptedConnection(int32_t connectionId) {
  if (!host_) return nullptr;
  ENetPeer* peer = PeerOf(*host_, connectionId);
  if (peer == nullptr || !StateOf(*peer).accepted || peer->state != ENET_PEER_STATE_CONNECTED) return nullptr;
  return ViewOf(*peer);
}

UdpLibraryServer::PeerState& UdpLibraryServer::StateOf(const ENetPeer& peer) {
  return states_[static_cast<size_t>(ConnectionIdOf(*host_, peer) - 1)];
}

std::shared_ptr<UdpLibraryNetworkConnection> UdpLibraryServer::ViewOf(ENetPeer& peer) {
  return std::make_shared<UdpLibraryNetworkConnection>(config_.GetUdpLibraryConfig(), host_, peer, writer_);
}

void UdpLibraryServer::HandleConnect(ENetPeer& peer) {
  PeerState& state = StateOf(peer);
  state = PeerState{};
  if (AcceptedPeerCount() >= networking::NetworkingConfig::MaxConnections) {
    core::Logger::LogWarning("UdpLibraryServer refused {address}: already {peers} peers", AddressText(peer.address),
                             networking::NetworkingConfig::MaxConnections);
    enet_peer_disconnect(&peer, Code(format::DisconnectCode::kServerFull));
    return;
  }
  ApplyConfig(peer, config_.GetUdpLibraryConfig());
  state.accepted = true;
  state.connected_at_ms = clock_->UtcMilliseconds();
  const uint8_t accept[format::kAcceptPacketBytes] = {format::kAcceptTag};
  SendPacket(peer, format::kControlChannel, ENET_PACKET_FLAG_RELIABLE, accept);
  if (on_connected_) on_connected_(*ViewOf(peer));
}

void UdpLibraryServer::HandleDisconnect(ENetPeer& peer) {
  PeerState& state = StateOf(peer);
  const bool was_accepted = state.accepted;
  state = PeerState{};
  if (was_accepted && on_disconnected_) on_disconnected_(*ViewOf(peer));
}

void UdpLibraryServer::HandleReceive(ENetPeer& peer, ENetPacket& packet, uint8_t channel) {
  PeerState& state = StateOf(peer);
  const bool wanted = state.accepted && channel != format::kControlChannel &&
                      ++state.packets_this_update <= kMaxPacketsPerPeerPerUpdate;
  if (state.accepted && state.packets_this_update == kMaxPacketsPerPeerPerUpdate + 1) {
    core::Logger::LogWarning("UdpLibraryServer dropping packets of {connectionId}: more than {packets} in one update",
                             ConnectionIdOf(*host_, peer), kMaxPacketsPerPeerPerUpdate);
  }
  if (!wanted) {
    enet_packet_destroy(&packet);
    return;
  }
  // The message copies the bytes, so the packet goes back to ENet before any handler runs.
  const std::vector<uint8_t> bytes(packet.data, packet.data + packet.dataLength);
  enet_packet_destroy(&packet);
  Dispatch(peer, state, bytes);
}

void UdpLibraryServer::Dispatch(ENetPeer& peer, PeerState& state, std::span<const uint8_t> bytes) {
  const int32_t connection_id = ConnectionIdOf(*host_, peer);
  const std::optional<ReceivedPacket> packet = SplitPacket(bytes, kTransportName, connection_id);
  if (!packet) return;
  const networking::GameNetworkMessageDelegate* found = handlers_.Find(packet->msgType);
  if (found == nullptr) {
    core::Logger::LogError("UdpLibraryServer cant handle msgType {msgType}", packet->msgType);
    return;
  }
  const networking::GameNetworkMessageDelegate handler = *found;  // it may replace itself
  networking::UdpLibraryNetworkMessageWrapper message(packet->msgType, packet->body, ViewOf(peer));
  const ENetHost* host_before = host_.get();
  RunHandler(kTransportName, packet->msgType, connection_id, [&] {
    const networking::HandlerResult result = handler(message);
    // The handler may have stopped the server: `state` is valid only while the host is the same.
    if (host_.get() == host_before && packet->msgType == networking::GameplayMsg::JoinMatch &&
        result.code < kJoinRefusedCode) {
      state.joined = true;
    }
  });
}

void UdpLibraryServer::DropIdleUnjoinedPeers() {
  const int64_t now_ms = clock_->UtcMilliseconds();
  for (size_t i = 0; i < host_->peerCount; ++i) {
    PeerState& state = states_[i];
    ENetPeer& peer = host_->peers[i];
    if (!state.accepted || state.joined || state.dropping || peer.state != ENET_PEER_STATE_CONNECTED) continue;
    if (now_ms - state.connected_at_ms < options_.unjoined_timeout_ms) continue;
    state.dropping = true;
    core::Logger::LogWarning("UdpLibraryServer dropping {connectionId}: not joined within {timeoutMs} ms",
                             ConnectionIdOf(*host_, peer), options_.unjoined_timeout_ms);
    enet_peer_disconnect(&peer, Code(format::DisconnectCode::kIdleUnjoined));
  }
}

int32_t UdpLibraryNetworkConnectionPool::ConnectionsCount() const { return server_.AcceptedPeerCount(); }

std::shared_ptr<networking::INetworkConnection> UdpLibraryNetworkConnectionPool::CreateBotConnection() {
  return bots_.Create(--last_bot_id_, server_, host_);
}

std::shared_ptr<networking::INetworkConnection> UdpLibraryNetworkConnectionPool::FindConnection(int32_t connectionId) {
  if (IsBotConnectionId(connectionId)) return bots_.Create(connectionId, server_, host_);
  if (std::shared_ptr<UdpLibraryNetworkConnection> view = server_.AcceptedConnection(connectionId)) return view;
  return std::make_shared<networking::NullNetworkConnection>();
}

std::vector<std::shared_ptr<networking::INetworkConnection>> UdpLibraryNetworkConnectionPool::Connections() {
  std::vector<std::shared_ptr<networking::INetworkConnection>> connections;
  const ENetHost* host = server_.Manager();
  if (host == nullptr) return connections;
  for (size_t i = 1; i <= host->peerCount; ++i) {
    if (auto view = server_.AcceptedConnection(static_cast<int32_t>(i))) connections.push_back(std::move(view));
  }
  return connections;
}

}  // namespace udp
