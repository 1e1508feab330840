#pragma once

// LocalClient is the IClient of a match that runs inside the client, over a
// Loopback. Connect takes a new connection of the loop-back's pool (ids 1,
// 2, ...), sets Connected at once and calls success on the next frame; the
// failure callback and both events are never used. A send encodes the body
// at the call and the server's handler reads it on the next frame; a server
// message reaches this client's handlers two frames after the local gameplay
// server sent it. Ping and PacketsLost are 0; the latency monitor calls do
// nothing. Frame-loop only.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "match/networking/client.h"
#include "match/networking/loopback.h"

namespace core {
class CoroutineWrapper;
}  // namespace core

namespace networking {

class LocalClient final : public IClient {
 public:
  // REQUIRES: `loopback` and `host` outlive the client.
  LocalClient(Loopback& loopback, core::CoroutineWrapper& host) : loopback_(loopback), host_(host) {}

  bool Connected() const override { return connected_; }
  int32_t Ping() const override { return 0; }
  int32_t PacketsLost() const override { return 0; }
  core::Event<>& OnDisconnectedHandler() override { return on_disconnected_; }
  core::Event<int32_t>& OnErrorHandler() override { return on_error_; }

  // Ignores host, port and failure.
  void Connect(const std::string& host, int32_t port, std::function<void()> success,
               std::function<void(int32_t)> failure) override;
  // Both remove the connection's handlers from the loop-back and clear
  // Connected; the connection stays in the pool. Nothing before Connect.
  void Disconnect() override;
  void ForceDisconnect() override { Disconnect(); }
  void Dispose() override {}

  // Both deliver on the next frame, in send order; dropped before Connect.
  void Send(int16_t type, const IMessageBase& message) override;
  void SendUnreliable(int16_t type, const IMessageBase& message) override { Send(type, message); }

  using IClient::On;
  // Handlers are the client's own: registered before Connect or kept over a
  // Disconnect, they are installed on every new connection.
  void On(int16_t type, ReaderHandler callback) override;
  void RemoveHandler(int16_t type) override;

  void StartLatencyMonitor(int32_t, std::function<void(std::vector<int16_t>)>) override {}
  void StopLatencyMonitor() override {}

  // Test hook: the current connection, null before Connect.
  const std::shared_ptr<INetworkConnection>& Connection() const { return connection_; }

 private:
  void Install(int16_t type, ReaderHandler callback);

  // Fixed after construction.
  Loopback& loopback_;
  core::CoroutineWrapper& host_;
  // Expires with the client: its deferred calls check it before they run.
  const std::shared_ptr<const int> life_ = std::make_shared<const int>(0);

  // Frame-loop state.
  std::shared_ptr<INetworkConnection> connection_;
  std::map<int16_t, ReaderHandler> handlers_;
  bool connected_ = false;
  core::Event<> on_disconnected_;
  core::Event<int32_t> on_error_;
};

}  // namespace networking
