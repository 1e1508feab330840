/*
 * Writes the records as JSON in the order of the assignments, so reordering the lines changes the
 * output text. LeaderboardPosition is not written.
 */
#include "metagame/models/friend_info.h"

namespace metagame {

core::Json FriendInfo::ToJson() const {
  core::Json json = core::Json::object();
  json["playerId"] = PlayerId;
  json["profilePicture"] = ProfilePicture;
  json["name"] = Name;
  // Written as text; a value without a text of its own comes out as "offline".
  json["status"] = PlayerOnlineStatusUtils::Convert(Status);
  json["mute"] = Mute;
  json["trophies"] = Trophies;
  return json;
}

core::Json FriendRequestInfo::ToJson() const {
  core::Json json = core::Json::object();
  json["playerId"] = PlayerId;
  json["profilePicture"] = ProfilePicture;
  json["name"] = Name;
  json["trophies"] = Trophies;
  return json;
}

std::string FriendRequestInfo::ToString() const {
  return "playerId: " + PlayerId + ", name: " + Name + ", trophies: " + std::to_string(Trophies);
}

}  // namespace metagame
