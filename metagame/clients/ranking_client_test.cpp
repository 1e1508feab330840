/*
 * Drives the ranking client against a fake backend: each test scripts replies per route, makes the
 * calls, and lets Deliver run the callbacks. Those callbacks leave their trace in a log and in a
 * list of formatted rows, which the tests compare with the expected text.
 */
#include "metagame/clients/ranking_client.h"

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

// Builds one complete "players" element; trophies fall as rank rises, so rank 1 has 999. A null
// `status` leaves the key out altogether instead of sending null.
Json Row(const std::string& id, int rank, Json status) {
  Json row = {{"id", id}, {"rank", rank}, {"trophies", 1000 - rank}, {"name", id}, {"winStreak", 2}};
  if (!status.is_null()) row["status"] = std::move(status);
  return row;
}

class RankingClientTest : public ::testing::Test, protected testing::ClientTestSession {
 protected:
  // Held by shared_ptr because the cancel test hands the client itself to the RequestCanceler.
  std::shared_ptr<RankingClient> client_ = std::make_shared<RankingClient>(backend_.Queue(), *caches_.PlayerCache);
  std::vector<std::string> rows_;

  IRankingClient::Success Read() {
    return [this](const std::vector<RankingEntryPtr>& entries) {
      // Rows are replaced on each success while the log keeps growing, so rows_ shows just the
      // latest answer.
      rows_.clear();
      for (const auto& e : entries) {
        rows_.push_back(e->PlayerId() + (e->IsPlayer() ? "*" : "") + " " +
                        PlayerOnlineStatusUtils::Convert(e->OnlineStatus()));
      }
      Log("success");
    };
  }
  IRankingClient::Failure Fail() {
    return [this](const std::string& code) { Log("failure " + code); };
  }
};

TEST_F(RankingClientTest, BothRankingsGoOffTheQueueAndKeepTheAnswersRows) {
  const std::string me = backend_.Login().PlayerId();
  backend_.Answer(
      RankingClient::kTopnGlobalRoute,
      Reply::Success(
          {{"players", Json::array({Row("a", 1, "playing"), Row(me, 2, "offline"), Row("b", 3, nullptr)})}}));
  backend_.Answer(RankingClient::kAroundPlayerRoute, Reply::Success(Json::object()));
  const int32_t top = client_->GetGlobalRanking(Read(), Fail());
  EXPECT_EQ(LastAsked().way, FakeBackend::Way::OffQueue);
  EXPECT_FALSE(LastAsked().options.has_value());
  EXPECT_EQ(LastAsked().id, top);
  backend_.Deliver();
  EXPECT_EQ(LastBody(), Json::object());
  // The player's own row was sent as "offline" yet reads online, and row b, sent without a status,
  // reads offline.
  EXPECT_EQ(rows_, (std::vector<std::string>{"a playing", me + "* online", "b offline"}));

  EXPECT_GT(client_->GetGlobalRankingAroundPlayer(Read(), Fail()), top);
  EXPECT_EQ(LastAsked().route, RankingClient::kAroundPlayerRoute);
  backend_.Deliver();
  // The first answer left three rows here, so an empty list also proves that the second `success`
  // ran and cleared them.
  EXPECT_TRUE(rows_.empty());  // no "players"
  EXPECT_EQ(log_, (std::vector<std::string>{"success", "success"}));
}

TEST_F(RankingClientTest, ARefusalHandsOnItsCodeAndAnAnswerThatDoesNotReadFails) {
  backend_.AnswerOnce(RankingClient::kTopnGlobalRoute, Reply::Error("ZET-401", "no"));
  client_->GetGlobalRanking(Read(), Fail());
  backend_.Deliver();
  // The row is an object with an id but none of the other fields, so the failure comes from
  // reading the entry, not from the shape of "players".
  backend_.AnswerOnce(RankingClient::kTopnGlobalRoute, Reply::Success({{"players", Json::array({{{"id", "x"}}})}}));
  client_->GetGlobalRanking(Read(), Fail());
  backend_.Deliver();
  EXPECT_EQ(log_, (std::vector<std::string>{"failure ZET-401", "failure ZET-500"}));
}

TEST_F(RankingClientTest, ACancelledRequestCallsNobody) {
  // One scripted reply would succeed and the other would fail, so the empty log covers both kinds
  // of callback.
  backend_.Answer(RankingClient::kTopnGlobalRoute, Reply::Success({{"players", Json::array()}}));
  backend_.Answer(RankingClient::kAroundPlayerRoute, Reply::Error("ZET-500"));
  core::RequestCanceler canceler;
  canceler.Add(client_, client_->GetGlobalRanking(Read(), Fail()));
  canceler.Add(client_, client_->GetGlobalRankingAroundPlayer(Read(), Fail()));
  canceler.CancelRequests();
  // Delivery comes after the cancel; before it the log would be empty even without cancelling.
  backend_.Deliver();
  EXPECT_TRUE(log_.empty());
}

}  // namespace
}  // namespace metagame
