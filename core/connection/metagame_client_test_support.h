/*
 * Both doubles work synchronously and keep their results in public fields that a test reads or
 * sets directly. A request goes from the short Request overload into the long one, which either
 * answers on the spot or appends to `sent`; the test later picks that entry by index and runs its
 * stored callback. The connection switch does not gate requests, so they are recorded while
 * `connected` is false too. On the handler side, notifications become text lines, while the
 * Disconnected event fires when the test raises it.
 */
#pragma once

// Test doubles of the metagame connection, for tests and benchmarks.
// FakeMetagameClient records every request (route, body, time-out,
// callbacks) and answers only when told, or at once when `answer_at_once` is
// set (a loop-back backend); Connected is a switch and ForceDisconnect turns
// it off and counts. RecordingMetagameClientHandler writes every
// notification it receives as one line ("connected", "failed:<error>",
// "reconnected", "disconnected:<error>", "kicked", "pause:<0|1>").

#include <string>
#include <vector>

#include "core/connection/i_metagame_client.h"

namespace core_testing {

class FakeMetagameClient final : public core::IMetagameClient {
 public:
  struct Sent {
    std::string route;
    core::Json body;
    int32_t timeout = 0;
    core::MetagameSuccess success;
    core::MetagameFailure failure;
  };

  // The fake appends here and removes nothing, so an index keeps naming the same request, and
  // answering it twice runs its callback twice.
  std::vector<Sent> sent;
  bool connected = true;
  // Also rises on a TryDisconnect made while connected, but not on Disconnect.
  int force_disconnects = 0;
  // When set, every request succeeds inside Request with this payload.
  bool answer_at_once = false;
  core::Json at_once_payload = core::Json::object();

  // The callback is copied out before it runs, because it may call Request again and the push_back
  // could then reallocate `sent` under the running function. An index past the end throws
  // std::out_of_range; an empty callback is skipped.
  void Succeed(size_t index, const core::Json& payload = core::Json::object()) {
    if (auto s = sent.at(index).success) s(payload);
  }
  void Fail(size_t index, const std::string& message, const std::string& code,
            const core::Json& data = core::Json::object()) {
    if (auto f = sent.at(index).failure) f(message, code, data);
  }

  std::shared_ptr<core::IMetagameClientHandler> Handler() const override { return nullptr; }
  // The handler is dropped, so a test that needs it back must use another target.
  void SetHandler(std::shared_ptr<core::IMetagameClientHandler>) override {}
  void Request(const std::string& route, const core::Json& parameters, core::MetagameSuccess success,
               core::MetagameFailure failure) override {
    Request(route, parameters, kDefaultTimeout, std::move(success), std::move(failure));
  }
  void Request(const std::string& route, const core::Json& parameters, int32_t timeout, core::MetagameSuccess success,
               core::MetagameFailure failure) override {
    if (answer_at_once) {
      // A request answered here leaves no entry in `sent`, so there is nothing for Succeed or Fail
      // to address afterwards.
      if (success) success(at_once_payload);
      return;
    }
    sent.push_back({route, parameters, timeout, std::move(success), std::move(failure)});
  }
  bool IsConnected() const override { return connected; }
  bool IsDisconnected() const override { return !connected; }
  void Connect() override { connected = true; }
  void Dispose() override {}
  void Reconnect() override { connected = true; }
  void HealthCheck(core::HealthCheckSuccess, core::HealthCheckFailure) override {}
  void Subscribe(const std::string&, core::PushCallback) override {}
  void Unsubscribe(const std::string&) override {}
  void Disconnect() override { connected = false; }
  void ForceDisconnect() override {
    ++force_disconnects;
    connected = false;
  }
  bool TryDisconnect() override {
    if (!connected) return false;
    ForceDisconnect();
    return true;
  }
};

class RecordingMetagameClientHandler final : public core::IMetagameClientHandler {
 public:
  std::vector<std::string> lines;
  // Not owned: compare the address, and dereference it only while that client is alive.
  core::IMetagameClient* last_client = nullptr;

  core::Event<core::IMetagameClient&, const veskel::NetworkError&>& Disconnected() override { return disconnected_; }
  void OnConnected(core::IMetagameClient& client) override { Record(client, "connected"); }
  void OnFailedToConnect(core::IMetagameClient& client, const veskel::NetworkError& error) override {
    Record(client, "failed:" + error.Error);
  }
  void OnReconnected(core::IMetagameClient& client) override { Record(client, "reconnected"); }
  void OnDisconnected(core::IMetagameClient& client, const veskel::NetworkError& error) override {
    Record(client, "disconnected:" + error.Error);
  }
  void OnKicked(core::IMetagameClient& client) override { Record(client, "kicked"); }
  void OnApplicationPause(core::IMetagameClient& client, bool pause) override {
    Record(client, pause ? "pause:1" : "pause:0");
  }
  // Reaches the event's subscribers without adding a line or changing `last_client`.
  void RaiseDisconnected(core::IMetagameClient& client, const veskel::NetworkError& error) {
    disconnected_.Raise(client, error);
  }

 private:
  void Record(core::IMetagameClient& client, std::string line) {
    last_client = &client;
    lines.push_back(std::move(line));
  }
  core::Event<core::IMetagameClient&, const veskel::NetworkError&> disconnected_;
};

}  // namespace core_testing
