#pragma once

// NetworkClient is the legacy layer's client: one host of the world's
// transport and one link to a server. Messages and the notices 32
// (connected), 33 (disconnected) and 34 (error, its code in the body's
// first byte) go to one handler per id, delivered from inside Update, which
// a component of the client's world calls every frame (and sends what the
// frame queued after it). A connect that the server never answers ends in a
// notice 34 with kTimeout; one the server refuses, or a link that drops,
// in a notice 33. An id without handler is logged to the world's console
// and dropped. Frame-loop only.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/engine/component.h"
#include "platform/engine/weak.h"
#include "platform/legacy_net/network_simulator.h"
#include "platform/legacy_net/network_transport.h"

namespace engine {
class World;
}  // namespace engine

namespace legacy_net {

using NetworkMessageDelegate = std::function<void(NetworkMessage&)>;

class NetworkClient;

// Drives its client every frame; does nothing once the client is gone.
class NetworkClientBehaviour final : public engine::Component {
 public:
  void SetClient(NetworkClient* client) { client_ = client; }
  void Update() override;
  void LateUpdate() override;

 private:
  NetworkClient* client_ = nullptr;
};

class NetworkClient {
 public:
  // Events handled in one Update, so that a flood cannot stall a frame.
  static constexpr int kMaxEventsPerUpdate = 4096;

  // REQUIRES: `world` outlives the client.
  explicit NetworkClient(engine::World& world);
  ~NetworkClient();
  NetworkClient(const NetworkClient&) = delete;
  NetworkClient& operator=(const NetworkClient&) = delete;

  // Takes the topology for the next connects. False when it is not valid.
  bool Configure(const HostTopology& topology);
  // Connects to `host` and `port`; an earlier link is dropped first.
  void Connect(const std::string& host, int32_t port);
  // The same through a network simulator with these values.
  void ConnectWithSimulator(const std::string& host, int32_t port, int32_t latencyMs, float packetLoss);
  // Closes the link; a connect it cuts short ends in a notice 33 at the
  // next Update, an established link without one.
  void Disconnect();
  // Closes the link and the host; the client may connect again.
  void Shutdown();

  bool isConnected() const;
  // Null until a connect made a link, and after it ended.
  const std::shared_ptr<NetworkConnection>& connection() const { return connection_; }
  // The round trip of the link in ms; 0 without one.
  int32_t GetRTT() const;
  // The transport's id of the client's host; nullopt before the first connect.
  std::optional<int32_t> HostId() const { return host_id_; }
  const NetworkSimulator* Simulator() const { return simulator_.get(); }
  // Test hook: a notice 34 with `code` at the next Update.
  void InjectError(uint8_t code) { pending_error_ = static_cast<NetworkError>(code); }

  void RegisterHandler(int16_t msgType, NetworkMessageDelegate handler) { handlers_[msgType] = std::move(handler); }
  void UnregisterHandler(int16_t msgType) { handlers_.erase(msgType); }

  void Update();
  void Flush();

 private:
  void Open(const std::string& host, int32_t port);
  void Notify(int16_t msgType, NetworkError error);
  void Deliver(int16_t msgType, std::span<const uint8_t> body);
  void OnEvent(const net::UdpEvent& event);

  engine::World& world_;
  engine::Weak<NetworkClientBehaviour> behaviour_;
  HostTopology topology_;
  std::optional<int32_t> host_id_;
  std::shared_ptr<net::UdpHost> host_;
  std::optional<size_t> slot_;
  std::shared_ptr<NetworkConnection> connection_;
  std::unique_ptr<NetworkSimulator> simulator_;
  bool linked_ = false;  // the connect completed
  std::optional<NetworkError> pending_error_;
  bool cut_short_ = false;
  std::map<int16_t, NetworkMessageDelegate> handlers_;
  net::UdpEvent event_;  // reused by every service
};

}  // namespace legacy_net
