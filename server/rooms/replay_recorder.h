#pragma once

// ReplayRecorder records one match room's relayed transmissions and stores a
// replay file at each of its ends. Every entry is one history entry (tick,
// an InputMessage of one entry) and one input (tick, type) of the replay
// file (match/networking/FORMAT.md): a Transmission (the sender's seat, the
// reliable flag, the folded data) per relayed request, and a MatchEnd (the
// scores and forfeit flags by team) added to the file of each processed end,
// which the room stores under the match id of that end's report, so that
// every report's replay address names a stored file. The tick is the number
// of fixed steps of the room's loop since the match started.
//
// Each transmission costs one small index entry and its bytes appended to
// one buffer, so recording allocates nothing per message once warm; the
// file's records are built at an end only. A recording is bounded; past its
// bound the recorder drops what it holds,
// logs one warning and stores no file for that match rather than a wrong
// one. A store that fails is logged and leaves the room as it was. Main loop
// only.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "match/networking/replay.h"
#include "match/networking/replay_format.h"

namespace server::rooms {

class GameplayMatchServer;
struct MatchEndReport;

class ReplayRecorder {
 public:
  // The replay file's bounds (replay_format.h says why): they keep a flooding room's memory and its replay file
  // small, and every stored file within what a reader takes.
  static constexpr size_t kMaxEntries = networking::replay_format::kMaxRecordedEntries;
  static constexpr size_t kMaxDataBytes = networking::replay_format::kMaxRecordedDataBytes;

  // REQUIRES: `room` outlives the recorder. `matchId` names the match in the log.
  ReplayRecorder(GameplayMatchServer& room, std::string matchId) : room_(room), match_id_(std::move(matchId)) {}

  // One fixed step of the room's loop.
  void Tick() { ++tick_; }
  // One relayed request of the seat `seat` (0 first, 1 second).
  void RecordTransmission(uint8_t seat, bool reliable, std::span<const uint8_t> data);
  // Stores the recording with this end's entry last, under the report's match id.
  void RecordEnd(const MatchEndReport& report);

  int32_t CurrentTick() const { return tick_; }
  size_t EntryCount() const { return entries_.size(); }
  // Past the bound: nothing is held and no file is stored.
  bool Stopped() const { return stopped_; }

 private:
  struct Entry {
    int32_t tick;
    uint32_t offset;  // into data_
    uint32_t size;
    uint8_t seat;
    bool reliable;
  };

  void Stop(const char* reason);

  // Fixed after construction.
  GameplayMatchServer& room_;
  const std::string match_id_;

  // Frame-loop state.
  int32_t tick_ = 0;
  bool stopped_ = false;
  std::vector<Entry> entries_;
  std::vector<uint8_t> data_;  // every entry's bytes, one after the other
};

}  // namespace server::rooms
