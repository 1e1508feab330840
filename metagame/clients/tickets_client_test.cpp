/*
 * Runs the client against a fake backend that records requests and delivers scripted answers when
 * told to. The fixture's observer and the callbacks write to one log, so a test can check cache
 * updates and caller notifications in a single sequence. Requests are made first and nothing is
 * expected of their answers until the backend delivers or runs.
 */
#include "metagame/clients/tickets_client.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testing/fixtures/fake_backend.h"

namespace metagame {
namespace {

using core::Json;
using testing_support::FakeBackend;
using Reply = FakeBackend::Reply;

class TicketsClientTest : public ::testing::Test {
 protected:
  // Each notification logs the new total, so an update that leaves the cache with three tickets
  // shows as "tickets 3".
  TicketsClientTest() {
    observer_ = core::MakeCacheObserver<ITicketsCacheReadonly>([this](const ITicketsCacheReadonly& tickets) {
      log_.push_back("tickets " + std::to_string(tickets.GetTotalTickets(TicketKind::FreeEntryTicket)));
    });
    backend_.Caches().TicketsCache->AddCacheObserverCallback(observer_, true);
  }

  int64_t Tickets() const { return backend_.Caches().TicketsCache->GetTotalTickets(TicketKind::FreeEntryTicket); }

  // Declared first because client_ is built from its parts and keeps references to them; it is
  // also destroyed last.
  FakeBackend backend_;
  TicketsClient client_{backend_.Login().Player(), backend_.Client(), backend_.Queue(),
                        backend_.Caches().TicketsCache.get()};
  std::vector<std::string> log_;
  core::CacheObserver<ITicketsCacheReadonly> observer_;
};

TEST_F(TicketsClientTest, TheDirectLoadsSendTheAccountAndTheQueuedReloadAnEmptyBody) {
  const Json account = {{"playerId", backend_.Login().PlayerId()},
                        {"accessToken", backend_.Login().Player().AccessToken()}};
  // Empty callbacks are passed on purpose: the client has to accept them.
  client_.UpdateTickets(nullptr, nullptr);
  client_.RefreshTickets();
  client_.TryRefreshTickets();
  const std::vector<FakeBackend::Asked>& asked = backend_.AskedRequests();
  ASSERT_EQ(asked.size(), 3u);
  EXPECT_EQ(asked[0].way, FakeBackend::Way::Direct);
  EXPECT_EQ(asked[1].way, FakeBackend::Way::Direct);
  EXPECT_EQ(asked[2].way, FakeBackend::Way::Queued);
  ASSERT_TRUE(asked[2].options.has_value());
  EXPECT_EQ(asked[2].options->MaxRetries, 3);
  // The client sets only the retry count and leaves the error strategy unset.
  EXPECT_FALSE(asked[2].options->ErrorHandlingStrategy.has_value());
  const std::vector<FakeBackend::Sent> sent = backend_.SentRequests();
  EXPECT_EQ(sent[0].body, account);
  EXPECT_EQ(sent[1].body, account);
  EXPECT_EQ(sent[2].body, Json::object());
  for (const FakeBackend::Sent& request : sent) EXPECT_EQ(request.route, TicketsClient::kGetTicketsRoute);
}

TEST_F(TicketsClientTest, AnAnswerReloadsTheCacheBeforeTheCallerAndALoadInstanceOnlyHandsItOn) {
  const Json answer = testing_support::FixtureLogin::Payload("tickets");
  backend_.Answer(TicketsClient::kGetTicketsRoute, Reply::Success(answer));
  client_.UpdateTickets([this, &answer](const Json& handed) { log_.push_back(handed == answer ? "success" : "other"); },
                        nullptr);
  backend_.Deliver();
  // The order matters: a caller that reads the cache in its success callback must find the new
  // tickets there.
  EXPECT_EQ(log_, (std::vector<std::string>{"tickets 3", "success"}));

  log_.clear();
  // With a null cache the answer is not read at all, so the log holds the caller's entry and no
  // "tickets" line.
  TicketsClient loader(backend_.Login().Player(), backend_.Client(), backend_.Queue(), nullptr);
  loader.UpdateTickets([this](const Json&) { log_.push_back("success"); }, nullptr);
  backend_.Deliver();
  EXPECT_EQ(log_, std::vector<std::string>{"success"});
}

TEST_F(TicketsClientTest, AnAnswerThatDoesNotReadChangesNothingAndFails) {
  // Fills the cache with three tickets first, so that "unchanged" can be told from "empty". The
  // log is then cleared of this update's own entry.
  backend_.Caches().TicketsCache->UpdateCache(testing_support::FixtureLogin::Payload("tickets"));
  log_.clear();
  backend_.Answer(TicketsClient::kGetTicketsRoute, Reply::Success({{"tickets", "none"}}));
  std::string code;
  client_.UpdateTickets([this](const Json&) { log_.push_back("success"); },
                        [&](const std::string& c, const Json&) { code = c; });
  // The same unreadable answer also goes through the queued way, where the cleared flag is the
  // only sign that the reload ended.
  client_.TryRefreshTickets();
  backend_.Deliver();
  EXPECT_EQ(code, "ZET-500");
  // An empty log shows both that success never ran and that the observer heard of no update.
  EXPECT_TRUE(log_.empty());
  EXPECT_EQ(Tickets(), 3);
  EXPECT_FALSE(client_.WaitingForRefresh());
}

TEST_F(TicketsClientTest, TheReloadFlagClearsOnTheAnswerAndWhenTheReloadFailsForGood) {
  // Answers a single request, which leaves the route free for the error scripted below.
  backend_.AnswerOnce(TicketsClient::kGetTicketsRoute,
                      Reply::Success(testing_support::FixtureLogin::Payload("tickets")));
  client_.TryRefreshTickets();
  EXPECT_TRUE(client_.WaitingForRefresh());
  backend_.Deliver();
  EXPECT_FALSE(client_.WaitingForRefresh());
  EXPECT_EQ(Tickets(), 3);

  backend_.Answer(TicketsClient::kGetTicketsRoute, Reply::Error("ZET-503", "down"));
  client_.TryRefreshTickets();
  backend_.RunFor(30.0f);
  // The error answers every attempt, so the second reload makes 1 + 3 retries = 4 requests; with
  // the first reload's one that is 5.
  EXPECT_EQ(backend_.SentRequests().size(), 5u);  // one, then four attempts
  EXPECT_FALSE(client_.WaitingForRefresh());
  EXPECT_EQ(Tickets(), 3);
}

TEST_F(TicketsClientTest, AFailedDirectLoadHandsOnTheCodeAndTheAnswer) {
  backend_.Answer(TicketsClient::kGetTicketsRoute, Reply::Error("ZET-401", "", {{"why", "token"}}));
  std::string code;
  Json data;
  client_.UpdateTickets(nullptr, [&](const std::string& c, const Json& d) {
    code = c;
    data = d;
  });
  backend_.Deliver();
  EXPECT_EQ(code, "ZET-401");
  // The extra object of an error reply reaches the caller under "payload", not at the top level.
  EXPECT_EQ(data["payload"], Json({{"why", "token"}}));
}

}  // namespace
}  // namespace metagame
