#pragma once

// The multiplayer package: one client and one server per world (a world is
// a process of the game), each speaking envelopes {int16 msgType, body} on
// two channels of a reliable-UDP transport (0 reliable and ordered, 1
// unreliable; wire layout in match/networking/FORMAT.md). Notices (connect, disconnect,
// error, envelope) go to one handler per kind, registered with the rule that
// envelopes are taken only from an authenticated connection; everything is
// delivered from inside Update, on the frame loop. The package's transport
// is a component of a scene object the first user creates; the client and
// the server read their port from it and count lost segments into it.
// Frame-loop only.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/weak.h"
#include "platform/net/udp_host.h"

namespace engine {
class World;
}  // namespace engine

namespace mpkg {

// Error bytes of the error notice.
enum class PackageError : uint8_t {
  kOk = 0,
  kHostNotFound = 1,  // the address does not resolve, or no socket could be opened
  kNoTransport = 2,   // no active transport, or one of another kind
  kBadMessage = 3,    // a packet that is not an envelope
};

enum class NoticeKind { kConnect, kDisconnect, kError, kEnvelope };

// The channels of the reliable-UDP transport.
inline constexpr uint8_t kReliableChannel = 0;
inline constexpr uint8_t kUnreliableChannel = 1;
inline constexpr size_t kChannelCount = 2;

// One link of the client to the server, or of the server to a client.
class PackageConnection {
 public:
  PackageConnection(std::weak_ptr<net::UdpHost> host, size_t slot, int32_t id)
      : host_(std::move(host)), slot_(slot), id_(id) {}

  int32_t Id() const { return id_; }
  bool Authenticated() const { return authenticated_; }
  void SetAuthenticated(bool authenticated) { authenticated_ = authenticated; }
  bool IsConnected() const;
  // Queues the envelope on `channel`. False: the link is down, the channel
  // does not exist, or the packet is larger than the transport takes.
  bool Send(int16_t msgType, std::span<const uint8_t> body, uint8_t channel);
  void Disconnect();

 private:
  std::weak_ptr<net::UdpHost> host_;
  size_t slot_;
  int32_t id_;
  bool authenticated_ = false;
};

struct Notice {
  NoticeKind kind = NoticeKind::kConnect;
  std::shared_ptr<PackageConnection> connection;  // never null
  PackageError error = PackageError::kOk;         // kError
  int16_t msgType = 0;                            // kEnvelope
  std::span<const uint8_t> msgData;               // kEnvelope; valid during the call
};
using NoticeHandler = std::function<void(const Notice&)>;

// The kinds of transport the package can run on; this build has one.
enum class TransportKind { kReliableUdp, kOther };

class PackageTransport : public engine::Component {
 public:
  virtual TransportKind Kind() const = 0;
};

class ReliableUdpTransport final : public PackageTransport {
 public:
  TransportKind Kind() const override { return TransportKind::kReliableUdp; }
  uint16_t Port() const { return port_; }
  void SetPort(uint16_t port) { port_ = port; }
  // Segments the transport counted lost, over every link of the world.
  uint64_t LostSegments() const { return lost_segments_; }
  void ResetLostSegments() { lost_segments_ = 0; }
  void CountLost(uint64_t segments) { lost_segments_ += segments; }

 private:
  uint16_t port_ = 0;
  uint64_t lost_segments_ = 0;
};

// What client and server share: the handler table and the event loop over one host.
class PackageEndpoint {
 public:
  // Events handled in one Update, so that a flood cannot stall a frame.
  static constexpr int kMaxEventsPerUpdate = 8192;

  explicit PackageEndpoint(engine::World& world, std::string name) : world_(world), name_(std::move(name)) {}
  virtual ~PackageEndpoint() = default;

  void RegisterHandler(NoticeKind kind, NoticeHandler handler, bool requireAuthentication);
  void UnregisterHandler(NoticeKind kind) { handlers_.erase(kind); }
  bool HasHandler(NoticeKind kind) const { return handlers_.count(kind) != 0; }

 protected:
  void Raise(const Notice& notice);
  void ServiceHost();
  void CountLostSegments();
  virtual void OnEvent(const net::UdpEvent& event) = 0;

