#pragma once

// MatchmakerClient is the HTTP room registration that the composition root
// can use instead of the room scheduler: one PUT of the room's description
// to the matchmaker. The outcome arrives later, from the HTTP client's poll
// on the main loop: success, or failure with the response status (0 when no
// response arrived). Main loop only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/net/http_client.h"

namespace server {

class MatchmakerClient {
 public:
  // Why 30 s: registration happens once at start-up; a matchmaker that does not answer by then is down.
  static constexpr int32_t kRegisterTimeoutS = 30;

  // REQUIRES: http != nullptr.
  MatchmakerClient(std::string matchmakerUrl, std::shared_ptr<net::IHttpClient> http);

  // PUT "<matchmakerUrl>/games/<gameId>/rooms/default/room/registerRoom" (the game id percent-encoded) with
  // {"id": "dev-room", "gameId", "roomType": "default", "metadata": {"region", "host": "<host>:<port>",
  // "veskel_server_id": "", "max_matches": <number>}}. `success` runs on status 200, `failure` otherwise.
  void RegisterIntoMatchmaker(const std::string& gameId, const std::string& region, int32_t maxMatches,
                              const std::string& host, int32_t port, std::function<void()> success,
                              std::function<void(int32_t status)> failure);

 private:
  // Fixed after construction.
  const std::string matchmaker_url_;
  const std::shared_ptr<net::IHttpClient> http_;
};

}  // namespace server
