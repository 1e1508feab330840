#pragma once

// INetworkConnectionPool is the connections of one server. Look-ups never
// answer null: an unknown id gives a NullNetworkConnection. Connections()
// is a snapshot taken at the call. Frame-loop only. Beside it:
// NullNetworkConnectionPool and IBotNetworkConnectionFactory, through which
// the match server supplies connections for its in-process bots.

#include <cstdint>
#include <memory>
#include <vector>

#include "match/networking/network_connection.h"

namespace core {
class CoroutineWrapper;
}  // namespace core

namespace networking {

class IServer;

class INetworkConnectionPool {
 public:
  virtual ~INetworkConnectionPool() = default;

  virtual int32_t ConnectionsCount() const = 0;
  // A connection for an in-process bot, with the next bot id.
  virtual std::shared_ptr<INetworkConnection> CreateBotConnection() = 0;
  // Never null; an unknown id gives a connection that sends nothing.
  virtual std::shared_ptr<INetworkConnection> FindConnection(int32_t connectionId) = 0;
  // FindConnection(connectionId)->Latency(); a pool may answer it without making a connection.
  virtual int32_t Latency(int32_t connectionId) { return FindConnection(connectionId)->Latency(); }
  virtual std::vector<std::shared_ptr<INetworkConnection>> Connections() = 0;
};

class NullNetworkConnectionPool final : public INetworkConnectionPool {
 public:
  int32_t ConnectionsCount() const override { return 0; }
  std::shared_ptr<INetworkConnection> CreateBotConnection() override {
    return std::make_shared<NullNetworkConnection>();
  }
  std::shared_ptr<INetworkConnection> FindConnection(int32_t) override {
    return std::make_shared<NullNetworkConnection>();
  }
  std::vector<std::shared_ptr<INetworkConnection>> Connections() override { return {}; }
};

class IBotNetworkConnectionFactory {
 public:
  virtual ~IBotNetworkConnectionFactory() = default;
  // A connection that delivers what `server` sends to it to an in-process bot.
  virtual std::shared_ptr<INetworkConnection> Create(int32_t connectionId, IServer& server,
                                                     core::CoroutineWrapper& coroutineWrapper) = 0;
};

}  // namespace networking
