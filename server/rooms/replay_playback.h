#pragma once

// ReplayPlayback feeds a recorded match (a replay's message history, match/
// networking/FORMAT.md) through a replay room to its viewer, on the room's
// loop: Start sends StartMatch; every fixed step sends each entry whose tick
// has come, in file order: a Transmission as a MatchTransmission (sender slot
// = its seat, latency 0) on its channel, a MatchEnd through
// SendReplayMatchEnd, which ends the playback. A recording without an end
// ends after its last entry at 0 : 0 without forfeits, logged. Once ended the
// playback stops its loop and sends nothing more. Main loop only.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "match/networking/replay.h"
#include "match/simulation/netcode/transmission.h"

namespace server::rooms {

class GameplayMatchServer;
class ServerGameLoop;

class ReplayPlayback {
 public:
  // REQUIRES: `room` and `loop` outlive the playback's calls.
  ReplayPlayback(GameplayMatchServer& room, ServerGameLoop& loop, std::string matchId,
                 const networking::InputMessageHistory& history);

  void Start();
  // One fixed step of the loop.
  void Step();
  bool Ended() const { return ended_; }

 private:
  void SendEntry(const networking::InputEntry& entry);
  void End();

  // Fixed after construction.
  GameplayMatchServer& room_;
  ServerGameLoop& loop_;
  const std::string match_id_;
  const std::vector<networking::InputMessageHistory::Entry> entries_;

  // Frame-loop state.
  size_t next_ = 0;
  int32_t tick_ = 0;
  bool ended_ = false;
  netcode::MatchTransmission transmission_;
};

}  // namespace server::rooms
