#pragma once

// SimpleServer is the legacy layer's server: one listening host of the
// world's transport, its connection list (a slot per link ever made, empty
// once that link ended, so it can hold more entries than live links) and
// one handler per message id. Update delivers every notice through the
// virtual On* calls and every message to its handler; a subclass overrides
// what it needs. A peer beyond the topology's connections is refused
// (OnConnectError with kNoResources), a packet that is not whole messages
// is dropped (OnDataError with kBadMessage), a link that times out ends
// with OnDisconnectError (kTimeout) and then OnDisconnected. An id without
// handler is logged to the world's console. Frame-loop only.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "platform/legacy_net/network_transport.h"

namespace engine {
class World;
}  // namespace engine

namespace legacy_net {

class SimpleServer {
 public:
  using MessageHandler = std::function<void(NetworkMessage&)>;
  // Events handled in one Update, so that a flood cannot stall a frame.
  static constexpr int kMaxEventsPerUpdate = 8192;

  // REQUIRES: `world` outlives the server.
  explicit SimpleServer(engine::World& world) : world_(world) {}
  virtual ~SimpleServer();
  SimpleServer(const SimpleServer&) = delete;
  SimpleServer& operator=(const SimpleServer&) = delete;

  void Initialize() { initialized_ = true; }
  bool Initialized() const { return initialized_; }
  // Takes the topology for the next Listen. False when it is not valid.
  bool Configure(const HostTopology& topology);
  // Listens on `port` (0: one the system chooses). False: already
  // listening, or the port cannot be opened.
  bool Listen(int32_t port);
  uint16_t ListeningPort() const { return host_ ? host_->Port() : 0; }
  // Closes every link and the host; no notice follows.
  void Stop();
  void Update();
  void DisconnectAllConnections();

  void RegisterHandler(int16_t msgType, MessageHandler handler) { handlers_[msgType] = std::move(handler); }
  void UnregisterHandler(int16_t msgType) { handlers_.erase(msgType); }

  // By slot; an empty entry is a link that ended.
  const std::vector<std::shared_ptr<NetworkConnection>>& connections() const { return connections_; }
  // The live link with that id, or null.
  std::shared_ptr<NetworkConnection> FindConnection(int32_t connectionId) const;

 protected:
  using ConnectionPtr = std::shared_ptr<NetworkConnection>;
  virtual void OnConnected(const ConnectionPtr& /*conn*/) {}
  virtual void OnDisconnected(const ConnectionPtr& /*conn*/) {}
  virtual void OnConnectError(int32_t /*connectionId*/, uint8_t /*error*/) {}
  virtual void OnDisconnectError(const ConnectionPtr& /*conn*/, uint8_t /*error*/) {}
  virtual void OnDataError(const ConnectionPtr& /*conn*/, uint8_t /*error*/) {}

 private:
  void OnEvent(const net::UdpEvent& event);
  void Accept(size_t slot);

  engine::World& world_;
  bool initialized_ = false;
  HostTopology topology_;
  int32_t host_id_ = -1;
  std::shared_ptr<net::UdpHost> host_;
  std::vector<std::shared_ptr<NetworkConnection>> connections_;
  std::vector<bool> refused_;  // by slot: a peer being turned away
  std::map<int16_t, MessageHandler> handlers_;
  net::UdpEvent event_;  // reused by every service
};

}  // namespace legacy_net
