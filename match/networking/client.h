#pragma once

// IClient is a game client's end of one match connection over some
// transport. Received messages are delivered only from the client's
// per-frame poll, to at most one handler per id (registering an id again
// replaces the earlier one); a malformed body is dropped before its handler
// sees it, and a message of an id without a handler is dropped unless the id
// is being kept (KeepUntilHandled). Connect's callbacks, the events and the
// handlers always run later on the frame loop, never inside the call that
// caused them.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/event.h"
#include "match/networking/message_handlers.h"

namespace networking {

class IClient {
 public:
  virtual ~IClient() = default;

  // True while the link to the server is established.
  virtual bool Connected() const = 0;
  // The current ping in ms as the transport measures it.
  virtual int32_t Ping() const = 0;
  virtual int32_t PacketsLost() const = 0;
  // The established link was lost without being asked (not raised by
  // Disconnect or ForceDisconnect).
  virtual core::Event<>& OnDisconnectedHandler() = 0;
  virtual core::Event<int32_t>& OnErrorHandler() = 0;

  // Starts connecting. Exactly one callback runs: `success` once the link is
  // up, or `failure` with an error code (520 on the UdpLibrary client) when
  // the attempt ends without a link.
  virtual void Connect(const std::string& host, int32_t port, std::function<void()> success,
                       std::function<void(int32_t)> failure) = 0;
  // Closes the link on the client's own initiative; what still arrives is not delivered.
  virtual void Disconnect() = 0;
  // Closes the link at once.
  virtual void ForceDisconnect() = 0;
  // Ends the latency monitor and releases the transport.
  virtual void Dispose() = 0;

  // Sends the body under `type` on the reliable channel; dropped without a link.
  virtual void Send(int16_t type, const IMessageBase& message) = 0;
  // The same on the unreliable channel.
  virtual void SendUnreliable(int16_t type, const IMessageBase& message) = 0;

  // Registers the handler of `type`; it receives the reader at the body.
  virtual void On(int16_t type, ReaderHandler callback) = 0;
  virtual void RemoveHandler(int16_t type) = 0;
  // Keeps the messages of `type` that arrive while it has no handler, in
  // their order, for the next handler registered for it: they reach it on
  // the poll after its registration, before anything newer of that id. Once
  // handed over, or when the link ends or a new connect starts, nothing more
  // is kept, and such a message is again logged as an error and dropped.
  // The UdpLibrary client keeps; the other transports ignore it.
  virtual void KeepUntilHandled(int16_t /*type*/) {}

  // Samples the ping every `period` ms until StopLatencyMonitor, which hands
  // the samples to `onComplete`.
  virtual void StartLatencyMonitor(int32_t period, std::function<void(std::vector<int16_t>)> onComplete) = 0;
  virtual void StopLatencyMonitor() = 0;

  // Registers a handler that receives the body read as a T. (Implementations
  // add `using IClient::On;` so that overriding On keeps this one visible.)
  template <typename T>
  void On(int16_t type, std::function<void(const T&)> callback) {
    On(type, TypedHandler<T>(std::move(callback)));
  }
};

}  // namespace networking
