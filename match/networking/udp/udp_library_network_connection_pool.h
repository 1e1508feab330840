#pragma once

// UdpLibraryNetworkConnectionPool is the connections of one UdpLibraryServer:
// its accepted ENet peers, looked up afresh at every call (the library's
// peers are the source of truth), and the match server's bot connections.
// Bot ids count down from -1; every negative id is a bot id, and a lookup of
// one gives a new bot connection even when none was created. An id no
// accepted peer holds gives a null connection. Frame-loop only.

#include <cstdint>
#include <memory>
#include <vector>

#include "match/networking/transport_connection_pool.h"

namespace core {
class CoroutineWrapper;
}  // namespace core

namespace udp {

class UdpLibraryServer;

class UdpLibraryNetworkConnectionPool final : public networking::TransportConnectionPool {
 public:
  // REQUIRES: all three outlive the pool.
  UdpLibraryNetworkConnectionPool(UdpLibraryServer& server, networking::IBotNetworkConnectionFactory& bots,
                                  core::CoroutineWrapper& host);

  // The accepted peers that are connected.
  int32_t ConnectionsCount() const override;
  // Negative: a new bot connection with that id; an accepted peer's id: a
  // new view of it; anything else: a new null connection.
  std::shared_ptr<networking::INetworkConnection> FindConnection(int32_t connectionId) override;
  // The same figure, read off the peer: the relay asks it for every packet.
  int32_t Latency(int32_t connectionId) override;
  // A new view of every accepted, connected peer, in id order.
  std::vector<std::shared_ptr<networking::INetworkConnection>> Connections() override;

 private:
  UdpLibraryServer& server_;
};

}  // namespace udp
