#pragma once

// LegacyNetNetworkConnectionPool is the connections of one LegacyNetServer,
// looked up afresh at every call, and the match server's bot connections
// (ids -1, -2, ...). A link of the server with the id comes first; then a
// negative id gives a new bot connection even when none was created; any
// other id a null connection. Connections() lists every entry of the
// server's connection list, an ended link as a wrapper without a
// connection, so it can hold more entries than ConnectionsCount. Frame-loop
// only.

#include <cstdint>
#include <memory>
#include <vector>

#include "match/networking/transport_connection_pool.h"

namespace core {
class CoroutineWrapper;
}  // namespace core

namespace legacy {

class LegacyNetServer;

class LegacyNetNetworkConnectionPool final : public networking::TransportConnectionPool {
 public:
  // REQUIRES: all three outlive the pool.
  LegacyNetNetworkConnectionPool(LegacyNetServer& server, networking::IBotNetworkConnectionFactory& bots,
                                 core::CoroutineWrapper& host);

  int32_t ConnectionsCount() const override;
  std::shared_ptr<networking::INetworkConnection> FindConnection(int32_t connectionId) override;
  std::vector<std::shared_ptr<networking::INetworkConnection>> Connections() override;

 private:
  LegacyNetServer& server_;
};

}  // namespace legacy
