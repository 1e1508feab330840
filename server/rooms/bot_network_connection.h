#pragma once

// BotNetworkConnection is the connection of a bot seat: no peer behind it,
// it lives inside the match server. It answers PrepareMatch with an empty
// ReadyForMatch delivered to the transport's ReadyForMatch handler after the
// announced StartDelay, and on EndMatch or CancelMatch it raises the
// transport's disconnected slot with itself on the next frame (once per such
// message). Everything else it is sent is ignored; Send always answers true.
// It holds nothing but its id and two references, so two objects with the
// same id behave identically, and its scheduled actions hold no pointer to
// it. BotNetworkConnectionFactory makes them for a transport's pool.
// Main loop only.

#include <cstdint>
#include <memory>

#include "match/networking/network_connection.h"
#include "match/networking/network_connection_pool.h"
#include "match/networking/server.h"

namespace core {
class CoroutineWrapper;
}  // namespace core

namespace server::rooms {

class BotNetworkConnection final : public networking::INetworkConnection {
 public:
  // REQUIRES: `server` and `coroutineWrapper` outlive every action the bot schedules.
  BotNetworkConnection(int32_t connectionId, networking::IServer& server, core::CoroutineWrapper& coroutineWrapper)
      : coroutine_wrapper_(coroutineWrapper), server_(server), connection_id_(connectionId) {}

  int32_t connectionId() const override { return connection_id_; }
  int32_t Latency() const override { return 0; }
  bool Send(int16_t msgType, const networking::IMessageBase& message) override;
  bool SendUnreliable(int16_t msgType, const networking::IMessageBase& message) override {
    return Send(msgType, message);
  }
  void Disconnect() override {}
  void Dispose() override {}

 private:
  core::CoroutineWrapper& coroutine_wrapper_;
  networking::IServer& server_;
  int32_t connection_id_;
};

class BotNetworkConnectionFactory final : public networking::IBotNetworkConnectionFactory {
 public:
  std::shared_ptr<networking::INetworkConnection> Create(int32_t connectionId, networking::IServer& server,
                                                         core::CoroutineWrapper& coroutineWrapper) override {
    return std::make_shared<BotNetworkConnection>(connectionId, server, coroutineWrapper);
  }
};

}  // namespace server::rooms
