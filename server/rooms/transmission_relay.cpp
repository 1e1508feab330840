/*
 * Turns one client request into one room-wide send. Relay sums the latencies, reads the request in
 * place, records it, picks the targets and sends. Forwarding serves a transport that does the
 * sending itself, and only decides and records.
 */
#include "server/rooms/transmission_relay.h"

#include <utility>

#include "gameplay_data/player_profiles.h"
#include "match/networking/gameplay_msg.h"
#include "match/simulation/netcode/netcode_bridge.h"
#include "match/simulation/netcode/transmission.h"
#include "server/rooms/gameplay_match_server.h"
#include "server/rooms/replay_recorder.h"

namespace server::rooms {

uint8_t TransmissionRelay::SenderOf(int16_t gameId) {
  return gameId == static_cast<int16_t>(gameplay_data::Team::A) ? 0 : 1;
}

// The request is recorded before the answer is given, so the caller has to send on whatever gets
// true, or the recording holds a message nobody received.
bool TransmissionRelay::Forwarding(uint8_t sender, bool reliable, std::span<const uint8_t> folded) {
  if (!room_.Started() || room_.Ended()) return false;
  if (recorder_) recorder_->RecordTransmission(sender, reliable, folded);
  return true;
}

void TransmissionRelay::Relay(int16_t gameId, networking::INetworkMessage& message) {
  const std::span<const int32_t> connection_ids = room_.ConnectionIds();
  int32_t latency = 0;
  if (networking::INetworkConnectionPool* pool = room_.Server().ConnectionPool()) {
    for (int32_t id : connection_ids) latency += pool->Latency(id);
  }
  netcode::RequestTransmissionView request;
  networking::NetcodeReaderAdapter reader(message.reader());
  request.Deserialize(reader);
  // The folded message stays in the received packet, which outlives this call.
  const netcode::MatchTransmissionView relayed(SenderOf(gameId), request.data, static_cast<int16_t>(latency));
  if (recorder_) recorder_->RecordTransmission(relayed.id, request.reliable, relayed.data);

  const int32_t sender = message.conn().connectionId();
  // clear() keeps the capacity, so the list stops allocating once it has held the room's largest
  // target count. With the sender alone and no echo it stays empty.
  targets_.clear();
  for (int32_t id : connection_ids) {
    if (request.echo || id != sender) targets_.push_back(id);
  }
  const networking::NetcodeBodyRef body(relayed);
  if (request.reliable) {
    room_.SendMessage(networking::GameplayMsg::Transmission, body, targets_);
  } else {
    room_.SendMessageUnreliable(networking::GameplayMsg::Transmission, body, targets_);
  }
}

}  // namespace server::rooms
