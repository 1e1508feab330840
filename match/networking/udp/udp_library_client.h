#pragma once

// UdpLibraryClient is the phone's end of one match connection on ENet
// (FORMAT.md). It owns its ENet host and a polling component on a scene
// object of its world that survives scene changes: every frame's Update
// delivers what arrived, every LateUpdate sends what the frame queued, so
// all callbacks, events and handlers run on the frame loop, never inside
// the call that caused them. A connect succeeds when the server's accept
// arrives and fails with 520 when the link ends first (server full, no
// usable address, or no answer to the settings' MaxConnectAttempts
// attempts). An attempt is one connect request from a new socket, answered
// within kConnectAttemptMs (or the DisconnectTimeout when shorter); an
// unanswered one is followed by the next at once. A
// packet shorter than an id, a body its reader rejects, or a handler that
// throws is logged and dropped (never the body) and the link stays up. A
// packet of an id being kept (KeepUntilHandled) that has no handler yet is
// copied and handed to its handler at the first poll after it is
// registered, before anything newer of that id.
// Ping is the round-trip time (udp_transport.h), -1 without a connection;
// while OnDisconnectedHandler runs the ended link is still held, and Ping
// reads its last round trip.
// The client must outlive its poll: an owner whose callback ends the link
// releases the client on a later frame, never inside the callback.
// Frame-loop only.
//
// Lifecycle: idle -> connecting (Connect) -> connected (accept) -> idle
// (the link ends: OnDisconnectedHandler; Disconnect; ForceDisconnect); a
// connect that ends without a link returns to idle through failure(520).
// Disconnect unsubscribes the client's handlers first, so neither callback
// nor OnDisconnectedHandler follows it; ForceDisconnect keeps them, so a
// connect it cuts short still reports failure(520) on the next poll.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "match/networking/client.h"
#include "match/networking/kept_messages.h"
#include "match/networking/latency_monitor.h"
#include "match/networking/network_writer_wrappers.h"
#include "match/networking/networking_config.h"
#include "match/networking/udp/udp_library_network_connection.h"
#include "match/networking/udp/udp_transport.h"
#include "platform/engine/component.h"
#include "platform/engine/weak.h"

namespace engine {
class World;
}  // namespace engine

namespace udp {

class UdpLibraryClient;

// Polls its client every frame; does nothing once the client is gone.
class GameUdpLibraryClientBehaviour final : public engine::Component {
 public:
  void SetClient(UdpLibraryClient* client) { client_ = client; }
  void Update() override;
  void LateUpdate() override;

 private:
  UdpLibraryClient* client_ = nullptr;
};

class UdpLibraryClient final : public networking::IClient {
 public:
  // What a failed connect reports.
  static constexpr int32_t kConnectFailedCode = 520;
  // Events handled in one poll, so that a flood cannot stall a frame.
  static constexpr int kMaxEventsPerPoll = 4096;
  // How long a connect attempt waits for the server's answer. Why 1 s: a link whose round trip is longer is past the
  // match's general latency tolerance, so an answer later than that would bring an unplayable link.
  static constexpr uint32_t kConnectAttemptMs = 1000;

  // Opens the host on a port the system chooses and adds the polling object
  // to `world`. A host that cannot be opened makes every connect fail.
  // REQUIRES: `world` outlives the client; `monitor` is not null.
  UdpLibraryClient(engine::World& world, const networking::UdpLibraryConfig& config,
                   std::shared_ptr<networking::ILatencyMonitor> monitor);
  ~UdpLibraryClient() override;
  UdpLibraryClient(const UdpLibraryClient&) = delete;
  UdpLibraryClient& operator=(const UdpLibraryClient&) = delete;

  bool Connected() const override;
  int32_t Ping() const override;
  // Packets ENet counted lost since construction.
  int32_t PacketsLost() const override { return static_cast<int32_t>(packets_lost_); }
  core::Event<>& OnDisconnectedHandler() override { return on_disconnected_; }
  // Never raised by this transport.
  core::Event<int32_t>& OnErrorHandler() override { return on_error_; }

