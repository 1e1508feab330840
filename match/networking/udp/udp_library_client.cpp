#include "match/networking/udp/udp_library_client.h"

#include <cassert>
#include <exception>
#include <string_view>
#include <utility>

#include "core/logging/logger.h"
#include "match/networking/byte_reader.h"
#include "match/networking/network_message.h"
#include "match/networking/udp/udp_format.h"
#include "match/networking/wire_format.h"
#include "platform/engine/game_object.h"
#include "platform/engine/world.h"

namespace udp {
namespace {

// A host carries one link: every connect after the first opens a new host
// (a new port), so that late packets of an earlier link can never be taken
// for the new one's handshake.
constexpr size_t kClientPeerSlots = 1;
// Hosts whose link is still saying goodbye after Disconnect; beyond this
// many, the oldest is closed without waiting.
constexpr size_t kMaxRetiringHosts = 4;
constexpr std::string_view kTransportName = "UdpLibraryClient";

bool HasLinkedPeer(const ENetHost& host) {
  for (size_t i = 0; i < host.peerCount; ++i) {
    if (host.peers[i].state != ENET_PEER_STATE_DISCONNECTED) return true;
  }
  return false;
}

}  // namespace

void GameUdpLibraryClientBehaviour::Update() {
  if (client_ != nullptr) client_->Poll();
}

void GameUdpLibraryClientBehaviour::LateUpdate() {
  if (client_ != nullptr) client_->Flush();
}

UdpLibraryClient::UdpLibraryClient(engine::World& world, const networking::UdpLibraryConfig& config,
                                   std::shared_ptr<networking::ILatencyMonitor> monitor)
    : config_(config), monitor_(std::move(monitor)), host_(CreateHost(nullptr, kClientPeerSlots)) {
  assert(monitor_ != nullptr);
  if (!host_) core::Logger::LogError("UdpLibraryClient cannot open its socket");
  engine::GameObject* object = world.CreateGameObject("UdpLibraryClient");
  world.DontDestroyOnLoad(object);
  behaviour_ = object->AddComponent<GameUdpLibraryClientBehaviour>();
  behaviour_->SetClient(this);
}

UdpLibraryClient::~UdpLibraryClient() {
  if (GameUdpLibraryClientBehaviour* behaviour = behaviour_.Get()) behaviour->SetClient(nullptr);
  monitor_->Dispose();
  ClosePeerNow();
}

bool UdpLibraryClient::Connected() const { return connection_ != nullptr && connection_->LivePeer() != nullptr; }

int32_t UdpLibraryClient::Ping() const {
  const ENetPeer* peer = connection_ ? connection_->LivePeer() : nullptr;
  return peer ? RoundTripMs(*peer) : -1;
}

void UdpLibraryClient::Connect(const std::string& host, int32_t port, std::function<void()> success,
                               std::function<void(int32_t)> failure) {
  pending_success_ = std::move(success);
  pending_failure_ = std::move(failure);
  subscribed_ = true;
  fail_on_next_poll_ = false;
  ClosePeerNow();
  connection_.reset();
  state_ = LinkState::kConnecting;
  if (host_used_ || !host_) {
    RetireHost();
    host_ = CreateHost(nullptr, kClientPeerSlots);
    if (!host_) core::Logger::LogError("UdpLibraryClient cannot open its socket");
  }
  host_used_ = host_ != nullptr;

  ENetAddress address{};
  if (!host_ || port < 0 || port > 65535 || enet_address_set_host(&address, host.c_str()) != 0) {
    fail_on_next_poll_ = true;
    return;
  }
  address.port = static_cast<enet_uint16>(port);
  peer_ = enet_host_connect(host_.get(), &address, format::kChannelCount, format::kConnectData);
  if (peer_ == nullptr) {
    fail_on_next_poll_ = true;
    return;
  }
  peer_lost_seen_ = 0;
  ApplyConfig(*peer_, config_);
  // The connect request goes out now, not at the next poll.
  enet_host_flush(host_.get());
}

void UdpLibraryClient::Disconnect() {
  core::Logger::LogWarning("Disconnecting");
  subscribed_ = false;
  fail_on_next_poll_ = false;
  pending_success_ = nullptr;
  pending_failure_ = nullptr;
  if (peer_ != nullptr && host_) {
    enet_peer_disconnect_later(peer_, static_cast<enet_uint32>(format::DisconnectCode::kNormal));
  }
  peer_ = nullptr;
  connection_.reset();
  state_ = LinkState::kIdle;
  monitor_->StopMonitoring();
}

void UdpLibraryClient::ForceDisconnect() {
  core::Logger::LogWarning("Forcing disconnection");
  // ENet closes a link at once without an event of its own: a cut-short
  // connect reports its failure on the next poll instead.
  if (state_ == LinkState::kConnecting || state_ == LinkState::kAwaitingAccept) fail_on_next_poll_ = true;
  ClosePeerNow();
  connection_.reset();
  state_ = LinkState::kIdle;
  monitor_->StopMonitoring();
}

void UdpLibraryClient::Dispose() {
  core::Logger::LogWarning("Disposing");
  monitor_->Dispose();
  if (GameUdpLibraryClientBehaviour* behaviour = behaviour_.Get()) {
    behaviour->SetClient(nullptr);
    behaviour->GetWorld().Destroy(&behaviour->GetGameObject());
  }
  behaviour_.Reset();
  ClosePeerNow();
  connection_.reset();
  state_ = LinkState::kIdle;
  retiring_.clear();
  if (polling_) {
    close_host_after_poll_ = true;  // the poll still holds the host
  } else {
    host_.reset();
  }
}

void UdpLibraryClient::RetireHost() {
  if (host_ && HasLinkedPeer(*host_)) {
    if (retiring_.size() == kMaxRetiringHosts) retiring_.erase(retiring_.begin());
    retiring_.push_back(std::move(host_));
  }
  host_.reset();
}

void UdpLibraryClient::ServiceRetiringHosts() {
  ENetEvent event;
  for (const HostPtr& host : retiring_) {
    for (int handled = 0; handled < kMaxEventsPerPoll && enet_host_service(host.get(), &event, 0) > 0; ++handled) {
      if (event.type == ENET_EVENT_TYPE_RECEIVE) enet_packet_destroy(event.packet);
    }
  }
  std::erase_if(retiring_, [](const HostPtr& host) { return !HasLinkedPeer(*host); });
}

void UdpLibraryClient::ClosePeerNow() {
  if (peer_ != nullptr && host_)
    enet_peer_disconnect_now(peer_, static_cast<enet_uint32>(format::DisconnectCode::kNormal));
  peer_ = nullptr;
}

void UdpLibraryClient::Send(int16_t type, const networking::IMessageBase& message) {
  if (connection_) connection_->Send(type, message);
}

void UdpLibraryClient::SendUnreliable(int16_t type, const networking::IMessageBase& message) {
  if (connection_) connection_->SendUnreliable(type, message);
}

void UdpLibraryClient::StartLatencyMonitor(int32_t period, std::function<void(std::vector<int16_t>)> onComplete) {
  monitor_->StartMonitoring(
      static_cast<float>(period), [this] { return static_cast<int16_t>(Ping()); }, std::move(onComplete));
}

void UdpLibraryClient::Poll() {
  if (fail_on_next_poll_) {
    fail_on_next_poll_ = false;
    FailConnect();
  }
  ServiceRetiringHosts();
  if (!host_) return;
  polling_ = true;
  ENetEvent event;
  for (int handled = 0;
       handled < kMaxEventsPerPoll && !close_host_after_poll_ && enet_host_service(host_.get(), &event, 0) > 0;
       ++handled) {
    HandleEvent(event);
  }
  polling_ = false;
  if (close_host_after_poll_) {
    close_host_after_poll_ = false;
    host_.reset();
    return;
  }
  CountLostPackets();
}

void UdpLibraryClient::Flush() {
  if (host_) enet_host_flush(host_.get());
}

void UdpLibraryClient::HandleEvent(const ENetEvent& event) {
  const bool ours = event.peer != nullptr && event.peer == peer_;
  switch (event.type) {
    case ENET_EVENT_TYPE_CONNECT:
      if (ours && state_ == LinkState::kConnecting) state_ = LinkState::kAwaitingAccept;
      break;
    case ENET_EVENT_TYPE_RECEIVE:
      if (ours && subscribed_) {
        HandleReceive(*event.packet, event.channelID);
      } else {
        enet_packet_destroy(event.packet);
      }
      break;
    case ENET_EVENT_TYPE_DISCONNECT:
      if (ours) HandleDisconnect();
      break;
    case ENET_EVENT_TYPE_NONE:
      break;
  }
}

void UdpLibraryClient::HandleReceive(ENetPacket& packet, uint8_t channel) {
  // Only an accepted peer gets packets, so any packet completes the accept.
  if (state_ == LinkState::kAwaitingAccept) Accept();
  if (state_ != LinkState::kConnected || channel == format::kControlChannel || !subscribed_) {
    enet_packet_destroy(&packet);
    return;
  }
  const std::vector<uint8_t> bytes(packet.data, packet.data + packet.dataLength);
  enet_packet_destroy(&packet);
  Dispatch(bytes);
}

void UdpLibraryClient::Accept() {
  connection_ = std::make_shared<UdpLibraryNetworkConnection>(config_, host_, *peer_, writer_);
  state_ = LinkState::kConnected;
  std::function<void()> success = std::exchange(pending_success_, nullptr);
  pending_failure_ = nullptr;
  if (success) success();
  // After the callback, which may already have dropped the link again.
  if (state_ == LinkState::kConnected) monitor_->ResumeMonitoring();
}

void UdpLibraryClient::HandleDisconnect() {
  peer_ = nullptr;
  const LinkState was = std::exchange(state_, LinkState::kIdle);
  if (!subscribed_) return;
  if (was == LinkState::kConnecting || was == LinkState::kAwaitingAccept) {
    FailConnect();
  } else if (connection_) {
    subscribed_ = false;
    connection_.reset();
    on_disconnected_.Raise();
  }
}

void UdpLibraryClient::FailConnect() {
  std::function<void(int32_t)> failure = std::exchange(pending_failure_, nullptr);
  pending_success_ = nullptr;
  subscribed_ = false;
  if (failure) failure(kConnectFailedCode);
}

void UdpLibraryClient::Dispatch(std::span<const uint8_t> bytes) {
  const int32_t connection_id = connection_->connectionId();
  const std::optional<ReceivedPacket> packet = SplitPacket(bytes, kTransportName, connection_id);
  if (!packet) return;
  const networking::ReaderHandler* found = handlers_.Find(packet->msgType);
  if (found == nullptr) {
    core::Logger::LogError("UdpLibraryClient cant handle msgType {msgType}", packet->msgType);
    return;
  }
  const networking::ReaderHandler handler = *found;  // it may replace itself
  networking::UdpLibraryNetworkMessageWrapper message(packet->msgType, packet->body, connection_);
  RunHandler(kTransportName, packet->msgType, connection_id, [&] { handler(message.reader()); });
}

void UdpLibraryClient::CountLostPackets() {
  if (peer_ == nullptr) return;
  // ENet restarts its count every few seconds: a smaller figure is a new count.
  const enet_uint32 lost = peer_->packetsLost;
  packets_lost_ += lost >= peer_lost_seen_ ? lost - peer_lost_seen_ : lost;
  peer_lost_seen_ = lost;
}

}  // namespace udp
