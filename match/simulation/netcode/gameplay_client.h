#pragma once

// What the match client needs besides the gameplay networking layer's
// gameplay client (IGameplayClient, used as it is on every transport): the
// left-match notice and the two players' profiles as plain values.
// Frame-loop only.

#include <cstdint>
#include <functional>
#include <string>

#include "core/event.h"
#include "gameplay_data/player_profiles.h"
#include "match/networking/gameplay_client.h"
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

// The match talks to the gameplay networking layer's one gameplay client;
// the names here keep the netcode's code short.
using networking::IClient;
using networking::IGameplayClient;

// Body of GameplayMsg.LeftMatch: the player who left the match.
// Only received, so it reads and never writes.
struct LeftMatchMessage {
  void Deserialize(INetworkReader& reader) { PlayerId = reader.ReadString(); }

  std::string PlayerId;
};

}  // namespace netcode
