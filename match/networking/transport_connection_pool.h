#pragma once

// TransportConnectionPool is what the pools of the byte transports share:
// the match server's bot connections, made by its factory with bot ids
// -1, -2, ... A negative id is a bot id everywhere, and a look-up of one
// may make a bot connection that was never created. Frame-loop only.

#include <cstdint>
#include <memory>

#include "match/networking/network_connection_pool.h"

namespace core {
class CoroutineWrapper;
}  // namespace core

namespace networking {

class TransportConnectionPool : public INetworkConnectionPool {
 public:
  // REQUIRES: all three outlive the pool.
  TransportConnectionPool(IServer& server, IBotNetworkConnectionFactory& bots, core::CoroutineWrapper& host)
      : server_(server), bots_(bots), host_(host) {}

  static bool IsBotConnectionId(int32_t id) { return id < 0; }

  // A bot connection with the next bot id.
  std::shared_ptr<INetworkConnection> CreateBotConnection() final { return BotConnection(--last_bot_id_); }

 protected:
  std::shared_ptr<INetworkConnection> BotConnection(int32_t id) { return bots_.Create(id, server_, host_); }

 private:
  IServer& server_;
  IBotNetworkConnectionFactory& bots_;
  core::CoroutineWrapper& host_;
  int32_t last_bot_id_ = 0;
};

}  // namespace networking
