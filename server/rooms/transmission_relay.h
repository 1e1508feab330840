#pragma once

// TransmissionRelay is the server half of the in-match state sync: for each
// RequestTransmission a client sends to its room it sends a
// MatchTransmission with the same folded message to the room's other
// connections (to every connection, the sender too, when the request asks
// for an echo), on the channel the request names. The sender slot it writes
// is the sender's seat (0 for the first seat, 1 for the second), never the
// slot the client wrote. The latency is the sum over every connection of the
// room of its latency, kept to its low 16 bits. The request is read in
// place and its folded message written straight into the packets sent on:
// nothing is decoded into a copy, and nothing allocated. A malformed request
// throws FormatError out of Relay, which the transport that delivered it
// catches and drops. With a recorder, every relayed request is recorded as
// it is sent. As the room's forwarder, it lets a transport that forwards
// requests itself send on the room's plain requests while the room is
// started and not ended, recording each. Main loop only.

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "match/networking/network_message.h"
#include "match/networking/server.h"

namespace server::rooms {

class GameplayMatchServer;
class ReplayRecorder;

class TransmissionRelay final : public networking::IRelayForwarder {
 public:
  // The sender slot relayed messages of the seat with `gameId` carry.
  static uint8_t SenderOf(int16_t gameId);

  // REQUIRES: `room` outlives the relay. `recorder` may be null.
  explicit TransmissionRelay(GameplayMatchServer& room, std::shared_ptr<ReplayRecorder> recorder = nullptr)
      : room_(room), recorder_(std::move(recorder)) {}

  // Relays one action message of the seat with `gameId`.
  void Relay(int16_t gameId, networking::INetworkMessage& message);
  bool Forwarding(uint8_t sender, bool reliable, std::span<const uint8_t> folded) override;

 private:
  // Fixed after construction.
  GameplayMatchServer& room_;
  const std::shared_ptr<ReplayRecorder> recorder_;

  // Frame-loop state: reused by every message.
  std::vector<int32_t> targets_;
};

}  // namespace server::rooms
