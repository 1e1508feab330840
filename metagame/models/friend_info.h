#pragma once

// A friend (FriendInfo) and a pending friend request (FriendRequestInfo) as
// the friends cache holds them. Plain records with public fields; their JSON
// forms keep a fixed member order.

#include <cstdint>
#include <string>

#include "core/json/json_object_extensions.h"
#include "metagame/models/player_online_status.h"

namespace metagame {

class FriendInfo {
 public:
  // Playing and Finding count as online.
  bool IsOnline() const { return Status != PlayerOnlineStatus::Offline; }
  // "playerId", "profilePicture", "name", "status", "mute", "trophies".
  core::Json ToJson() const;

  // 1-based place among the friends.
  int32_t LeaderboardPosition = 0;
  bool Mute = false;
  std::string Name;
  std::string ProfilePicture;
  std::string PlayerId;
  PlayerOnlineStatus Status = PlayerOnlineStatus::Online;
  int32_t Trophies = 0;
};

class FriendRequestInfo {
 public:
  // "playerId", "profilePicture", "name", "trophies".
  core::Json ToJson() const;
  // "playerId: <id>, name: <name>, trophies: <trophies>".
  std::string ToString() const;

  std::string Name;
  std::string ProfilePicture;
  std::string PlayerId;
  int32_t Trophies = 0;
};

}  // namespace metagame
