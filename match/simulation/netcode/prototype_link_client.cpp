/*
 * Connects one match to its gameplay client: StartGame registers the handlers, SendPacket sends
 * requests out, and OnTransmission and OnLeftMatch decode what comes back and pass it to the
 * listener. The handlers reach this object through a weak pointer, so they may outlive it. One
 * outgoing and one incoming message are reused, and the flags sending_ and receiving_ protect them
 * when a call re-enters.
 */
#include "match/simulation/netcode/prototype_link_client.h"

#include <cassert>
#include <stdexcept>

#include "match/simulation/netcode/netcode_bridge.h"
#include "match/simulation/netcode/netcode_format.h"

namespace netcode {

PrototypeLinkClient::PrototypeLinkClient(MatchClientSlot& slot, ILog& log)
    : slot_(slot), log_(log), alive_(std::make_shared<PrototypeLinkClient*>(this)) {
  // A failed check only logs; the new client then takes the slot all the same.
  Utils::Assert(log_, slot_.Instance() == nullptr, "Multiple MatchClient detected!");
  slot_.SetInstance(this);
}

PrototypeLinkClient::~PrototypeLinkClient() {
  // Reset first, so that a handler run by Dispose below finds no client and does not call the
  // listener during destruction.
  alive_.reset();
  if (client_) client_->Dispose();
  // A later client may have taken the slot, and its entry must stay.
  if (slot_.Instance() == this) slot_.SetInstance(nullptr);
}

void PrototypeLinkClient::StartGame(std::shared_ptr<IGameplayClient> gameplayClient, const MatchPlayers& matchData,
                                    const std::string& playerId) {
  assert(listener_ != nullptr);
  assert(gameplayClient != nullptr);
  if (matchData.p1.playerId == playerId) {
    player_data_ = matchData.p1;
    opponent_data_ = matchData.p2;
  } else if (matchData.p2.playerId == playerId) {
    player_data_ = matchData.p2;
    opponent_data_ = matchData.p1;
  } else {
    throw std::out_of_range("The player " + playerId + " is not in the match");
  }
  // Reached only once the player is found, so the throw above leaves the earlier client and
  // profiles as they were.
  client_ = std::move(gameplayClient);

  std::weak_ptr<PrototypeLinkClient*> weak = alive_;
  if (IClient* transport = client_->Client()) {
    transport->On(format::kMsgTransmission, networking::ReaderHandler([weak](networking::INetworkReader& body) {
                    networking::NetcodeReaderAdapter reader(body);
                    if (auto self = weak.lock()) (*self)->OnTransmission(reader);
                  }));
    // The handler keeps its own copy of playerId, because the caller's string may be gone when the
    // notice arrives.
    transport->On(format::kMsgLeftMatch, networking::ReaderHandler([weak, playerId](networking::INetworkReader& body) {
                    networking::NetcodeReaderAdapter reader(body);
                    if (auto self = weak.lock()) (*self)->OnLeftMatch(reader, playerId);
                  }));
  }
  disconnect_subscriptions_.push_back(client_->OnDisconnectedHandler().Subscribe([weak] {
    auto self = weak.lock();
    if (self && (*self)->listener_) (*self)->listener_->OnDisconnected();
  }));

  log_.Write(LogLevel::kWarning, "START MATCH!");
  if (listener_) listener_->OnMatchStart(IsSinglePlayer());
}

void PrototypeLinkClient::SendPacket(std::span<const uint8_t> data, bool reliable, bool echo) {
  if (IsSinglePlayer() || !client_) return;
  RequestTransmission nested;
  // If the transport delivers inside Send and the listener sends again, outgoing_ is still in use
  // by the outer call, so the inner one fills its own request.
  RequestTransmission& request = sending_ ? nested : outgoing_;
  request.id = SenderSlot();
  request.reliable = reliable;
  request.echo = echo;
  request.data.assign(data.begin(), data.end());
  const bool outer = !sending_;
  sending_ = true;
  if (IClient* transport = client_->Client()) {
    const networking::NetcodeBodyRef body(request);
    if (reliable) {
      transport->Send(format::kMsgRequestTransmission, body);
    } else {
      transport->SendUnreliable(format::kMsgRequestTransmission, body);
    }
  }
  // Only the outermost send clears the flag; an inner one doing so would free outgoing_ too early.
  if (outer) sending_ = false;
}

void PrototypeLinkClient::EndMatch(int32_t playerScore, int32_t opponentScore, const std::string& forfeiterId) {
  if (client_) client_->SendEndMatch(playerScore, opponentScore, forfeiterId);
}

void PrototypeLinkClient::LeaveMatch() {
  if (client_) client_->Disconnect();
}

void PrototypeLinkClient::OnTransmission(INetworkReader& body) {
  MatchTransmission nested;
  MatchTransmission& transmission = receiving_ ? nested : incoming_;
  try {
    // Decoding replaces what the reused message held, and receiving_ is not yet set, so the early
    // return leaves no flag behind.
    transmission.Deserialize(body);
  } catch (const core::FormatError&) {
    log_.Write(LogLevel::kWarning, "[MatchClient] Dropped a transmission whose body is cut short");
    return;
  }
  if (!listener_) return;
  const bool outer = !receiving_;
  receiving_ = true;
  // The listener gets a view into transmission.data, which a nested delivery must not overwrite
  // while this call runs.
  listener_->OnMatchReceivePacket(transmission.id, transmission.data, transmission.latency);
  if (outer) receiving_ = false;
}

void PrototypeLinkClient::OnLeftMatch(INetworkReader& body, const std::string& localPlayerId) {
  LeftMatchMessage message;
  try {
    message.Deserialize(body);
  } catch (const core::FormatError&) {
    log_.Write(LogLevel::kWarning, "[MatchClient] Dropped a left-match notice whose body is cut short");
    return;
  }
  // A notice that names the local player is ignored: for "alice", only another id such as "bob"
  // counts as the opponent leaving.
  if (message.PlayerId != localPlayerId && listener_) listener_->OnMatchOpponentLeave();
}

}  // namespace netcode
