#pragma once

// PrototypeLinkClient is the match's one point of contact with the gameplay
// client. StartGame binds it to one match's gameplay client, picks the local
// and the opponent profile, listens for relayed transmissions, the opponent
// leaving and disconnection, and tells the listener at once that the match
// starts. SendPacket wraps a folded state-sync message in a RequestTransmission
// from this client's sender slot (0 for team A, 1 otherwise); nothing is sent in
// a single-player match (the opponent is a bot) or before StartGame. A relayed
// body that cannot be read is logged and dropped, never thrown. Everything
// runs on the frame loop; listener calls happen inside the transport's
// handlers, never later.
//
// MatchClientSlot is the world's one live match client: the operations the
// match reaches without holding the instance forward to it, with neutral
// answers when there is none.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "core/event.h"
#include "match/simulation/netcode/gameplay_client.h"
#include "match/simulation/netcode/transmission.h"
#include "match/simulation/netcode/utils.h"

namespace netcode {

class IMatchClientListener {
 public:
  virtual ~IMatchClientListener() = default;
  virtual void OnMatchStart(bool singlePlayer) = 0;
  // `data` is valid only during the call.
  virtual void OnMatchReceivePacket(uint8_t id, std::span<const uint8_t> data, int32_t latency) = 0;
  virtual void OnMatchOpponentLeave() = 0;
  virtual void OnDisconnected() = 0;
};

class MatchClientSlot;

class PrototypeLinkClient {
 public:
  // Becomes the slot's instance; logs "Multiple MatchClient detected!" when the
  // slot already holds one (which it then replaces).
  PrototypeLinkClient(MatchClientSlot& slot, ILog& log);
  // Disposes a bound gameplay client and leaves the slot empty if it was ours.
  ~PrototypeLinkClient();
  PrototypeLinkClient(const PrototypeLinkClient&) = delete;
  PrototypeLinkClient& operator=(const PrototypeLinkClient&) = delete;

  // Not owned; nullptr clears it. Events arriving without a listener are dropped.
  void SetListener(IMatchClientListener* listener) { listener_ = listener; }
  IMatchClientListener* Listener() const { return listener_; }

  // REQUIRES: a listener is set. Throws std::out_of_range when `playerId` is
  // neither profile's player id (a programming error). Calls OnMatchStart before
  // it returns. A later call binds the next match; handlers of the earlier
  // client stay registered (its transport replaces them per id).
  void StartGame(std::shared_ptr<IGameplayClient> gameplayClient, const MatchPlayers& matchData,
                 const std::string& playerId);

  // Sends the folded message with id GameplayMsg.RequestTransmission on the
  // reliable channel when `reliable`, else the unreliable one; nothing in a
  // single-player match or without a gameplay client.
  void SendPacket(std::span<const uint8_t> data, bool reliable, bool echo);
  // The end report through the gameplay client; nothing before StartGame.
  void EndMatch(int32_t playerScore, int32_t opponentScore, const std::string& forfeiterId);
  // Disconnects the gameplay client; nothing before StartGame.
  void LeaveMatch();

  // Empty profiles before StartGame.
  const MatchProfile& LocalPlayer() const { return player_data_; }
  const MatchProfile& OpponentPlayer() const { return opponent_data_; }
  Team LocalPlayerTeam() const { return player_data_.team; }
  Team OpponentTeam() const { return GetOpposingTeam(LocalPlayerTeam()); }
  bool IsSinglePlayer() const { return opponent_data_.isBot; }
  // The id of every RequestTransmission this client sends.
  uint8_t SenderSlot() const { return LocalPlayerTeam() == Team::A ? 0 : 1; }
  // 0 without a gameplay client or transport; Ping is the round-trip time.
  int32_t Ping() const { return client_ && client_->Client() ? client_->Client()->Ping() : 0; }
  int32_t PackageLoss() const { return client_ && client_->Client() ? client_->Client()->PacketsLost() : 0; }

 private:
  void OnTransmission(INetworkReader& body);
  void OnLeftMatch(INetworkReader& body, const std::string& localPlayerId);

  // Fixed after construction.
  MatchClientSlot& slot_;
  ILog& log_;
  // Handlers hold a weak copy, so a transport that outlives this client calls nothing.
  std::shared_ptr<PrototypeLinkClient*> alive_;

  // Frame-loop state.
  IMatchClientListener* listener_ = nullptr;
  std::shared_ptr<IGameplayClient> client_;
  MatchProfile player_data_;
  MatchProfile opponent_data_;
  std::vector<core::Subscription> disconnect_subscriptions_;  // one per StartGame, kept for our life
  // Reused so that a steady stream of messages allocates nothing; a nested send
  // or receive (a synchronous loop-back) uses a fresh one.
  RequestTransmission outgoing_;
  MatchTransmission incoming_;
  bool sending_ = false;
  bool receiving_ = false;
};

class MatchClientSlot {
 public:
  PrototypeLinkClient* Instance() const { return instance_; }
  void SetInstance(PrototypeLinkClient* instance) { instance_ = instance; }

  IMatchClientListener* ListenerInstance() const { return instance_ ? instance_->Listener() : nullptr; }
  void SetListener(IMatchClientListener* listener) {
    if (instance_) instance_->SetListener(listener);
  }
  // nullptr without an instance.
  const MatchProfile* LocalPlayer() const { return instance_ ? &instance_->LocalPlayer() : nullptr; }
  const MatchProfile* OpponentPlayer() const { return instance_ ? &instance_->OpponentPlayer() : nullptr; }
  Team LocalPlayerTeam() const { return instance_ ? instance_->LocalPlayerTeam() : Team::None; }
  Team OpponentTeam() const { return GetOpposingTeam(LocalPlayerTeam()); }
  int32_t Ping() const { return instance_ ? instance_->Ping() : 0; }
  int32_t PackageLoss() const { return instance_ ? instance_->PackageLoss() : 0; }
  void SendPacket(std::span<const uint8_t> data, bool reliable, bool echo) {
    if (instance_) instance_->SendPacket(data, reliable, echo);
  }
  void EndMatch(int32_t playerScore, int32_t opponentScore, const std::string& forfeiterId) {
    if (instance_) instance_->EndMatch(playerScore, opponentScore, forfeiterId);
  }
  void LeaveMatch() {
    if (instance_) instance_->LeaveMatch();
  }

 private:
  PrototypeLinkClient* instance_ = nullptr;
};

}  // namespace netcode
