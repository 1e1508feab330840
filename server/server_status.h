#pragma once

// ServerStatus is the match server's load at one moment: the connections in
// the gameplay server's pool and the rooms the router holds. A
// ServerStatusReport reads both numbers at the moment it is called; the
// status clients and the status logger call it on the main loop.

#include <cstdint>
#include <functional>

namespace server {

struct ServerStatus {
  int32_t ActiveConnections = 0;
  int32_t MatchesCount = 0;
};

using ServerStatusReport = std::function<ServerStatus()>;

}  // namespace server
