/*
 * Sent requests pile up in a vector, and a test picks one by its position to answer or fail it.
 * The shorter Request overloads all end in the one with a timeout, filling in an empty message and
 * 0, so there is a single place that records. Delivering does not use a request up: the same one
 * can be answered again until its callbacks are cleared. Pushes and network states arrive alike
 * through the scripting methods and the interface's own entry points.
 */
#pragma once

// A session-library client for tests, scripted by hand: it records every
// connect, request, route handler and disconnect, and delivers answers,
// errors, pushes and network states only when the test says so. State() is
// whatever the test set (Connect moves Inited to Connecting, Disconnect
// moves to Inited, as the real library does). ClearAllCallbacks and Dispose
// drop everything recorded, so a later delivery reaches nobody.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/veskel/i_veskel_client.h"

namespace core_testing {

class ScriptedVeskelClient final : public veskel::IVeskelClient {
 public:
  using IVeskelClient::Notify;
  using IVeskelClient::OnRoute;
  using IVeskelClient::Request;

  struct SentRequest {
    std::string route;
    std::string msg;
    int32_t timeout = 0;
    veskel::TextAction action;
    veskel::ErrorAction error_action;
  };

  // Observations.
  std::vector<SentRequest> requests;
  int connects = 0;
  int disconnects = 0;
  int clears = 0;
  bool disposed = false;
  std::map<std::string, veskel::PushAction> routes;
  std::vector<std::string> routes_removed;
  veskel::VeskelClientState state = veskel::VeskelClientState::Inited;
  // "disconnect", "clear" and "dispose" in call order; shared so that it outlives the client.
  std::shared_ptr<std::vector<std::string>> journal = std::make_shared<std::vector<std::string>>();

  // Script.
  void Answer(size_t request, const std::string& text) {
    // The callback is copied before it runs, since it may send another request, which can move the
    // vector's elements, or clear the stored callbacks. at() throws for a request that was never
    // sent.
    if (auto action = requests.at(request).action) action(text);
  }
  void Fail(size_t request, const veskel::VeskelError& error) {
    if (auto error_action = requests.at(request).error_action) error_action(error);
  }
  void Raise(veskel::VeskelNetWorkState network_state, veskel::NetworkError error = {}) {
    event_.Raise(network_state, error);
  }
  void Push(const std::string& route, const std::string& body) {
    // A push for a route without a handler, or with an empty one, is dropped silently.
    if (auto it = routes.find(route); it != routes.end() && it->second) it->second(body);
  }
  size_t Listeners() const { return event_.Count(); }

  int32_t Quality() const override { return 0; }
  veskel::VeskelClientState State() const override { return state; }
  veskel::NetWorkStateEvent& NetWorkStateChangedEvent() override { return event_; }
  void Connect(const std::string& host, int32_t port, const std::string& handshake_opts) override {
    ++connects;
    last_host = host;
    last_port = port;
    last_handshake = handshake_opts;
    // Just the state Inited moves on; a call in another state is still counted and recorded.
    // Reaching a connected state is left to the test, which sets state itself.
    if (state == veskel::VeskelClientState::Inited) state = veskel::VeskelClientState::Connecting;
  }
  void Connect(const std::string& host, int32_t port, const std::map<std::string, std::string>&) override {
    // The map is not kept: after this overload last_handshake holds an empty string.
    Connect(host, port, std::string());
  }
  void Request(const std::string& route, veskel::TextAction action, veskel::ErrorAction error_action) override {
    Request(route, std::string(), 0, std::move(action), std::move(error_action));
  }
  void Request(const std::string& route, const std::string& msg, veskel::TextAction action,
               veskel::ErrorAction error_action) override {
    Request(route, msg, 0, std::move(action), std::move(error_action));
  }
  void Request(const std::string& route, const std::string& msg, int32_t timeout, veskel::TextAction action,
               veskel::ErrorAction error_action) override {
    requests.push_back({route, msg, timeout, std::move(action), std::move(error_action)});
  }
  // Notifications leave no trace here, so a test cannot observe them through this client.
  void Notify(const std::string&, const std::string&) override {}
  void Notify(const std::string&, int32_t, const std::string&) override {}
  void OnRoute(const std::string& route, veskel::PushAction action) override { routes[route] = std::move(action); }
  void OffRoute(const std::string& route) override {
    routes.erase(route);
    // Noted even when the route had no handler, and kept when the handlers are cleared.
    routes_removed.push_back(route);
  }
  void Disconnect() override {
    journal->push_back("disconnect");
    ++disconnects;
    // Callbacks, routes and listeners survive a disconnect, so a late answer still gets through
    // unless the code under test clears them.
    state = veskel::VeskelClientState::Inited;
  }
  void OnRequestResponse(uint32_t, const std::string&) override {}
  void OnRequestError(uint32_t, const veskel::VeskelError&) override {}
  void OnNetworkEvent(veskel::VeskelNetWorkState network_state, const veskel::NetworkError& error) override {
    Raise(network_state, error);
  }
  void OnUserDefinedPush(const std::string& route, const std::string& body) override { Push(route, body); }
  void Dispose() override {
    journal->push_back("dispose");
    disposed = true;
    // Calls the private helper and not ClearAllCallbacks, so disposing adds neither "clear" to the
    // journal nor one to clears.
    Clear();
    state = veskel::VeskelClientState::Inited;
  }
  void ClearAllCallbacks() override {
    journal->push_back("clear");
    ++clears;
    Clear();
  }
  void Poll() override {}

  std::string last_host;
  int32_t last_port = 0;
  // Empty until the first Connect, which sets "never connected" apart from "connected with an
  // empty handshake".
  std::optional<std::string> last_handshake;

 private:
  void Clear() {
    for (SentRequest& r : requests) {
      // The records stay and lose just their callbacks, so positions, routes and messages can
      // still be checked after a clear.
      r.action = nullptr;
      r.error_action = nullptr;
    }
    routes.clear();
    event_.Clear();
  }

  veskel::NetWorkStateEvent event_;
};

}  // namespace core_testing
