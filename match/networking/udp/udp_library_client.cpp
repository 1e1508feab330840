#include "match/networking/udp/udp_library_client.h"

#include <algorithm>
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

constexpr uint32_t kNormalCode = static_cast<uint32_t>(format::DisconnectCode::kNormal);

bool HasLinkedPeer(const net::UdpHost& host) {
  for (size_t i = 0; i < host.PeerCount(); ++i) {
    if (host.State(i) != net::UdpPeerState::kIdle) return true;
  }
  return false;
}

// Tells every peer of a host about to go that its link ends: a disconnect still queued, or asked for once the queued
// packets have gone, would go with the host unsent, and the server would keep the seat until the link timed out.
void CloseLinksNow(net::UdpHost& host) {
  // A link already closing sends its queued disconnect here: closing it at once sends nothing more.
  host.Flush();
  for (size_t i = 0; i < host.PeerCount(); ++i) {
    if (host.State(i) != net::UdpPeerState::kIdle) host.DisconnectNow(i, kNormalCode);
  }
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
    : config_(config), monitor_(std::move(monitor)), host_(CreateHost(kClientPeerSlots)) {
  assert(monitor_ != nullptr);
  if (!host_) core::Logger::LogError("UdpLibraryClient cannot open its socket");
  engine::GameObject* object = world.CreateGameObject("UdpLibraryClient");
  world.DontDestroyOnLoad(object);
  behaviour_ = object->AddComponent<GameUdpLibraryClientBehaviour>();
  behaviour_->SetClient(this);
}

UdpLibraryClient::~UdpLibraryClient() {
  // The poll would go on with a host that is gone: owners release the client after its callbacks return.
  assert(!polling_ && "UdpLibraryClient released inside its own poll");
  if (GameUdpLibraryClientBehaviour* behaviour = behaviour_.Get()) behaviour->SetClient(nullptr);
  monitor_->Dispose();
  ClosePeerNow();
  if (host_) CloseLinksNow(*host_);
  for (const HostPtr& host : retiring_) CloseLinksNow(*host);
}

bool UdpLibraryClient::Connected() const { return connection_ != nullptr && connection_->Live(); }

int32_t UdpLibraryClient::Ping() const {
  if (!connection_) return -1;
  // A link that just ended still has its connection while its disconnect is handled: its last figure.
  return Connected() ? connection_->Latency() : last_ping_;
}

void UdpLibraryClient::Connect(const std::string& host, int32_t port, std::function<void()> success,
                               std::function<void(int32_t)> failure) {
  pending_success_ = std::move(success);
  pending_failure_ = std::move(failure);
  subscribed_ = true;
  fail_on_next_poll_ = false;
  DropKept();
  ClosePeerNow();
  connection_.reset();
  state_ = LinkState::kConnecting;
  attempts_made_ = 0;
  connect_host_ = host;
  if (port < 0 || port > 65535) {
    fail_on_next_poll_ = true;
    return;
  }
  connect_port_ = static_cast<uint16_t>(port);
  if (!StartAttempt()) fail_on_next_poll_ = true;
}

bool UdpLibraryClient::StartAttempt() {
  if (host_used_ || !host_) {
    RetireHost();
    host_ = CreateHost(kClientPeerSlots);
    if (!host_) core::Logger::LogError("UdpLibraryClient cannot open its socket");
  }
  host_used_ = host_ != nullptr;
  if (!host_) return false;
  peer_ = host_->Connect(connect_host_, connect_port_, format::kConnectData);
  if (!peer_) return false;
  ++attempts_made_;
  peer_lost_seen_ = 0;
  const auto link_timeout = static_cast<uint32_t>(std::max(config_.DisconnectTimeout, 1));
  host_->SetConnectAttempt(*peer_, std::min(kConnectAttemptMs, link_timeout));
  // The connect request goes out now, not at the next poll.
  host_->Flush();
  return true;
}

bool UdpLibraryClient::RetriesAfter(const net::UdpEvent& event) const {
  // Only a request nobody answered: a refusal, or a server that answered and then went, ends the connect.
  return state_ == LinkState::kConnecting && subscribed_ && event.code == 0 &&
         attempts_made_ < std::max(config_.MaxConnectAttempts, 1);
}

void UdpLibraryClient::Disconnect() {
  core::Logger::LogWarning("Disconnecting");
  subscribed_ = false;
  DropKept();
  fail_on_next_poll_ = false;
  pending_success_ = nullptr;
  pending_failure_ = nullptr;
  if (peer_ && host_) host_->DisconnectLater(*peer_, kNormalCode);
  peer_.reset();
  connection_.reset();
  state_ = LinkState::kIdle;
  monitor_->StopMonitoring();
}

void UdpLibraryClient::ForceDisconnect() {
  core::Logger::LogWarning("Forcing disconnection");
  // ENet closes a link at once without an event of its own: a cut-short
  // connect reports its failure on the next poll instead.
  if (state_ == LinkState::kConnecting || state_ == LinkState::kAwaitingAccept) fail_on_next_poll_ = true;
  DropKept();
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
  DropKept();
  ClosePeerNow();
  if (host_) CloseLinksNow(*host_);
  for (const HostPtr& host : retiring_) CloseLinksNow(*host);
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
  for (const HostPtr& host : retiring_) {
    // What a retiring link receives is dropped.
    for (int handled = 0; handled < kMaxEventsPerPoll && host->Service(event_); ++handled) continue;
  }
  std::erase_if(retiring_, [](const HostPtr& host) { return !HasLinkedPeer(*host); });
}

void UdpLibraryClient::ClosePeerNow() {
  if (peer_ && host_) host_->DisconnectNow(*peer_, kNormalCode);
  peer_.reset();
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
  // Every callback below runs inside the poll, and the client must outlive it.
  polling_ = true;
  if (fail_on_next_poll_) {
    fail_on_next_poll_ = false;
    FailConnect();
  }
  ServiceRetiringHosts();
  if (host_) HandOverKept();
  for (int handled = 0; host_ && handled < kMaxEventsPerPoll && !close_host_after_poll_ && host_->Service(event_);
       ++handled) {
    HandleEvent(event_);
  }
  polling_ = false;
  if (close_host_after_poll_) {
    close_host_after_poll_ = false;
    host_.reset();
    return;
  }
  if (host_) CountLostPackets();
  if (Connected()) last_ping_ = connection_->Latency();
}

void UdpLibraryClient::Flush() {
  if (host_) host_->Flush();
}

void UdpLibraryClient::HandleEvent(net::UdpEvent& event) {
  const bool ours = peer_ && event.slot == *peer_;
  switch (event.type) {
    case net::UdpEvent::Type::kConnect:
      if (ours && state_ == LinkState::kConnecting) {
        state_ = LinkState::kAwaitingAccept;
        // The link's own time-out and pings from here on.
        ApplyConfig(*host_, *peer_, config_);
      }
      break;
    case net::UdpEvent::Type::kReceive:
      if (ours && subscribed_) HandleReceive(event);
      break;
    case net::UdpEvent::Type::kDisconnect:
      if (!ours) break;
      if (RetriesAfter(event)) {
        peer_.reset();
        if (!StartAttempt()) HandleDisconnect();
        break;
      }
      // 0 is a time-out: the server went unheard, or this process was stopped past the link's time-out.
      if (state_ == LinkState::kConnected) core::Logger::LogWarning("The link ended with code {code}", event.code);
      HandleDisconnect();
      break;
  }
}

void UdpLibraryClient::HandleReceive(net::UdpEvent& event) {
  // Only an accepted peer gets packets, so any packet completes the accept.
  if (state_ == LinkState::kAwaitingAccept) Accept();
  if (state_ != LinkState::kConnected || event.channel == format::kControlChannel || !subscribed_) return;
  receive_buffer_.Dispatch(event.data, [this](std::span<const uint8_t> bytes) { Dispatch(bytes); });
}

void UdpLibraryClient::Accept() {
  connection_ = std::make_shared<UdpLibraryNetworkConnection>(config_, host_, *peer_, writer_);
  last_ping_ = connection_->Latency();
  state_ = LinkState::kConnected;
  std::function<void()> success = std::exchange(pending_success_, nullptr);
  pending_failure_ = nullptr;
  if (success) success();
  // After the callback, which may already have dropped the link again.
  if (state_ == LinkState::kConnected) monitor_->ResumeMonitoring();
}

void UdpLibraryClient::HandleDisconnect() {
  peer_.reset();
  const LinkState was = std::exchange(state_, LinkState::kIdle);
  if (!subscribed_) return;
  if (was == LinkState::kConnecting || was == LinkState::kAwaitingAccept) {
    FailConnect();
  } else if (connection_) {
    subscribed_ = false;
    DropKept();
    const std::shared_ptr<UdpLibraryNetworkConnection> ended = connection_;
    on_disconnected_.Raise();
    // Unless a handler connected again.
    if (connection_ == ended) connection_.reset();
  }
}

void UdpLibraryClient::FailConnect() {
  std::function<void(int32_t)> failure = std::exchange(pending_failure_, nullptr);
  pending_success_ = nullptr;
  subscribed_ = false;
  DropKept();
  if (failure) failure(kConnectFailedCode);
}

void UdpLibraryClient::Dispatch(std::span<const uint8_t> bytes) {
  const std::optional<ReceivedPacket> packet = SplitPacket(bytes, kTransportName, connection_->connectionId());
  if (!packet) return;
  if (kept_.Keeps(packet->msgType)) {
    if (!handlers_.Contains(packet->msgType)) {
      Keep(packet->msgType, packet->body);
      return;
    }
    // Its handler came within this poll: what waited for it goes first.
    HandOverKept(packet->msgType);
    if (!subscribed_ || !connection_) return;
  }
  Deliver(packet->msgType, packet->body);
}

void UdpLibraryClient::Deliver(int16_t msgType, std::span<const uint8_t> body) {
  const std::shared_ptr<const networking::ReaderHandler> handler = handlers_.FindShared(msgType);
  if (handler == nullptr) {
    core::Logger::LogError("UdpLibraryClient cant handle msgType {msgType}", msgType);
    return;
  }
  // The handler may drop the link, and with it connection_.
  const std::shared_ptr<UdpLibraryNetworkConnection> connection = connection_;
  networking::UdpLibraryNetworkMessageView message(msgType, body, *connection);
  RunHandler(kTransportName, msgType, connection->connectionId(), [&] { (*handler)(message.reader()); });
}

void UdpLibraryClient::Keep(int16_t msgType, std::span<const uint8_t> body) {
  if (kept_.Store(msgType, body) != networking::KeptMessages::StoreOutcome::Full) return;
  if (!std::exchange(kept_overflow_logged_, true)) {
    core::Logger::LogError("UdpLibraryClient keeps no more of msgType {msgType} before its handler", msgType);
  }
}

void UdpLibraryClient::HandOverKept() {
  if (state_ != LinkState::kConnected || !connection_ || !subscribed_) return;
  for (const int16_t msgType : kept_.HeldTypes()) {
    if (handlers_.Contains(msgType)) HandOverKept(msgType);
  }
}

void UdpLibraryClient::HandOverKept(int16_t msgType) {
  for (const std::vector<uint8_t>& body : kept_.Release(msgType)) {
    // A handler that drops the link or removes itself takes the rest with it.
    if (!subscribed_ || !connection_ || !handlers_.Contains(msgType)) return;
    Deliver(msgType, body);
  }
}

void UdpLibraryClient::DropKept() {
  kept_.Clear();
  kept_overflow_logged_ = false;
}

void UdpLibraryClient::CountLostPackets() {
  if (!peer_) return;
  // ENet restarts its count every few seconds: a smaller figure is a new count.
  const uint32_t lost = host_->PacketsLost(*peer_);
  packets_lost_ += lost >= peer_lost_seen_ ? lost - peer_lost_seen_ : lost;
  peer_lost_seen_ = lost;
}

}  // namespace udp
