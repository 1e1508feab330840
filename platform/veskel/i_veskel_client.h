#pragma once

// IVeskelClient is the surface of the session library: one connection to a
// backend over which the caller sends requests and one-way messages to named
// routes and receives answers, errors, server pushes and network-state events.
//
// Delivery guarantee: the client never calls back from inside one of these
// calls. Every callback (answers, errors, pushes, network-state events) runs
// from inside Poll(), on the thread that calls Poll(); the engine loop or the
// client's owner calls Poll() once per frame, and Poll() never blocks. The
// entry points OnRequestResponse, OnRequestError, OnNetworkEvent and
// OnUserDefinedPush are where Poll() hands each event over; calling them
// directly delivers at once. Single-threaded: use one client from one thread.
//
// Time-outs are whole seconds. They are measured from the client's clock (see
// VeskelClientOptions) as read when the request is made and when Poll() runs,
// so a time-out fires in the first Poll() at or after its deadline.
//
// Typed variants take messages with `std::string SerializeAsString() const`
// and answers with `bool ParseFromString(const std::string&)` (the Protocol
// Buffers message interface); they ride on the text variants.

#include <concepts>
#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "platform/engine/event.h"
#include "platform/veskel/veskel_types.h"

namespace veskel {

using TextAction = std::function<void(const std::string&)>;
using ErrorAction = std::function<void(const VeskelError&)>;
using PushAction = std::function<void(const std::string&)>;
using NetWorkStateEvent = engine::Event<VeskelNetWorkState, const NetworkError&>;

template <typename M>
concept VeskelEncodable = requires(const M& m) {
  { m.SerializeAsString() } -> std::convertible_to<std::string>;
};
template <typename T>
concept VeskelDecodable = std::default_initializable<T> && requires(T& t, const std::string& s) {
  { t.ParseFromString(s) } -> std::convertible_to<bool>;
};

class IVeskelClient {
 public:
  virtual ~IVeskelClient() = default;

  // A connection figure: the last heartbeat round trip in milliseconds, 0 while none was measured.
  virtual int32_t Quality() const = 0;
  virtual VeskelClientState State() const = 0;
  // Raised from Poll() with each network state and its cause.
  virtual NetWorkStateEvent& NetWorkStateChangedEvent() = 0;

  // Opens the connection; `handshake_opts` travels to the server in the handshake (may be empty).
  // Only from Inited (otherwise ignored): the state reads Connecting at once, the Connecting event
  // follows, then either Connected or FailToConnect (state Inited) with the cause: an address that
  // does not resolve or answer, a TLS or certificate failure, a refusal by the server, or no
  // acknowledgement within the connection time-out.
  virtual void Connect(const std::string& host, int32_t port, const std::string& handshake_opts) = 0;
  // The same with the options sent as a JSON object of strings.
  virtual void Connect(const std::string& host, int32_t port,
                       const std::map<std::string, std::string>& handshake_opts) = 0;

  // Sends `msg` to `route` and calls `action` with the answer, or `error_action` with the server's
  // error or one of the client's (kErrorTimeout, kErrorNotConnected when not Connected, kErrorBadRoute,
  // kErrorTooLarge). Exactly one of them runs, from a later Poll(), unless callbacks are cleared first.
  // A request outlives a lost connection and then ends by its time-out. `timeout_s` <= 0 takes the
  // client's default request time-out. Either callback may be empty.
  virtual void Request(const std::string& route, TextAction action, ErrorAction error_action) = 0;
  virtual void Request(const std::string& route, const std::string& msg, TextAction action,
                       ErrorAction error_action) = 0;
  virtual void Request(const std::string& route, const std::string& msg, int32_t timeout_s, TextAction action,
                       ErrorAction error_action) = 0;

  // Typed answers: one that does not parse fails with kErrorBadAnswer.
  template <VeskelDecodable T>
  void Request(const std::string& route, std::function<void(const T&)> action, ErrorAction error_action) {
    Request(route, std::string(), 0, Parsing<T>(std::move(action), error_action), error_action);
  }
  template <VeskelDecodable T, VeskelEncodable M>
  void Request(const std::string& route, const M& msg, std::function<void(const T&)> action, ErrorAction error_action) {
    Request<T>(route, msg, 0, std::move(action), std::move(error_action));
  }
  template <VeskelDecodable T, VeskelEncodable M>
  void Request(const std::string& route, const M& msg, int32_t timeout_s, std::function<void(const T&)> action,
               ErrorAction error_action) {
    Request(route, std::string(msg.SerializeAsString()), timeout_s, Parsing<T>(std::move(action), error_action),
            error_action);
  }

