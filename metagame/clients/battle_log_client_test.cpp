/*
 * Checks when the client asks the backend, when it answers from the cache and what a failed or
 * cancelled request leaves behind. A test prepares an answer, calls Get and then Deliver, which
 * brings the answer to the callbacks. The fixture records the opponents and failure codes those
 * callbacks receive, and the device clock is moved by hand to make the history expire.
 */
#include "metagame/clients/battle_log_client.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "metagame/clients/client_test_support.h"

namespace metagame {
namespace {

using core::Json;
using testing_support::FakeBackend;
using Reply = FakeBackend::Reply;

Json Member(const std::string& id) {
  return {{"id", id},          {"name", id + "-name"},   {"trophies", 100},
          {"tourId", "Tour1"}, {"items", Json::array()}, {"reward", {{"softCurrency", 5}, {"trophies", 1}}}};
}

// One match the player won per opponent.
Json History(const std::string& player_id, const std::vector<std::string>& opponents) {
  Json history = {{"matchHistory", Json::array()}};
  for (const std::string& opponent : opponents) {
    history["matchHistory"].push_back({{"winnerTeam", Json::array({Member(player_id)})},
                                       {"loserTeam", Json::array({Member(opponent)})},
                                       {"createdAt", "2025-12-30T10:00:00Z"},
                                       {"validReplay", false},
                                       {"winnerPoints", 7},
                                       {"loserPoints", 2}});
  }
  return history;
}

class BattleLogClientTest : public ::testing::Test, protected testing::ClientTestSession {
 protected:
  std::shared_ptr<BattleLogClient> client_ =
      std::make_shared<BattleLogClient>(backend_.Queue(), *caches_.BattleLogCache);
  std::vector<std::string> opponents_;
  std::vector<std::string> codes_;

  int32_t Get() {
    return client_->GetBattleLogs(
        [this](const IBattleLogCacheReadonly::History& history) {
          // Cleared first so the list shows only the latest history. codes_ is never cleared and
          // so keeps the failures of a whole test in order.
          opponents_.clear();
          for (const BattleLogEntry& entry : *history) opponents_.push_back(entry.opponentTeamId);
        },
        [this](const std::string& code) { codes_.push_back(code); });
  }
  void AnswerHistory(const std::vector<std::string>& opponents) {
    // The logged-in player is put in the winning team, so the entry's opponent is the losing
    // member: "a" here reads back as opponentTeamId "a".
    backend_.AnswerOnce(BattleLogClient::kMatchHistoryRoute,
                        Reply::Success(History(backend_.Login().PlayerId(), opponents)));
  }
};

TEST_F(BattleLogClientTest, TheHistoryIsFreshForThirtySecondsOfTheDeviceClock) {
  AnswerHistory({"a"});
  const int32_t id = Get();
  // A positive id tells a sent request from kAnsweredFromCache, which is -1.
  EXPECT_GT(id, 0);
  EXPECT_EQ(LastAsked().way, FakeBackend::Way::OffQueue);
  EXPECT_FALSE(LastAsked().options.has_value());
  backend_.Deliver();
  EXPECT_EQ(LastBody(), Json::object());
  EXPECT_EQ(opponents_, std::vector<std::string>{"a"});

  opponents_.clear();
  backend_.Login().DeviceClock().AdvanceMilliseconds(30'000);
  EXPECT_EQ(Get(), BattleLogClient::kAnsweredFromCache);
  EXPECT_EQ(opponents_, std::vector<std::string>{"a"});  // inside the call
  EXPECT_EQ(backend_.AskedRequests().size(), 1u);

  // At exactly 30,000 ms the history was still fresh. This one millisecond makes it 30,001, so the
  // next Get sends a second request.
  backend_.Login().DeviceClock().AdvanceMilliseconds(1);
  AnswerHistory({"b", "c"});
  EXPECT_GT(Get(), id);
  backend_.Deliver();
  EXPECT_EQ(opponents_, (std::vector<std::string>{"b", "c"}));
  EXPECT_EQ(backend_.AskedRequests().size(), 2u);
}

TEST_F(BattleLogClientTest, AFailureOrAnAnswerThatDoesNotReadKeepsTheOldHistory) {
  AnswerHistory({"a"});
  Get();
  backend_.Deliver();
  // Moves well past the 30 s limit so that the next Get asks the backend. The third Get asks again
  // with no further clock change, since the refused answer did not renew the cache.
  backend_.Login().DeviceClock().AdvanceMilliseconds(60'000);
  backend_.AnswerOnce(BattleLogClient::kMatchHistoryRoute, Reply::Error("ZET-503", "busy"));
  Get();
  backend_.Deliver();
  // The answer arrives as a success, but "winnerTeam" is text instead of an array, so reading it
  // fails and the caller gets "ZET-500".
  backend_.AnswerOnce(BattleLogClient::kMatchHistoryRoute,
                      Reply::Success({{"matchHistory", Json::array({{{"winnerTeam", "x"}}})}}));
  Get();
  backend_.Deliver();
  EXPECT_EQ(codes_, (std::vector<std::string>{"ZET-503", "ZET-500"}));
  ASSERT_EQ(caches_.BattleLogCache->GetHistory()->size(), 1u);
  EXPECT_EQ((*caches_.BattleLogCache->GetHistory())[0].opponentTeamId, "a");
}

TEST_F(BattleLogClientTest, ACancelledRequestCallsNobodyBack) {
  AnswerHistory({"a"});
  core::RequestCanceler canceler;
  canceler.Add(client_, Get());
  canceler.CancelRequests();
  // Delivering after the cancel gives the prepared answer its chance to arrive, so the empty lists
  // show that neither callback ran.
  backend_.Deliver();
  EXPECT_TRUE(opponents_.empty());
  EXPECT_TRUE(codes_.empty());
}

}  // namespace
}  // namespace metagame
