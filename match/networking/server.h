#pragma once

// IServer is the transport server of one match-server process, or the
// in-process server: it listens, tracks connections in its pool and delivers
// received messages to its handlers, one per id. Everything it reports it
// reports from inside Update (the owner calls it on every main-loop update),
// never from another thread and never inside the other calls.

#include <chrono>
#include <cstdint>
#include <functional>
#include <span>
#include <thread>

#include "match/networking/message_handlers.h"
#include "match/networking/network_connection_pool.h"
#include "match/networking/networking_config.h"

namespace networking {

using OnConnectedDelegate = std::function<void(INetworkConnection& conn)>;
using OnConnectErrorDelegate = std::function<void(int32_t connectionId, uint8_t error)>;
using OnDisconnectedDelegate = std::function<void(INetworkConnection& conn)>;
using OnDisconnectErrorDelegate = std::function<void(INetworkConnection& conn, uint8_t error)>;
using OnDataErrorDelegate = std::function<void(INetworkConnection& conn, uint8_t error)>;

// What a started room lends a transport that forwards its state-sync requests itself (IServer::PairForRelay).
class IRelayForwarder {
 public:
  virtual ~IRelayForwarder() = default;
  // A well-formed request of the connection that writes `sender` is about to be sent on: true takes it (the room
  // records it here), false leaves it to the handlers (the room is not relaying now). `folded` views the request.
  virtual bool Forwarding(uint8_t sender, bool reliable, std::span<const uint8_t> folded) = 0;
};

// A room's two connections and the sender slot each one's relayed messages carry.
struct RelayPair {
  int32_t connectionIds[2] = {0, 0};
  uint8_t senders[2] = {0, 1};
};

class IServer {
 public:
  virtual ~IServer() = default;

  virtual const OnConnectedDelegate& OnConnectedHandler() const = 0;
  virtual void SetOnConnectedHandler(OnConnectedDelegate handler) = 0;
  virtual const OnConnectErrorDelegate& OnConnectErrorHandler() const = 0;
  virtual void SetOnConnectErrorHandler(OnConnectErrorDelegate handler) = 0;
  virtual const OnDisconnectedDelegate& OnDisconnectedHandler() const = 0;
  virtual void SetOnDisconnectedHandler(OnDisconnectedDelegate handler) = 0;
  virtual const OnDisconnectErrorDelegate& OnDisconnectErrorHandler() const = 0;
  virtual void SetOnDisconnectErrorHandler(OnDisconnectErrorDelegate handler) = 0;
  // Called for a packet that could not be received.
  virtual const OnDataErrorDelegate& OnDataErrorHandler() const = 0;
  virtual void SetOnDataErrorHandler(OnDataErrorDelegate handler) = 0;

  virtual INetworkConnectionPool& ConnectionPool() = 0;
  virtual const ServerHandlerTable& handlers() const = 0;

  virtual void Initialize() = 0;
  // Takes the transport settings. False when the transport refuses them.
  virtual bool Configure(const NetworkingConfig& config) = 0;
  // True: listening on `port`. False: the port cannot be opened.
  virtual bool Listen(int32_t port) = 0;
  virtual void Stop() = 0;
  // Delivers what has arrived since the last call.
  virtual void Update() = 0;
  // Waits until `until` or until traffic is there for Update, whichever comes first; true when traffic is there. A
  // transport without a socket of its own to wait on sleeps until `until`.
  virtual bool WaitForTraffic(std::chrono::steady_clock::time_point until) {
    std::this_thread::sleep_until(until);
    return false;
  }
  virtual void DisconnectAllConnections() = 0;
  // Sends `message` to each of `connectionIds` as its pool connection would (reliable, or unreliable); an id
  // without a connection drops it. A transport may send without a connection per id.
  virtual void Send(int16_t msgType, const IMessageBase& message, std::span<const int32_t> connectionIds) {
    for (int32_t id : connectionIds) ConnectionPool().FindConnection(id)->Send(msgType, message);
  }
  virtual void SendUnreliable(int16_t msgType, const IMessageBase& message, std::span<const int32_t> connectionIds) {
    for (int32_t id : connectionIds) ConnectionPool().FindConnection(id)->SendUnreliable(msgType, message);
  }
  virtual void UnregisterHandler(int16_t msgType) = 0;
  // One handler per id; registering an id again replaces its handler.
  virtual void RegisterHandler(int16_t msgType, GameNetworkMessageDelegate handler) = 0;

  // A transport that can forwards each plain state-sync request of one connection of `pair` to the other itself,
  // past the handlers, once `forwarder` takes it; anything else takes the handlers. False: the transport does not
  // (or not for these connections). Pairing a connection again replaces its pair; a disconnect unpairs both.
  // REQUIRES: `forwarder` outlives the pair.
  virtual bool PairForRelay(const RelayPair& /*pair*/, IRelayForwarder& /*forwarder*/) { return false; }
  // Ends the pair of `connectionId`, both sides, when it is `forwarder`'s; nothing otherwise.
  virtual void UnpairForRelay(int32_t /*connectionId*/, const IRelayForwarder& /*forwarder*/) {}
  // Requests forwarded past the handlers so far; the count never goes down.
  virtual uint64_t ForwardedCount() const { return 0; }
};

}  // namespace networking
