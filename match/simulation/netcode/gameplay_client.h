#pragma once

// The least of the gameplay networking layer and of the match descriptor that
// the match client needs: the transport client (IClient), the gameplay client
// of one match (IGameplayClient), the left-match notice, and the two players'
// profiles as plain values. The networking library is adapted to these where
// the match is put together. Frame-loop only.

#include <cstdint>
#include <functional>
#include <string>

#include "core/event.h"
#include "gameplay_data/player_profiles.h"
#include "match/simulation/netcode/network_message.h"

namespace netcode {

using gameplay_data::GetOpposingTeam;
using gameplay_data::Team;

// What the match client reads of a player's profile.
struct MatchProfile {
  std::string playerId;
  Team team = Team::None;
  bool isBot = false;
};

// The match descriptor's two profiles, team A's first.
struct MatchPlayers {
  MatchProfile p1;
  MatchProfile p2;
};

// The transport client of one match connection.
class IClient {
 public:
  using Handler = std::function<void(INetworkReader& body)>;

  virtual ~IClient() = default;
  // Round-trip time in ms, -1 when not connected.
  virtual int32_t Ping() const = 0;
  virtual int32_t PacketsLost() const = 0;
  // Registers the handler for packets with this id; it replaces an earlier one.
  // The handler reads the body from the reader and must not keep it.
  virtual void On(int16_t messageId, Handler handler) = 0;
  // Sends on the reliable channel when connected, otherwise nothing.
  virtual void Send(int16_t messageId, const IMessageBase& message) = 0;
  virtual void SendUnreliable(int16_t messageId, const IMessageBase& message) = 0;
};

// The client side of one match.
class IGameplayClient {
 public:
  virtual ~IGameplayClient() = default;
  virtual IClient& Client() = 0;
  // Raised when the match connection is lost.
  virtual core::Event<>& OnDisconnectedHandler() = 0;
  // Sends the end report; `forfeiterId` is a player id or "".
  virtual void SendEndMatch(int32_t playerScore, int32_t opponentScore, const std::string& forfeiterId) = 0;
  virtual void Disconnect() = 0;
  // Disconnects the transport client and releases it.
  virtual void Dispose() = 0;
};

// Body of GameplayMsg.LeftMatch: the player who left the match.
// Only received, so it reads and never writes.
struct LeftMatchMessage {
  void Deserialize(INetworkReader& reader) { PlayerId = reader.ReadString(); }

  std::string PlayerId;
};

}  // namespace netcode
