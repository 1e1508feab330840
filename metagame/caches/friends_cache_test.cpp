/*
 * Exercises the friend, battle-request and picture caches through their public methods, on JSON
 * built by small helpers. The helpers give well-formed objects, which a test then spoils in one
 * member, so that a throw points at that member. Friend pages go in through FriendListUpdate and
 * are read back as an ordered list of ids, which checks merging and sorting together. Observers
 * are attached before the first change, so their counts show which calls notify. Every test builds
 * its own cache, so no test depends on another having run.
 */
#include "metagame/caches/friends_cache.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "metagame/caches/cache_test_support.h"

namespace metagame {
namespace {

using core::Json;
using testing::CountingObserver;

// There is no "profilePicture" here, so each page that loads also shows that the member may be
// absent. Mute is true, so a lost flag would show up as false.
Json Friend(const std::string& id, int trophies, const std::string& status = "offline") {
  return {{"playerId", id}, {"name", id + "-name"}, {"trophies", trophies}, {"status", status}, {"mute", true}};
}

// The status is Online on purpose: a player wrongly put among the online friends would then change
// OnlineFriendsCount.
FriendInfo LocalPlayer(int trophies = 500) {
  FriendInfo me;
  me.PlayerId = "me";
  me.Name = "Me";
  me.Trophies = trophies;
  me.Status = PlayerOnlineStatus::Online;
  return me;
}

// Ids come out in index order without any sorting here, so a comparison with a literal list tests
// the order held by the cache.
std::vector<std::string> LeaderboardIds(const FriendsCache& cache) {
  std::vector<std::string> ids;
  for (int i = 0; i < cache.LeaderboardFriendsCount(); ++i) ids.push_back(cache.LeaderboardFriendGet(i).PlayerId);
  return ids;
}

TEST(FriendsCache, PagesMergeIntoOneLeaderboardWithThePlayerOnce) {
  FriendsCache cache;
  EXPECT_EQ(cache.LeaderboardPlayerIndex(), -1);
  EXPECT_THROW(cache.LeaderboardPlayerGet(), std::out_of_range);

  cache.FriendListUpdate(Json::array({Friend("a", 900, "online"), Friend("b", 100)}), LocalPlayer());
  // Page two repeats "a" with new trophies and status, and holds the player's own row.
  cache.FriendListUpdate(Json::array({Friend("a", 300, "playing"), Friend("me", 500), Friend("c", 700, "finding")}),
                         LocalPlayer());

  // Two objects from the first page and three from the second, counting the repeated "a" and the
  // player's own row.
  EXPECT_EQ(cache.FriendListLoadCount(), 5);  // every object received
  EXPECT_EQ(cache.FriendsNum(), 3);
  EXPECT_FALSE(cache.IsFriend("me"));
  // With the new trophies the order is c 700, me 500, a 300, b 100. Before the second page "a" led
  // with 900, so its drop shows that a merge sorts again.
  EXPECT_EQ(LeaderboardIds(cache), (std::vector<std::string>{"c", "me", "a", "b"}));
  EXPECT_EQ(cache.LeaderboardPlayerIndex(), 1);
  // Positions count from one while indexes count from zero: index 1 is position 2.
  EXPECT_EQ(cache.LeaderboardPlayerGet().LeaderboardPosition, 2);
  EXPECT_EQ(cache.FriendGet("a").Trophies, 300);
  EXPECT_EQ(cache.FriendGet("a").Status, PlayerOnlineStatus::Playing);
  EXPECT_EQ(cache.FriendGet("a").LeaderboardPosition, 3);
  // "c" is finding and "a" is playing, and both count as online; "b" is offline. The online list
  // follows the leaderboard order, so "c" with 700 comes before "a" with 300.
  ASSERT_EQ(cache.OnlineFriendsCount(), 2);  // the online player is not listed
  EXPECT_EQ(cache.OnlineFriendGet(0).PlayerId, "c");
  EXPECT_EQ(cache.OnlineFriendGet(1).PlayerId, "a");
  EXPECT_THROW(cache.OnlineFriendGet(2), std::out_of_range);
  EXPECT_THROW(cache.FriendGet("nobody"), std::out_of_range);
}

TEST(FriendsCache, ARepeatTakesOnlyTrophiesAndStatus) {
  FriendsCache cache;
  cache.FriendListUpdate(Json::array({Friend("a", 10)}), LocalPlayer());
  Json renamed = Friend("a", 20, "online");
  // Name and mute change along with trophies and status, so the checks below can tell the two
  // refreshed fields from the two kept ones.
  renamed["name"] = "other";
  renamed["mute"] = false;
  cache.FriendListUpdate(Json::array({renamed}), LocalPlayer());
  EXPECT_EQ(cache.FriendGet("a").Name, "a-name");
  EXPECT_TRUE(cache.FriendGet("a").Mute);
  EXPECT_EQ(cache.FriendGet("a").Trophies, 20);
  EXPECT_TRUE(cache.FriendGet("a").IsOnline());
}

TEST(FriendsCache, TheGlobalRankingAroundThePlayerFillsItToo) {
  FriendsCache cache;
  // The second row is the player's own and carries neither status nor picture. It must be counted
  // as loaded, yet it must not become a friend.
  const std::vector<RankingEntry> rows = {
      RankingEntry({{"id", "r1"},
                    {"name", "R1"},
                    {"rank", 1},
                    {"trophies", 999},
                    {"winStreak", 0},
                    {"providerUserPicURL", "https://pic/r1"},
                    {"status", "online"}},
                   "me"),
      RankingEntry({{"id", "me"}, {"name", "Me"}, {"rank", 2}, {"trophies", 500}, {"winStreak", 0}}, "me")};
  cache.FriendListUpdate(rows, LocalPlayer());
  EXPECT_EQ(LeaderboardIds(cache), (std::vector<std::string>{"r1", "me"}));
  EXPECT_EQ(cache.FriendGet("r1").ProfilePicture, "https://pic/r1");
  // A ranking row has no mute member; the friend made from it is not muted.
  EXPECT_FALSE(cache.FriendGet("r1").Mute);
  EXPECT_EQ(cache.OnlineFriendsCount(), 1);
  EXPECT_EQ(cache.FriendListLoadCount(), 2);
}

TEST(FriendsCache, ClearKeepsRequestsAndTheSentSet) {
  FriendsCache cache;
  cache.FriendListUpdate(Json::array({Friend("a", 10)}), LocalPlayer());
  cache.ProviderFriendListUpdate({"fb-1"});
  // The second request has no name and still loads, so only the id is given for "y".
  cache.FriendRequestUpdate(Json::array({{{"playerId", "x"}, {"name", "X"}}, {{"playerId", "y"}}}));
  cache.AddSendRequest("z");
  cache.FriendListClear();
  EXPECT_EQ(cache.LeaderboardFriendsCount(), 0);
  EXPECT_EQ(cache.FriendsNum(), 0);
  EXPECT_EQ(cache.LeaderboardPlayerIndex(), -1);
  EXPECT_EQ(cache.FriendListLoadCount(), 0);
  EXPECT_FALSE(cache.IsProviderFriendAlreadyLoaded("fb-1"));
  EXPECT_EQ(cache.FriendRequestNum(), 2);
  EXPECT_TRUE(cache.HasSendRequest("z"));

  // Even an empty page puts the local player back on the leaderboard, which the clear had emptied.
  cache.FriendListUpdate(Json::array(), LocalPlayer());
  EXPECT_EQ(cache.LeaderboardFriendsCount(), 1);  // the player again, once

  EXPECT_EQ(cache.FriendRequestRemove("y")->PlayerId, "y");
  EXPECT_FALSE(cache.FriendRequestRemove("y").has_value());
  // Removing "y" leaves "x" at index 0.
  EXPECT_EQ(cache.FriendRequestGet(0).Name, "X");
  cache.RemoveSendRequest("z");
  EXPECT_FALSE(cache.HasSendRequest("z"));
}

TEST(FriendsCache, FriendUpdateAppendsUnsortedUntilTheNextPage) {
  FriendsCache cache;
  cache.FriendListUpdate(Json::array({Friend("a", 100)}), LocalPlayer(50));
  // The new friend has 1000 trophies, more than anyone else, yet stays behind "me" with 50 until a
  // page sorts the list.
  const FriendInfo& added = cache.FriendUpdate(Friend("new", 1000, "online"));
  EXPECT_EQ(added.Name, "new-name");
  EXPECT_EQ(LeaderboardIds(cache), (std::vector<std::string>{"a", "me", "new"}));
  // An id already held is updated in place, so the friend count stays at 2.
  cache.FriendUpdate(Friend("a", 5));
  EXPECT_EQ(cache.FriendGet("a").Trophies, 5);
  EXPECT_EQ(cache.FriendsNum(), 2);
  // An empty page is enough to sort: new 1000, me 50, a 5.
  cache.FriendListUpdate(Json::array(), LocalPlayer(50));
  EXPECT_EQ(LeaderboardIds(cache), (std::vector<std::string>{"new", "me", "a"}));
}

TEST(FriendsCache, AMalformedPageChangesNothing) {
  FriendsCache cache;
  cache.FriendListUpdate(Json::array({Friend("a", 100)}), LocalPlayer());
  Json bad = Friend("b", 0);
  bad["trophies"] = "many";
  // The good entry "c" comes before the bad one, so a merge done entry by entry would leave "c"
  // behind and fail the checks below.
  EXPECT_THROW(cache.FriendListUpdate(Json::array({Friend("c", 1), bad}), LocalPlayer()), core::JsonError);
  EXPECT_THROW(cache.FriendListUpdate(Json::object(), LocalPlayer()), core::JsonError);
  EXPECT_THROW(cache.FriendRequestUpdate(Json::array({Json::array()})), core::JsonError);
  EXPECT_FALSE(cache.IsFriend("c"));
  EXPECT_EQ(cache.FriendListLoadCount(), 1);
  // Still "a" and the local player from the first page.
  EXPECT_EQ(cache.LeaderboardFriendsCount(), 2);
}

// The second member of team B has no name. Requests built here load all the same, because that
// member is not looked at.
Json Request(const std::string& match_id, const std::string& a, const std::string& b, Json joined = Json::array()) {
  return {{"friendMatchId", match_id},
          {"levelCap", 5},
          {"tourId", "Tour2"},
          {"allowAllStrings", true},
          {"joined", std::move(joined)},
          {"teamA", Json::array({{{"id", a}, {"name", a}}})},
          {"teamB", Json::array({{{"id", b}, {"name", b}}, {{"id", "ignored"}}})}};
}

// Only the id differs between profiles; the other arguments are fixed fillers.
std::shared_ptr<gameplay_data::PlayerMatchmakingProfile> Profile(const std::string& id) {
  return std::make_shared<gameplay_data::PlayerMatchmakingProfile>(
      id, id, "", 0, gameplay_data::Team::A, nullptr, std::vector<gameplay_data::ServerItem>{}, "", 0, "", 0, 0, 0, 0);
}

TEST(BattlesRequestCache, ThePayloadsFriendMatchesReplaceTheRequests) {
  BattlesRequestCache cache("me");
  CountingObserver<IBattleRequestsCacheReadonly> observer(cache);
  // The player is in team A of "m1" and team B of "m2", but has joined only "m1", so one waiting
  // battle is expected.
  cache.UpdateCache({{"friendMatches", Json::array({Request("m1", "me", "f1", {"me"}), Request("m2", "f2", "me")})}});
  ASSERT_EQ(cache.GetRequests().size(), 2u);
  const BattleRequestInfo& first = cache.GetRequests()[0];
  EXPECT_EQ(first.LevelCap(), 5);
  EXPECT_TRUE(first.PlayerTeam()->IsPlayer());
  EXPECT_EQ(first.OpponentTeam()->Id(), "f1");  // only the first member counts
  ASSERT_EQ(cache.GetWaitingBattles().size(), 1u);
  EXPECT_EQ(cache.GetWaitingBattles()[0].MatchId(), "m1");
  EXPECT_TRUE(cache.HasRequestWaiting());

  cache.UpdateCache({{"name", "no friend matches"}});
  EXPECT_FALSE(cache.HasRequestWaiting());
  cache.UpdateCache(nullptr);
  EXPECT_TRUE(cache.GetRequests().empty());
  // Three loads have run by now, two of which emptied the list, and none of them notified.
  EXPECT_EQ(observer.Count(), 0);
}

TEST(BattlesRequestCache, AMalformedRequestChangesNothing) {
  BattlesRequestCache cache("me");
  cache.UpdateCache({{"friendMatches", Json::array({Request("m1", "me", "f1")})}});
  for (const char* member : {"levelCap", "allowAllStrings", "teamA", "teamB"}) {
    Json bad = Request("m2", "me", "f2");
    // A team is emptied rather than erased, which tests a team without a first member; the other
    // members are taken out altogether.
    if (std::string(member).starts_with("team")) {
      bad[member] = Json::array();
    } else {
      bad.erase(member);
    }
    // The valid "m3" stands before the bad request, so its absence afterwards shows that nothing
    // is kept from a failed load.
    EXPECT_THROW(cache.UpdateCache({{"friendMatches", Json::array({Request("m3", "me", "f3"), bad})}}), core::JsonError)
        << member;
    ASSERT_EQ(cache.GetRequests().size(), 1u) << member;
    EXPECT_EQ(cache.GetRequests()[0].MatchId(), "m1") << member;
  }
}

TEST(BattlesRequestCache, JoiningAndRemovingRequests) {
  BattlesRequestCache cache("me");
  cache.AddRequest(Request("m1", "me", "f1"));
  cache.AddRequest(Request("m2", "f2", "me"));
  cache.AddRequest(Request("m3", "f1", "me"));
  cache.UpdateRequest("m1");
  // Joining twice is not filtered out: the id appears twice in the joined list.
  cache.UpdateRequest("m1");
  EXPECT_EQ(cache.GetRequests()[0].Joined(), (std::vector<std::string>{"me", "me"}));
  EXPECT_THROW(cache.UpdateRequest("nope"), std::out_of_range);

  EXPECT_EQ(cache.RemoveRequestByCancellerId("f2")->MatchId(), "m2");
  EXPECT_FALSE(cache.RemoveRequestByCancellerId("f2").has_value());
  // Only requests holding both players of the match go.
  const gameplay_data::MatchmakingData match("x", std::nullopt, "friendly", "Tour2", 1, 7, Profile("f1"), Profile("me"),
                                             0);
  const gameplay_data::MatchmakingData other("x", std::nullopt, "friendly", "Tour2", 1, 7, Profile("f9"), Profile("me"),
                                             0);
  // Both requests left hold "me" but neither holds "f9", and one matching player is not enough.
  EXPECT_EQ(cache.RemoveRequestByMatchData(other), 0);
  // "m1" has me against f1 and "m3" has f1 against me, so the sides do not matter.
  EXPECT_EQ(cache.RemoveRequestByMatchData(match), 2);
  EXPECT_FALSE(cache.RemoveRequest("m1").has_value());
}

TEST(PictureCache, StoringAPictureNotifiesAndReplaces) {
  PictureCache cache;
  CountingObserver<IPictureCacheReadonly> observer(cache);
  EXPECT_FALSE(cache.HasPicture("u"));
  EXPECT_THROW(cache.GetPicture("u"), std::out_of_range);
  cache.UpdateCache("u", ui::Sprite::Named("first"));
  cache.UpdateCache("u", ui::Sprite::Named("second"));
  EXPECT_EQ(cache.GetPicture("u").name, "second");
  EXPECT_EQ(observer.Count(), 2);
  // The JSON overload leaves the pictures alone and does not notify, so the count stays at the two
  // stores.
  cache.UpdateCache(Json::object());
  EXPECT_EQ(observer.Count(), 2);
}

}  // namespace
}  // namespace metagame
