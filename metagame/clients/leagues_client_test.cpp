/*
 * Drives LeaguesClient against a scripted backend and checks callbacks, cache contents and their
 * order. The fixture writes league cache notifications and client callbacks into one log, so
 * comparing that log proves both what happened and in which sequence. A test scripts an answer,
 * makes the call, then runs Deliver, after which the log and the caches are checked. Position
 * changes that do not notify are missing from the log, so they are read from the cache directly.
 */
#include "metagame/clients/leagues_client.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "metagame/clients/client_test_support.h"
#include "metagame/clients/clients_test_support.h"

namespace metagame {
namespace {

using core::Json;
using testing_support::FakeBackend;
using Reply = FakeBackend::Reply;

// A bag element that reads without error; tests vary the tour alone to tell bags apart.
Json Bag(const std::string& tour) {
  return {{"occupied", true},      {"tour", tour},   {"lockedUntil", "2026-01-01T01:00:00Z"},
          {"subType", "gold"},     {"isNew", false}, {"speedUpCount", 0},
          {"todaySpeedUpCount", 0}};
}

// Leaves out "providerUserPicURL", so these rows also show that a row without a picture reads.
Json Row(const std::string& id, int rank, int earnings) {
  return {{"id", id}, {"earnings", earnings}, {"rank", rank}, {"name", id + "-name"}};
}

class LeaguesClientTest : public ::testing::Test, protected testing::ClientTestSession {
 protected:
  LeaguesClientTest() {
    // Logs the type and position as they are at the moment of the notification, which shows
    // whether the local player's row had already moved the position.
    Observe<ILeagueCacheReadonly>(*caches_.LeagueCache, [](const ILeagueCacheReadonly& league) {
      return "league " + league.Type() + " at " + std::to_string(league.PlayerCurrentPosition());
    });
  }

  const std::string& Me() { return backend_.Login().PlayerId(); }
  // Flattens the whole result into one line: bags as id:tour, then the promotion and demotion
  // counts, then the row ids in order, with "*" after the local player.
  void Change() {
    client_.ChangeLeague(
        [this](const std::vector<MatchBag>& bags, const LeagueRanking& ranking, const PlayerLeagueInfo& league) {
          std::string text = "success " + league.Type() + " bags";
          for (const MatchBag& bag : bags) text += " " + std::to_string(bag.BagId()) + ":" + bag.TourId();
          text += " up " + std::to_string(ranking.Promotion) + " down " + std::to_string(ranking.Demotion) + " rows";
          for (const auto& entry : ranking.Entries) text += " " + entry->PlayerId() + (entry->IsPlayer() ? "*" : "");
          Log(text);
        },
        Logs("failure"));
  }