  // Connects to `host` (an IP address or a name) and `port`; an earlier link
  // is closed first. Exactly one of the callbacks follows on a later frame.
  void Connect(const std::string& host, int32_t port, std::function<void()> success,
               std::function<void(int32_t)> failure) override;
  // Unsubscribes, closes the link once what is queued has gone out, stops the latency monitor.
  void Disconnect() override;
  // Closes the link at once and stops the latency monitor.
  void ForceDisconnect() override;
  // Disposes the monitor, removes the polling object and closes the host, telling the server of every link still
  // open or closing (a Disconnect just before included), as the destructor does.
  void Dispose() override;

  // Without a connection both drop the message.
  void Send(int16_t type, const networking::IMessageBase& message) override;
  void SendUnreliable(int16_t type, const networking::IMessageBase& message) override;

  using IClient::On;
  void On(int16_t type, networking::ReaderHandler callback) override { handlers_.Register(type, std::move(callback)); }
  void RemoveHandler(int16_t type) override { handlers_.Unregister(type); }
  void KeepUntilHandled(int16_t type) override { kept_.Keep(type); }

  // Samples Ping (cut to 16 bits) every `period` ms.
  void StartLatencyMonitor(int32_t period, std::function<void(std::vector<int16_t>)> onComplete) override;
  void StopLatencyMonitor() override { monitor_->StopMonitoring(); }

  // Delivers what ENet queued (the polling component's Update).
  void Poll();
  // Sends what is queued (the polling component's LateUpdate).
  void Flush();
  // The socket the current link is read from, for a program that waits on
  // many clients at once and polls only those with traffic; -1 without a
  // host. Every connect after the first opens another socket.
  int SocketDescriptor() const { return host_ ? host_->SocketDescriptor() : -1; }

  // Test hooks.
  net::UdpHost* Manager() const { return host_.get(); }
  const std::shared_ptr<UdpLibraryNetworkConnection>& Connection() const { return connection_; }

 private:
  enum class LinkState { kIdle, kConnecting, kAwaitingAccept, kConnected };

  void HandleEvent(net::UdpEvent& event);
  void HandleReceive(net::UdpEvent& event);
  void HandleDisconnect();
  // Opens a new host and sends the next connect request; false when the address gives no link.
  bool StartAttempt();
  // Whether an unanswered attempt, ended by `event`, is followed by another.
  bool RetriesAfter(const net::UdpEvent& event) const;
  void Accept();
  void Dispatch(std::span<const uint8_t> packet);
  void Deliver(int16_t msgType, std::span<const uint8_t> body);
  void Keep(int16_t msgType, std::span<const uint8_t> body);
  void DropKept();
  // Hands the kept bodies of every id that has its handler now to it.
  void HandOverKept();
  void HandOverKept(int16_t msgType);
  void FailConnect();
  void ClosePeerNow();
  void RetireHost();
  void ServiceRetiringHosts();
  void CountLostPackets();

  // Fixed after construction.
  const networking::UdpLibraryConfig config_;
  const std::shared_ptr<networking::ILatencyMonitor> monitor_;
  // Shared with the connection: all sends of the client go through it.
  const std::shared_ptr<networking::UdpLibraryNetworkWriterWrapper> writer_ =
      std::make_shared<networking::UdpLibraryNetworkWriterWrapper>();

  // Frame-loop state.
  HostPtr host_;
  bool host_used_ = false;  // a connect was made on host_
  std::vector<HostPtr> retiring_;
  engine::Weak<GameUdpLibraryClientBehaviour> behaviour_;
  std::optional<size_t> peer_;  // the slot of host_ whose link is being made or held
  LinkState state_ = LinkState::kIdle;
  std::string connect_host_;
  uint16_t connect_port_ = 0;
  int32_t attempts_made_ = 0;
  std::shared_ptr<UdpLibraryNetworkConnection> connection_;
  bool subscribed_ = false;
  bool fail_on_next_poll_ = false;
  bool polling_ = false;
  bool close_host_after_poll_ = false;
  std::function<void()> pending_success_;
  std::function<void(int32_t)> pending_failure_;
  networking::ClientHandlerTable handlers_;
  networking::KeptMessages kept_;
  bool kept_overflow_logged_ = false;
  core::Event<> on_disconnected_;
  core::Event<int32_t> on_error_;
  int32_t last_ping_ = -1;  // the link's latest round trip, kept for a handler of its end
  uint64_t packets_lost_ = 0;
  uint32_t peer_lost_seen_ = 0;
  net::UdpEvent event_;  // reused by every service
  ReceiveBuffer receive_buffer_;
};

}  // namespace udp
