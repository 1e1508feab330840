#pragma once

// The connections of the in-process loop-back and their pool. A
// LocalNetworkConnection is the server's view of one LocalClient: Send and
// SendUnreliable alike encode the body at the call and hand it to the
// loop-back's client side on the next frame (there is no unreliable path
// in-process). The pool owns its connections: ids 1, 2, ... in creation
// order, kept until DestroyConnection; its bot connections are null
// connections under id 0. Frame-loop only.

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "match/networking/network_connection_pool.h"

namespace core {
class CoroutineWrapper;
}  // namespace core

namespace networking {

class Loopback;

class LocalNetworkConnection final : public INetworkConnection {
 public:
  // REQUIRES: `loopback` and `host` outlive every frame this connection's
  // sends are pending in (a send pending when the loop-back is gone is dropped).
  LocalNetworkConnection(int32_t connection_id, Loopback& loopback, core::CoroutineWrapper& host);

  int32_t connectionId() const override { return connection_id_; }
  int32_t Latency() const override { return 0; }
  // True: the body was encoded and is delivered on the next frame. False: the
  // body cannot be encoded (logged); nothing is delivered.
  bool Send(int16_t msgType, const IMessageBase& msg) override;
  bool SendUnreliable(int16_t msgType, const IMessageBase& msg) override { return Send(msgType, msg); }
  void Disconnect() override {}
  void Dispose() override {}

 private:
  // Fixed after construction.
  const int32_t connection_id_;
  Loopback& loopback_;
  core::CoroutineWrapper& host_;
};

class LocalNetworkConnectionPool final : public INetworkConnectionPool {
 public:
  LocalNetworkConnectionPool(Loopback& loopback, core::CoroutineWrapper& host) : loopback_(loopback), host_(host) {}

  // Entries whose connection is present (the bot entry counts).
  int32_t ConnectionsCount() const override { return static_cast<int32_t>(table_.size()); }
  // A new null connection, entered under its id 0 (replacing an earlier bot entry).
  std::shared_ptr<INetworkConnection> CreateBotConnection() override;
  // The entry of the id, or a new null connection.
  std::shared_ptr<INetworkConnection> FindConnection(int32_t connectionId) override;
  // The entries in id order, taken at the call.
  std::vector<std::shared_ptr<INetworkConnection>> Connections() override;

  // A new connection with the next id (1, 2, ...), entered under it.
  std::shared_ptr<LocalNetworkConnection> CreateConnection();
  // Removes the entry; an unknown id does nothing.
  void DestroyConnection(int32_t connectionId) { table_.erase(connectionId); }

 private:
  // Fixed after construction.
  Loopback& loopback_;
  core::CoroutineWrapper& host_;

  // Frame-loop state.
  std::map<int32_t, std::shared_ptr<INetworkConnection>> table_;
  int32_t last_id_ = 0;
};

}  // namespace networking