  engine::World& world_;
  const std::string name_;
  std::shared_ptr<net::UdpHost> host_;
  std::map<size_t, uint32_t> lost_seen_;  // by slot: ENet's last lost count

 private:
  struct Entry {
    NoticeHandler handler;
    bool require_authentication = false;
  };
  std::map<NoticeKind, Entry> handlers_;
  net::UdpEvent event_;  // reused by every service
};

class PackageClient final : public PackageEndpoint {
 public:
  // A connect the server does not answer, and a link it stops answering, end after this long.
  static constexpr uint32_t kDefaultTimeoutMs = 5000;

  explicit PackageClient(engine::World& world) : PackageEndpoint(world, "PackageClient") {}

  void SetTimeoutMs(uint32_t timeoutMs) { timeout_ms_ = timeoutMs; }

  // Connects to `host` on the active transport's port; an earlier link is
  // dropped first. A connect notice, or a disconnect or error notice, follows.
  void Connect(const std::string& host);
  // Ends the link; a connect it cuts short ends in a disconnect notice at
  // the next Update, an established link without one.
  void Disconnect();
  void Shutdown();
  bool IsConnected() const { return connection_ && connected_ && connection_->IsConnected(); }
  // Null without a link being made or held.
  const std::shared_ptr<PackageConnection>& Connection() const { return connection_; }
  // The measured round trip of the link in seconds; 0 without a link.
  double RoundTripSeconds() const;
  void Update();

 private:
  void OnEvent(const net::UdpEvent& event) override;
  void RaiseError(PackageError error);

  std::shared_ptr<PackageConnection> connection_;
  bool connected_ = false;
  std::optional<size_t> slot_;
  std::optional<PackageError> pending_error_;
  std::shared_ptr<PackageConnection> cut_short_;
  uint32_t timeout_ms_ = kDefaultTimeoutMs;  // a connect Disconnect ended: noticed at the next Update
};

class PackageServer final : public PackageEndpoint {
 public:
  explicit PackageServer(engine::World& world) : PackageEndpoint(world, "PackageServer") {}

  // Listens on the active transport's port (0: one the system chooses) for
  // at most `maxConnections` links. False when it cannot.
  bool Start(int32_t maxConnections);
  bool Active() const { return host_ != nullptr; }
  void Shutdown();
  void DisconnectAll();
  uint16_t ListeningPort() const { return host_ ? host_->Port() : 0; }
  // The connected links by id (slot + 1).
  const std::map<int32_t, std::shared_ptr<PackageConnection>>& Connections() const { return connections_; }
  // Null when no link has that id.
  std::shared_ptr<PackageConnection> FindConnection(int32_t id) const;
  void Update();

 private:
  void OnEvent(const net::UdpEvent& event) override;

  std::map<int32_t, std::shared_ptr<PackageConnection>> connections_;
};

// The world's package: its active transport (none until the first user
// installs one), its client and its server.
class Package {
 public:
  static Package& Of(engine::World& world);

  PackageTransport* ActiveTransport() const { return transport_.Get(); }
  void SetActiveTransport(PackageTransport* transport) { transport_ = engine::Weak<PackageTransport>(transport); }
  // The active transport as the reliable-UDP one; null when there is none
  // or it is of another kind.
  ReliableUdpTransport* ReliableUdp() const;
  PackageClient& Client();
  PackageServer& Server();

 private:
  engine::World* world_ = nullptr;
  engine::Weak<PackageTransport> transport_;
  std::unique_ptr<PackageClient> client_;
  std::unique_ptr<PackageServer> server_;
};

// The envelope on the wire: the id (little-endian int16), then the body.
std::vector<uint8_t> EncodeEnvelope(int16_t msgType, std::span<const uint8_t> body);
struct EnvelopeView {
  int16_t msgType = 0;
  std::span<const uint8_t> msgData;
};
// Nullopt when the packet is shorter than an id.
std::optional<EnvelopeView> DecodeEnvelope(std::span<const uint8_t> packet);

}  // namespace mpkg