  LeaguesClient client_{backend_.Client(), *caches_.LeagueCache, *caches_.PlayerCache, *caches_.BagCache};
};

TEST_F(LeaguesClientTest, ChangeLeagueRunsItsStepsInOrder) {
  backend_.Answer(
      LeaguesClient::kChangeLeagueRoute,
      Reply::Success(
          {{"playerLeague",
            {{"leaderboardId", "lb-next"}, {"type", "silver"}, {"validUntil", "2026-01-08T00:00:00Z"}, {"rank", 20}}},
           {"pendingChests", Json::array({Bag("Tour1"), Bag("Tour2")})},
           {"players", Json::array({Row("rival", 1, 90), Row(Me(), 4, 40)})},
           {"up", 3},
           {"down", 5}}));
  Change();
  // Checked before Deliver: the request must go straight to the connection.
  EXPECT_EQ(LastAsked().way, FakeBackend::Way::Direct);
  backend_.Deliver();
  EXPECT_EQ(LastBody(), Json::object());
  EXPECT_EQ(backend_.SentRequests().back().timeout, core::IMetagameClient::kDefaultTimeout);
  // The league cache notified at 20; the local row then moved the positions without a notification.
  EXPECT_EQ(log_,
            (std::vector<std::string>{"league silver at 20",
                                      "success silver bags 0:Tour1 1:Tour2 up 3 down 5 rows rival " + Me() + "*"}));
  // The league brought position 20 and the player's row rank 4, so 20 became the previous
  // position.
  EXPECT_EQ(caches_.LeagueCache->PlayerPreviousPosition(), 20);
  EXPECT_EQ(caches_.LeagueCache->PlayerCurrentPosition(), 4);
  ASSERT_EQ(caches_.BagCache->CountPendingChests(), 2);
  EXPECT_EQ(caches_.BagCache->NextPendingBag()->BagId(), 0);
}

TEST_F(LeaguesClientTest, AnAnswerWithoutLeagueOrBagsKeepsTheLeagueEmptiesThePendingBagsAndStillNotifies) {
  // Starts with a bag in the queue, so that an answer without "pendingChests" has something to
  // empty.
  caches_.BagCache->InsertPendingChest(MatchBag(0, Bag("Tour1")));
  const std::string type = caches_.LeagueCache->Type();
  const int32_t position = caches_.LeagueCache->PlayerCurrentPosition();
  backend_.Answer(LeaguesClient::kChangeLeagueRoute,
                  Reply::Success({{"players", Json::array({Row("rival", 1, 90)})}, {"up", 1}, {"down", 1}}));
  Change();
  backend_.Deliver();
  // The notification comes although the league is unchanged, and `success` gets the cached league
  // type.
  EXPECT_EQ(log_, (std::vector<std::string>{"league " + type + " at " + std::to_string(position),
                                            "success " + type + " bags up 1 down 1 rows rival"}));
  EXPECT_EQ(caches_.BagCache->CountPendingChests(), 0);
  // The only row is the rival's, so nothing moves the local position.
  EXPECT_EQ(caches_.LeagueCache->PlayerCurrentPosition(), position);
  EXPECT_EQ(caches_.LeagueCache->PlayerPreviousPosition(), position);
}

TEST_F(LeaguesClientTest, AnAnswerThatDoesNotReadOrARefusalChangesNoCache) {
  caches_.BagCache->InsertPendingChest(MatchBag(0, Bag("Tour1")));
  const int32_t pending = caches_.BagCache->CountPendingChests();
  const int32_t position = caches_.LeagueCache->PlayerCurrentPosition();
  // A league that would read. If it reached the cache before the rest was parsed, the log would
  // gain a "league" line and the position would change to 2.
  const Json good_league = {
      {"leaderboardId", "x"}, {"type", "silver"}, {"validUntil", "2026-01-08T00:00:00Z"}, {"rank", 2}};
  // In turn: a row without earnings and with text as its rank, a bag that is a number, a missing
  // "up", and a league type the config lacks. The last one passes the parsing phase and fails in
  // UpdateLeague, before the bags are replaced.
  for (const Json& answer : {
           Json{{"playerLeague", good_league},
                {"players", Json::array({{{"id", Me()}, {"rank", "first"}}})},
                {"up", 1},
                {"down", 1}},
           Json{{"playerLeague", good_league}, {"pendingChests", Json::array({42})}, {"up", 1}, {"down", 1}},
           Json{{"playerLeague", good_league}, {"down", 1}},
           Json{{"playerLeague", {{"type", "platinum"}}}, {"up", 1}, {"down", 1}},
       }) {
    backend_.AnswerOnce(LeaguesClient::kChangeLeagueRoute, Reply::Success(answer));
    Change();
    backend_.Deliver();
  }
  // A refusal takes the other handler and must end the same way.
  backend_.AnswerOnce(LeaguesClient::kChangeLeagueRoute, Reply::Error("ZET-500", "down"));
  Change();
  backend_.Deliver();
  // Four unreadable answers and one refusal give exactly five entries. A "league" line among them
  // would mean that the cache had notified.
  EXPECT_EQ(log_, std::vector<std::string>(5, "failure"));
  EXPECT_EQ(caches_.BagCache->CountPendingChests(), pending);
  EXPECT_EQ(caches_.LeagueCache->PlayerCurrentPosition(), position);
}

TEST_F(LeaguesClientTest, TopnLeagueTakesTheCallersTimeOutAndKeepsTheServersOrder) {
  // The ranks arrive as 3, 1, 2, so sorting by rank anywhere on the way would change the ids
  // checked below.
  backend_.Answer(
      LeaguesClient::kGetTopnLeagueRoute,
      Reply::Success(
          {{"players", Json::array({Row("c", 3, 10), Row("a", 1, 50), Row("b", 2, 20)})}, {"up", 2}, {"down", 0}}));
  std::vector<std::string> ids;
  const auto read = [&](const LeagueRanking& ranking) {
    ids.clear();
    for (const auto& entry : ranking.Entries) ids.push_back(entry->PlayerId());
    Log("ranking up " + std::to_string(ranking.Promotion));
  };
  client_.GetTopnLeague(2, read, Logs("failure"));
  backend_.Deliver();
  // The caller's 2 must reach the connection unchanged, while the overload without a timeout sends
  // the default.
  EXPECT_EQ(backend_.SentRequests().back().timeout, 2);
  client_.GetTopnLeague(read, Logs("failure"));
  backend_.Deliver();
  EXPECT_EQ(backend_.SentRequests().back().timeout, core::IMetagameClient::kDefaultTimeout);
  EXPECT_EQ(ids, (std::vector<std::string>{"c", "a", "b"}));
  EXPECT_EQ(log_, (std::vector<std::string>{"ranking up 2", "ranking up 2"}));
  // An empty "players" array is valid, so the failure comes from the missing numbers.
  backend_.AnswerOnce(LeaguesClient::kGetTopnLeagueRoute, Reply::Success({{"players", Json::array()}}));
  client_.GetTopnLeague(read, Logs("failure"));
  backend_.Deliver();
  EXPECT_EQ(log_.back(), "failure");  // no "up"
}

}  // namespace
}  // namespace metagame
