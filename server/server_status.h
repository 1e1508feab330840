#pragma once

// ServerStatus is the match server's load at one moment: the connections in
// the gameplay server's pool and the rooms the router holds, and of those the
// ones a stop waits for. A ServerStatusReport reads the numbers at the moment it is called; the
// status clients and the status logger call it on the main loop.

#include <cstdint>
#include <functional>

namespace server {

struct ServerStatus {
  int32_t ActiveConnections = 0;
  int32_t MatchesCount = 0;
  // The rooms a stop waits for: a match still running, or ended with a report no backend has taken yet.
  int32_t MatchesToDrain = 0;
};

using ServerStatusReport = std::function<ServerStatus()>;

}  // namespace server
