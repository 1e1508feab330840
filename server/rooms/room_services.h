#pragma once

// The services a match room uses and does not own: the router it sends
// through, the simulation its creator sets, the end-of-match handler that
// builds answers and replay addresses, and the metrics it counts. The room
// calls them on the main loop only; each is a narrow seam so that the router,
// the game loop and the reports can be built and faked apart.

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>

#include "gameplay_data/player_profiles.h"
#include "match/networking/gameplay_server.h"
#include "match/networking/message_base.h"
#include "match/networking/ordered_map.h"
#include "match/networking/replay.h"
#include "server/protocol/match_ended_reply.h"

namespace server::rooms {

using Scores = networking::OrderedMap<gameplay_data::Team, int32_t>;

// Sends for the room. Every body is encoded when it is sent, so the room may
// reuse or drop the message at once.
class IGameplayMatchRouter {
 public:
  virtual ~IGameplayMatchRouter() = default;
  virtual void SendMessage(int16_t msgType, const networking::IMessageBase& message,
                           std::span<const int32_t> connectionIds) = 0;
  virtual void SendMessageUnreliable(int16_t msgType, const networking::IMessageBase& message,
                                     std::span<const int32_t> connectionIds) = 0;
  virtual networking::IGameplayServer& Server() = 0;
};

// The match's simulation and loop as the room drives it.
class IRoomSimulation {
 public:
  virtual ~IRoomSimulation() = default;
  virtual void Start() = 0;
  virtual void Destroy() = 0;
};

class IMatchServerEndMatchHandler {
 public:
  virtual ~IMatchServerEndMatchHandler() = default;
  virtual std::string BuildReplayUrl(const std::string& matchId) = 0;
  // The message sent to the players as EndMatch for this answer.
  virtual std::shared_ptr<const networking::IMessageBase> Parse(const protocol::MatchEndedReply& answer,
                                                                const Scores& scores) = 0;
  virtual void UploadReplay(const std::string& matchId, const networking::Replay& replay) = 0;
};

class IRoomMetrics {
 public:
  virtual ~IRoomMetrics() = default;
  virtual void Count(const std::string& name, const std::map<std::string, std::string>& tags) = 0;
  // `times` counts at once.
  virtual void CountMany(const std::string& name, const std::map<std::string, std::string>& tags, uint64_t times) {
    for (uint64_t i = 0; i < times; ++i) Count(name, tags);
  }
};

}  // namespace server::rooms
