/*
 * Replays a recorded match by walking its entries with one cursor, next_, and one clock, tick_.
 * Start opens the match for the viewer, then each Step hands the due entries to SendEntry. End
 * sets ended_ and stops the loop, after which Step does nothing.
 */
#include "server/rooms/replay_playback.h"

#include "core/logging/logger.h"
#include "match/networking/gameplay_msg.h"
#include "match/networking/match_ended_message.h"
#include "match/simulation/netcode/netcode_bridge.h"
#include "server/rooms/gameplay_match_server.h"
#include "server/rooms/server_game_loop.h"

namespace server::rooms {

using gameplay_data::Team;
using networking::GameplayMsg;
using networking::InputMessageType;

ReplayPlayback::ReplayPlayback(GameplayMatchServer& room, ServerGameLoop& loop, std::string matchId,
                               const networking::InputMessageHistory& history)
    : room_(room), loop_(loop), match_id_(std::move(matchId)), entries_(history.Messages()) {}

void ReplayPlayback::Start() { room_.SendStartGame(); }

void ReplayPlayback::Step() {
  if (ended_) return;
  // Ticks count the recorded loop's steps from its start: the entries of tick 0 go on the first step.
  for (; next_ < entries_.size() && entries_[next_].globalClockTick <= tick_; ++next_) {
    for (const networking::InputEntry& entry : entries_[next_].inputMessage.Inputs) {
      SendEntry(entry);
      // An end leaves here with next_ still on its entry, so the check below cannot send a second
      // end when that entry was the last one.
      if (ended_) return;
    }
  }
  ++tick_;
  // An empty recording ends on the first step; one with entries at ticks 0 and 1 ends on the
  // second.
  if (next_ == entries_.size()) {
    core::Logger::LogWarning("Replay of match {MatchId} has no end: it ends after its last entry at 0 : 0", match_id_);
    room_.SendReplayMatchEnd(Scores{{Team::A, 0}, {Team::B, 0}}, {{Team::A, false}, {Team::B, false}});
    End();
  }
}

void ReplayPlayback::SendEntry(const networking::InputEntry& entry) {
  if (entry.Type == InputMessageType::MatchEnd) {
    if (const auto* end = dynamic_cast<const networking::ReplayMatchEndedMessage*>(entry.Message.get())) {
      room_.SendReplayMatchEnd(end->scores, end->forfeited);
      End();
    }
    // A MatchEnd entry holding another message type is skipped and does not end the playback.
    return;
  }
  const auto* recorded = dynamic_cast<const networking::TransmissionInput*>(entry.Message.get());
  if (entry.Type != InputMessageType::Transmission || recorded == nullptr) return;
  transmission_.id = recorded->Seat;
  transmission_.data = recorded->Data;
  transmission_.latency = 0;
  const networking::NetcodeBodyRef body(transmission_);
  if (recorded->Reliable) {
    room_.SendMessage(GameplayMsg::Transmission, body, room_.ConnectionIds());
  } else {
    room_.SendMessageUnreliable(GameplayMsg::Transmission, body, room_.ConnectionIds());
  }
}

void ReplayPlayback::End() {
  ended_ = true;
  loop_.Stop();
}

}  // namespace server::rooms
