/*
 * Builds requests between sides "A" and "B" and varies the local player's id to see which side
 * counts as the player's. The other tests cover what copies of a request share, the errors logged
 * for wrong joins and the rejection of malformed sides.
 */
#include "metagame/models/battle_request_info.h"

#include <gtest/gtest.h>

#include "metagame/models/config_test_support.h"

namespace metagame {
namespace {

class BattleRequestInfoTest : public ::testing::Test {
 protected:
  // Side B has no picture, which covers the absent optional member.
  static BattleRequestInfo Request(const std::string& local_id) {
    auto a = std::make_shared<BattleTeamMemberInfo>(
        core::Json::parse(R"({"id": "A", "name": "Ann", "providerUserPicURL": "http://pic"})"), local_id);
    auto b = std::make_shared<BattleTeamMemberInfo>(core::Json::parse(R"({"id": "B", "name": "Bob"})"), local_id);
    return BattleRequestInfo("m1", 7, "Tour2", true, a, b);
  }

  // Collects what is logged during a test, for the join test to inspect.
  testing::LogRecorder log_;
};

TEST_F(BattleRequestInfoTest, ReadsTheSidesAndTellsThePlayersTeam) {
  const BattleRequestInfo a_is_local = Request("A");
  EXPECT_EQ(a_is_local.PlayerTeam()->Id(), "A");
  EXPECT_EQ(a_is_local.PlayerTeam()->ImageUrl(), "http://pic");
  EXPECT_EQ(a_is_local.OpponentTeam()->Id(), "B");
  EXPECT_EQ(a_is_local.OpponentTeam()->ImageUrl(), std::nullopt);
  const BattleRequestInfo b_is_local = Request("B");
  EXPECT_EQ(b_is_local.PlayerTeam()->Id(), "B");
  EXPECT_EQ(b_is_local.OpponentTeam()->Id(), "A");
  // Neither side: team B stands for the player.
  const BattleRequestInfo neither = Request("a");
  // Ids are compared with case, so "a" matches neither side and the getters fall back to B.
  EXPECT_EQ(neither.PlayerTeam()->Id(), "B");
  EXPECT_EQ(neither.OpponentTeam()->Id(), "A");
  EXPECT_TRUE(neither.HasMember("A"));
  EXPECT_FALSE(neither.HasMember("a"));
}

TEST_F(BattleRequestInfoTest, HasTeamGoesByIdentityNotContents) {
  const BattleRequestInfo request = Request("A");
  EXPECT_TRUE(request.HasTeam(*request.PlayerTeam()));
  const BattleRequestInfo copy = request;
  EXPECT_TRUE(copy.HasTeam(*request.OpponentTeam()));
  // The same values as team A, but another object at another address.
  EXPECT_FALSE(request.HasTeam(BattleTeamMemberInfo("A", "Ann", "http://pic", true)));
}

TEST_F(BattleRequestInfoTest, JoinsOnceAndLogsRepeatedOrMissingIds) {
  BattleRequestInfo request = Request("A");
  // Taken before the first join, yet it shows the join below because both requests hold one list.
  const BattleRequestInfo copy = request;
  request.AddPlayerOnBattle("A");
  request.AddPlayerOnBattle("A");
  EXPECT_EQ(copy.Joined(), (std::vector<std::string>{"A"}));
  request.RemovePlayerFromBattle("B");
  // This removal succeeds and logs nothing, so the two events are the repeated "A" and the absent
  // "B".
  request.RemovePlayerFromBattle("A");
  EXPECT_TRUE(request.Joined().empty());

  const std::vector<core::LogEvent> events = log_.Events();
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].level, core::LogEventLevel::Error);
  EXPECT_EQ(events[0].message_template, "Player already joined battle: {playerId}");
  EXPECT_EQ(events[1].message_template, "Player have not joined battle: {playerId}");
  EXPECT_NE(log_.Lines()[1].find("\"playerId\":\"B\""), std::string::npos);
}

TEST_F(BattleRequestInfoTest, ASideThatIsNoObjectFails) {
  EXPECT_THROW(BattleTeamMemberInfo(core::Json::array(), "A"), core::JsonError);
  // The array fails as the id, which is read before the name.
  EXPECT_THROW(BattleTeamMemberInfo(core::Json::parse(R"({"id": []})"), "A"), core::JsonError);
}

}  // namespace
}  // namespace metagame
