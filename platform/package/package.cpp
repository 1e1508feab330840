/*
 * Runs the client and the server end of a multiplayer link over a UDP host and turns host events
 * into notices. Update drives both: ServiceHost pulls events, OnEvent matches them to a
 * connection, and Raise calls the handler for that kind. The endpoint owns the host while
 * connections hold it weakly, so a connection kept by a user goes dead when the endpoint drops the
 * host. An active reliable-UDP transport has to be set before Connect or Start, as both take the
 * port from it.
 */
#include "platform/package/package.h"

#include <utility>

#include "platform/engine/console.h"
#include "platform/engine/world.h"

namespace mpkg {
namespace {

// Our own disconnect code: a link closed on purpose, as opposed to ENet's 0 for a time-out.
constexpr uint32_t kClosedCode = 1;
// What a connect request carries, so that a stray peer of another protocol is told apart.
constexpr uint32_t kConnectData = 0x4D504B31;  // "MPK1"
// The largest packet either end takes.
constexpr size_t kMaxPacketBytes = 64 * 1024;

// Callers check the result for null, which they treat as a socket that could not be opened.
std::shared_ptr<net::UdpHost> OpenHost(bool listen, uint16_t port, size_t peers) {
  net::UdpHostOptions options;
  options.listen = listen;
  options.port = port;
  options.peer_count = peers;
  options.channel_count = kChannelCount;
  options.max_packet_bytes = kMaxPacketBytes;
  // Room for four packets of the largest size, 256 KiB in all.
  options.max_waiting_data_bytes = 4 * kMaxPacketBytes;
  return std::shared_ptr<net::UdpHost>(net::UdpHost::Create(options));
}

Notice MakeNotice(NoticeKind kind, std::shared_ptr<PackageConnection> connection,
                  PackageError error = PackageError::kOk) {
  Notice notice;
  notice.kind = kind;
  notice.connection = std::move(connection);
  notice.error = error;
  return notice;
}

// msgData still points into the event that ServiceHost holds, so a handler that keeps the bytes
// must copy them.
Notice EnvelopeNotice(std::shared_ptr<PackageConnection> connection, const EnvelopeView& envelope) {
  Notice notice = MakeNotice(NoticeKind::kEnvelope, std::move(connection));
  notice.msgType = envelope.msgType;
  notice.msgData = envelope.msgData;
  return notice;
}

}  // namespace

bool PackageConnection::IsConnected() const {
  const std::shared_ptr<net::UdpHost> host = host_.lock();
  return host != nullptr && host->State(slot_) == net::UdpPeerState::kConnected;
}

bool PackageConnection::Send(int16_t msgType, std::span<const uint8_t> body, uint8_t channel) {
  const std::shared_ptr<net::UdpHost> host = host_.lock();
  // With two channels, channel 2 is already refused. Only channel 0 is sent as reliable.
  if (host == nullptr || channel >= kChannelCount || host->State(slot_) != net::UdpPeerState::kConnected) return false;
  return host->Send(slot_, channel, channel == kReliableChannel, EncodeEnvelope(msgType, body));
}

// Does nothing once the host is gone. The endpoint keeps its entry for the link until the host
// reports the disconnect.
void PackageConnection::Disconnect() {
  if (const std::shared_ptr<net::UdpHost> host = host_.lock()) host->DisconnectLater(slot_, kClosedCode);
}

void PackageEndpoint::RegisterHandler(NoticeKind kind, NoticeHandler handler, bool requireAuthentication) {
  handlers_[kind] = Entry{std::move(handler), requireAuthentication};
}

void PackageEndpoint::Raise(const Notice& notice) {
  auto it = handlers_.find(notice.kind);
  if (it == handlers_.end()) return;
  // A server link is new and unauthenticated when its connect notice is raised, so a connect
  // handler registered with this rule would not be called for it.
  if (it->second.require_authentication && !notice.connection->Authenticated()) return;
  const NoticeHandler handler = it->second.handler;  // it may unregister itself
  handler(notice);
}

void PackageEndpoint::ServiceHost() {
  // host_ is tested on every pass because a handler may disconnect or shut down the endpoint.
  // Events beyond the limit wait for the next Update.
  for (int handled = 0; handled < kMaxEventsPerUpdate && host_ && host_->Service(event_); ++handled) {
    // The event's buffer is reused by the next service, which a handler may cause.
    const net::UdpEvent event = event_;
    OnEvent(event);
  }
}

void PackageEndpoint::CountLostSegments() {
  ReliableUdpTransport* transport = Package::Of(world_).ReliableUdp();
  if (transport == nullptr || !host_) return;
  for (auto& [slot, seen] : lost_seen_) {
    // ENet restarts its count every few seconds: a smaller figure is a new count.
    const uint32_t lost = host_->PacketsLost(slot);
    // If 10 were seen and the count is now 14, 4 are added; if it then reads 3, the count has
    // restarted and 3 are added.
    transport->CountLost(lost >= seen ? lost - seen : lost);
    seen = lost;
  }
}

void PackageClient::Connect(const std::string& host) {
  Disconnect();
  // Disconnect may have just noted the old attempt as cut short. A new Connect replaces it, so no
  // disconnect notice is owed for it.
  cut_short_.reset();
  ReliableUdpTransport* transport = Package::Of(world_).ReliableUdp();
  if (transport == nullptr) {
    // Errors are stored and raised by the next Update, so no handler runs inside Connect.
    pending_error_ = PackageError::kNoTransport;
    return;
  }
  host_ = OpenHost(false, 0, 1);
  if (host_) slot_ = host_->Connect(host, transport->Port(), kConnectData);
  // Disconnect emptied slot_, so this catches both a host that could not be opened and an address
  // that could not be used.
  if (!slot_) {
    host_.reset();
    pending_error_ = PackageError::kHostNotFound;
    return;
  }
  host_->SetTimeout(*slot_, timeout_ms_, 0);
  // The connection exists from here on, but IsConnected stays false until the connect event
  // arrives.
  connection_ = std::make_shared<PackageConnection>(host_, *slot_, 1);
  lost_seen_ = {{*slot_, 0}};
  host_->Flush();
}

void PackageClient::Disconnect() {
  // This has to come before connection_ and connected_ are cleared. A second call finds
  // connection_ null and leaves the noted attempt in place.
  if (connection_ && !connected_) cut_short_ = connection_;
  if (host_ && slot_) host_->DisconnectNow(*slot_, kClosedCode);
  host_.reset();
  slot_.reset();
  connection_.reset();
  connected_ = false;
  pending_error_.reset();
  lost_seen_.clear();
}

// Unlike Disconnect, this also drops the notice for an attempt cut short.
void PackageClient::Shutdown() {
  Disconnect();
  cut_short_.reset();
}

// IsConnected holds only while host_ and slot_ are set, so both can be used here.
double PackageClient::RoundTripSeconds() const { return IsConnected() ? host_->RoundTripMs(*slot_) / 1000.0 : 0.0; }

void PackageClient::Update() {
  if (pending_error_) {
    // The error is cleared before the handler runs, so a handler that calls Connect again can
    // leave a new one. A failed Connect has no host to service, hence the early return.
    RaiseError(*std::exchange(pending_error_, std::nullopt));
    return;
  }
  if (cut_short_) Raise(MakeNotice(NoticeKind::kDisconnect, std::exchange(cut_short_, nullptr)));
  ServiceHost();
  CountLostSegments();
  // A handler may have dropped the host in the meantime. Flushing last sends what the handlers
  // queued in this Update.
  if (host_) host_->Flush();
}

void PackageClient::RaiseError(PackageError error) {
  // The notice names a connection even when none could be made.
  Raise(
      MakeNotice(NoticeKind::kError, std::make_shared<PackageConnection>(std::weak_ptr<net::UdpHost>(), 0, 0), error));
}

void PackageClient::OnEvent(const net::UdpEvent& event) {
  if (!connection_ || !slot_ || event.slot != *slot_) return;
  switch (event.type) {
    case net::UdpEvent::Type::kConnect:
      // Set before the notice, so that a handler asking IsConnected is not told false.
      connected_ = true;
      Raise(MakeNotice(NoticeKind::kConnect, connection_));
      break;
    case net::UdpEvent::Type::kDisconnect: {
      // The connection outlives the notice, not the link.
      std::shared_ptr<PackageConnection> gone = std::move(connection_);
      connected_ = false;
      slot_.reset();
      Raise(MakeNotice(NoticeKind::kDisconnect, gone));
      break;
    }
    case net::UdpEvent::Type::kReceive: {
      const std::optional<EnvelopeView> envelope = DecodeEnvelope(event.data);
      // A packet under two bytes is reported, and the link stays up.
      if (!envelope) {
        Raise(MakeNotice(NoticeKind::kError, connection_, PackageError::kBadMessage));
        return;
      }
      Raise(EnvelopeNotice(connection_, *envelope));
      break;
    }
  }
}

bool PackageServer::Start(int32_t maxConnections) {
  ReliableUdpTransport* transport = Package::Of(world_).ReliableUdp();
  // A running server has to be shut down before it can start again. The check for at least 1 also
  // keeps a negative number from turning into a huge peer count in the cast below.
  if (transport == nullptr || host_ || maxConnections < 1) return false;
  host_ = OpenHost(true, transport->Port(), static_cast<size_t>(maxConnections));
  return host_ != nullptr;
}

void PackageServer::Shutdown() {
  if (host_) {
    // The disconnects must be queued and flushed while the host still exists. No disconnect
    // notices follow, since the host is not serviced again.
    for (const auto& [id, connection] : connections_) connection->Disconnect();
    host_->Flush();
  }
  connections_.clear();
  lost_seen_.clear();
  host_.reset();
}

// The map is left as it is: an entry goes, with its notice, when a later Update receives the
// disconnect event.
void PackageServer::DisconnectAll() {
  for (const auto& [id, connection] : connections_) connection->Disconnect();
}

std::shared_ptr<PackageConnection> PackageServer::FindConnection(int32_t id) const {
  auto it = connections_.find(id);
  return it == connections_.end() ? nullptr : it->second;
}

void PackageServer::Update() {
  ServiceHost();
  CountLostSegments();
  if (host_) host_->Flush();
}

void PackageServer::OnEvent(const net::UdpEvent& event) {
  // Slot 0 becomes id 1, which leaves 0 free to mean no real link.
  const int32_t id = static_cast<int32_t>(event.slot) + 1;
  switch (event.type) {
    case net::UdpEvent::Type::kConnect: {
      auto& connection = connections_[id];
      // A reused slot gets a new object, so authentication is not inherited from the link before.
      connection = std::make_shared<PackageConnection>(host_, event.slot, id);
      lost_seen_[event.slot] = 0;
      Raise(MakeNotice(NoticeKind::kConnect, connection));
      break;
    }
    case net::UdpEvent::Type::kDisconnect: {
      auto it = connections_.find(id);
      if (it == connections_.end()) return;
      std::shared_ptr<PackageConnection> gone = std::move(it->second);
      // Erased before the notice, so a handler looking at Connections no longer finds the link;
      // the local pointer keeps the object alive.
      connections_.erase(it);
      lost_seen_.erase(event.slot);
      Raise(MakeNotice(NoticeKind::kDisconnect, gone));
      break;
    }
    case net::UdpEvent::Type::kReceive: {
      // Held by value, so the connection survives a handler that shuts the server down.
      const std::shared_ptr<PackageConnection> connection = FindConnection(id);
      if (connection == nullptr) return;
      const std::optional<EnvelopeView> envelope = DecodeEnvelope(event.data);
      if (!envelope) {
        Raise(MakeNotice(NoticeKind::kError, connection, PackageError::kBadMessage));
        return;
      }
      Raise(EnvelopeNotice(connection, *envelope));
      break;
    }
  }
}

// Client and Server dereference world_, which is set here, so a Package has to be obtained through
// this call.
Package& Package::Of(engine::World& world) {
  Package& package = world.PerWorld<Package>();
  package.world_ = &world;
  return package;
}

ReliableUdpTransport* Package::ReliableUdp() const {
  PackageTransport* transport = ActiveTransport();
  // The kind is checked first because the static cast below does no check of its own.
  if (transport == nullptr || transport->Kind() != TransportKind::kReliableUdp) return nullptr;
  return static_cast<ReliableUdpTransport*>(transport);
}

PackageClient& Package::Client() {
  // Made on first use and then kept, so handlers registered on it stay in place.
  if (!client_) client_ = std::make_unique<PackageClient>(*world_);
  return *client_;
}

PackageServer& Package::Server() {
  if (!server_) server_ = std::make_unique<PackageServer>(*world_);
  return *server_;
}

std::vector<uint8_t> EncodeEnvelope(int16_t msgType, std::span<const uint8_t> body) {
  std::vector<uint8_t> packet;
  packet.reserve(2 + body.size());
  // Going through the unsigned type keeps the sign out of the shift: -2 becomes 0xFFFE and is
  // written as FE FF.
  const auto id = static_cast<uint16_t>(msgType);
  packet.push_back(static_cast<uint8_t>(id & 0xFF));
  packet.push_back(static_cast<uint8_t>(id >> 8));
  packet.insert(packet.end(), body.begin(), body.end());
  return packet;
}

std::optional<EnvelopeView> DecodeEnvelope(std::span<const uint8_t> packet) {
  // Exactly two bytes are a valid envelope with an empty body.
  if (packet.size() < 2) return std::nullopt;
  const auto id = static_cast<uint16_t>(packet[0] | (packet[1] << 8));
  // The body is a view into the packet, not a copy, so the packet must outlive it.
  return EnvelopeView{static_cast<int16_t>(id), packet.subspan(2)};
}

}  // namespace mpkg