  // One-way messages: never answered; dropped when not Connected or when the route or size is invalid.
  // `timeout_s` is accepted for callers of the full surface and has nothing to bound.
  virtual void Notify(const std::string& route, const std::string& msg) = 0;
  virtual void Notify(const std::string& route, int32_t timeout_s, const std::string& msg) = 0;
  template <VeskelEncodable M>
  void Notify(const std::string& route, const M& msg) {
    Notify(route, std::string(msg.SerializeAsString()));
  }
  template <VeskelEncodable M>
  void Notify(const std::string& route, int32_t timeout_s, const M& msg) {
    Notify(route, timeout_s, std::string(msg.SerializeAsString()));
  }

  // One handler per route; a second OnRoute replaces the first. Pushes on routes without a handler are dropped.
  virtual void OnRoute(const std::string& route, PushAction action) = 0;
  // Typed pushes: a body that does not parse is dropped.
  template <VeskelDecodable T>
  void OnRoute(const std::string& route, std::function<void(const T&)> action) {
    OnRoute(route, PushAction([action = std::move(action)](const std::string& body) {
              T value;
              if (value.ParseFromString(body) && action) action(value);
            }));
  }
  virtual void OffRoute(const std::string& route) = 0;

  // Closes the connection or abandons a connection attempt: the state reads Inited at once and a later
  // Poll() raises Disconnected (cause kNetLocalDisconnect). Does nothing while Inited.
  virtual void Disconnect() = 0;

  // Delivery entry points (see above). An id with no waiting request is ignored.
  virtual void OnRequestResponse(uint32_t request_id, const std::string& data) = 0;
  virtual void OnRequestError(uint32_t request_id, const VeskelError& error) = 0;
  virtual void OnNetworkEvent(VeskelNetWorkState state, const NetworkError& error) = 0;
  virtual void OnUserDefinedPush(const std::string& route, const std::string& serialized_body) = 0;

  // Clears every callback, closes the connection without an event and releases the network. Final:
  // afterwards every operation does nothing and State() reads Inited.
  virtual void Dispose() = 0;

  // Drops every callback: waiting requests (neither of their callbacks will run), route handlers,
  // network-state listeners and every event not yet delivered. The connection stays as it is.
  virtual void ClearAllCallbacks() = 0;

  // Runs the network work that is ready, checks time-outs and heartbeats, and delivers every pending
  // callback. Never blocks. A call from inside one of its own callbacks does nothing.
  virtual void Poll() = 0;

 private:
  template <typename T>
  static TextAction Parsing(std::function<void(const T&)> action, ErrorAction error_action) {
    return [action = std::move(action), error_action = std::move(error_action)](const std::string& answer) {
      T value;
      if (!value.ParseFromString(answer)) {
        if (error_action) error_action(VeskelError{kErrorBadAnswer, "answer does not parse", std::nullopt});
        return;
      }
      if (action) action(value);
    };
  }
};

// Answers neutral values and never calls back.
class NullVeskelClient final : public IVeskelClient {
 public:
  using IVeskelClient::Notify;
  using IVeskelClient::OnRoute;
  using IVeskelClient::Request;

  int32_t Quality() const override { return 0; }
  VeskelClientState State() const override { return VeskelClientState::Inited; }
  NetWorkStateEvent& NetWorkStateChangedEvent() override { return event_; }
  void Connect(const std::string&, int32_t, const std::string&) override {}
  void Connect(const std::string&, int32_t, const std::map<std::string, std::string>&) override {}
  void Request(const std::string&, TextAction, ErrorAction) override {}
  void Request(const std::string&, const std::string&, TextAction, ErrorAction) override {}
  void Request(const std::string&, const std::string&, int32_t, TextAction, ErrorAction) override {}
  void Notify(const std::string&, const std::string&) override {}
  void Notify(const std::string&, int32_t, const std::string&) override {}
  void OnRoute(const std::string&, PushAction) override {}
  void OffRoute(const std::string&) override {}
  void Disconnect() override {}
  void OnRequestResponse(uint32_t, const std::string&) override {}
  void OnRequestError(uint32_t, const VeskelError&) override {}
  void OnNetworkEvent(VeskelNetWorkState, const NetworkError&) override {}
  void OnUserDefinedPush(const std::string&, const std::string&) override {}
  void Dispose() override {}
  void ClearAllCallbacks() override {}
  void Poll() override {}

 private:
  NetWorkStateEvent event_;
};

}  // namespace veskel
