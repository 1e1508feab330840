/*
 * Checks the status texts and the exact JSON of the friend records. JSON is compared as dumped
 * text, not as parsed values, so a changed member order fails as surely as a changed value.
 */
#include "metagame/models/friend_info.h"

#include <gtest/gtest.h>

namespace metagame {
namespace {

// Matching is case-sensitive and falls back to Offline, so "Online", the empty text and the
// unknown "away" all read as Offline without an error.
TEST(PlayerOnlineStatusUtils, ConvertsTheFourTextsExactly) {
  struct Case {
    const char* text;
    PlayerOnlineStatus status;
  };
  // clang-format off
  const Case cases[] = {
      {"online", PlayerOnlineStatus::Online},   {"offline", PlayerOnlineStatus::Offline},
      {"playing", PlayerOnlineStatus::Playing}, {"finding", PlayerOnlineStatus::Finding},
      {"Online", PlayerOnlineStatus::Offline},  {"", PlayerOnlineStatus::Offline},
      {"away", PlayerOnlineStatus::Offline},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(PlayerOnlineStatusUtils::Convert(c.text), c.status);
  }
  EXPECT_EQ(PlayerOnlineStatusUtils::Convert(PlayerOnlineStatus::Finding), "finding");
  // The cast forces a value that has none of the four texts, to reach the fallback of the opposite
  // direction.
  EXPECT_EQ(PlayerOnlineStatusUtils::Convert(static_cast<PlayerOnlineStatus>(9)), "offline");
}

// Finding and Playing both count as online because IsOnline only excludes Offline.
TEST(FriendInfo, WritesItsMembersInOrderAndCountsPlayingAsOnline) {
  FriendInfo friend_info;
  friend_info.PlayerId = "p1";
  friend_info.ProfilePicture = "pic";
  friend_info.Name = "Ann";
  friend_info.Status = PlayerOnlineStatus::Playing;
  friend_info.Mute = true;
  friend_info.Trophies = 120;
  EXPECT_EQ(friend_info.ToJson().dump(),
            R"({"playerId":"p1","profilePicture":"pic","name":"Ann","status":"playing","mute":true,"trophies":120})");
  EXPECT_TRUE(friend_info.IsOnline());
  friend_info.Status = PlayerOnlineStatus::Finding;
  EXPECT_TRUE(friend_info.IsOnline());
  friend_info.Status = PlayerOnlineStatus::Offline;
  EXPECT_FALSE(friend_info.IsOnline());
}

// ProfilePicture is left unset on purpose: the JSON keeps the member as an empty string instead of
// dropping it, and ToString does not mention it.
TEST(FriendRequestInfo, WritesItsMembersInOrderAndItsText) {
  FriendRequestInfo request;
  request.PlayerId = "p2";
  request.Name = "Bob";
  request.Trophies = 7;
  EXPECT_EQ(request.ToJson().dump(), R"({"playerId":"p2","profilePicture":"","name":"Bob","trophies":7})");
  EXPECT_EQ(request.ToString(), "playerId: p2, name: Bob, trophies: 7");
}

}  // namespace
}  // namespace metagame
