/*
 * Runs the matchmaking clients against a fake backend and checks what they send and which
 * callbacks they call. A test scripts an answer if it needs a special one, asks for a match, calls
 * Deliver so that the queued request goes out and is answered, then pushes a match by hand and
 * reads the Outcome its callbacks filled in. Request bodies are read only after Deliver. The
 * tournament fixture builds on the tour fixture and shares its backend, factories and outcomes,
 * while the null client is tested with no fixture.
 */
#include "metagame/clients/matchmaking_client.h"

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/coroutine_wrapper.h"
#include "match/descriptors/descriptor_test_support.h"
#include "metagame/clients/found_match.h"
#include "metagame/clients/match_push_test_support.h"
#include "metagame/models/tournament_bracket.h"
#include "metagame/models/tournament_test_support.h"
#include "platform/native/protected_store.h"
#include "testing/fixtures/fake_backend.h"

namespace metagame {
namespace {

using core::Json;
using testing_support::FakeBackend;
using Reply = FakeBackend::Reply;

// The shared valid push with its code replaced. The default holds "200", so the client takes it as
// a match; a test that wants a fault spoils one field of this push.
Json MatchPush(const std::string& code = "ZET-200") {
  Json push = testing::MatchPush();
  push["code"] = code;
  return push;
}

// What the callbacks of one request reported. The counter and the list show a callback that ran
// twice, and the optionals tell a callback that did not run from one that reported zero.
struct Outcome {
  std::optional<gameplay_data::MatchmakingData> data;
  std::shared_ptr<networking::IGameplayClient> client;
  std::shared_ptr<const networking::IGameplayRemoteConfig> tolerances;
  std::optional<float> estimated;
  std::vector<std::pair<std::string, std::string>> failures;
  int matches = 0;
};

class MatchmakingClientTest : public ::testing::Test {
 protected:
  // Disposes the gameplay clients that the matches handed over. A destructor's body runs before
  // its members are destroyed, so the factory they came from, and the host and world it was given,
  // still exist here.
  ~MatchmakingClientTest() override {
    for (Outcome& outcome : outcomes_) {
      if (outcome.client) outcome.client->Dispose();
    }
  }
  // Filled by position, so the order has to follow the fields of MatchmakingDependencies. The raw
  // pointers lead to objects this fixture keeps alive, as the clients require.
  MatchmakingDependencies Dependencies() {
    return {backend_.Client(), &backend_.Queue(), &gameplay_,
            &data_factory_,    region_.get(),     &backend_.Login().Preferences()};
  }
  // The callback holds a reference to `outcome` and may run long after this returns, so the
  // outcome has to outlive the backend's last push in the test.
  static OnMatchFound Found(Outcome& outcome) {
    return [&outcome](const gameplay_data::MatchmakingData& data, const auto& client, const auto& tolerances) {
      ++outcome.matches;
      outcome.data = data;
      outcome.client = client;
      outcome.tolerances = tolerances;
    };
  }
  static AfterMatchRequest After(Outcome& outcome) {
    return [&outcome](float estimated) { outcome.estimated = estimated; };
  }
  static MatchFailure Failed(Outcome& outcome) {
    return [&outcome](const std::string& code, const std::string& message) {
      outcome.failures.emplace_back(code, message);
    };
  }
  // Only queues the request: the client is subscribed on return, but the answer comes with the
  // next Deliver. The tour is fixed as "T1", which the first tests look for in the body and in the
  // match.
  Outcome& Request(MatchPaymentMethod method = MatchPaymentMethod::SoftCurrency) {
    Outcome& outcome = outcomes_.emplace_back();
    client_.RequestMatch(Found(outcome), After(outcome), Failed(outcome), "T1", method);
    return outcome;
  }
  // REQUIRES that a request was sent, since back() on an empty list is undefined.
  Json LastBody() const { return backend_.SentRequests().back().body; }

  FakeBackend backend_;
  // The same cache object the backend holds, so what a test sets here is what the client reads.
  std::shared_ptr<RegionCache> region_ = backend_.Caches().RegionCache;
  core::CoroutineWrapper host_{backend_.World(), "gameplay-host"};
  GameplayClientFactory gameplay_{backend_.World(), host_, backend_.Login().Runtime()};
  match_descriptors::testing::DescriptorConfigs configs_;
  match_descriptors::MatchmakingDataFactory data_factory_{configs_.items, configs_.bots, configs_.matches};
  // Members are initialised in declaration order and Dependencies() reads backend_, region_,
  // gameplay_ and data_factory_, so client_ has to stay below them.
  MatchmakingClient client_{Dependencies()};
  // Stable places for what the callbacks write.
  std::deque<Outcome> outcomes_;
};

TEST_F(MatchmakingClientTest, ATourRequestAndItsPushGiveTheMatchOnce) {
  backend_.AnswerOnce(MatchmakingClient::kFindMatchRoute, Reply::Success({{"estimatedTime", 4.5}}));
  Outcome& outcome = Request(MatchPaymentMethod::FreeEntries);
  backend_.Deliver();
  // No ping or region was set, so "pings" is an empty object and "region" is left out instead of
  // being sent empty.
  EXPECT_EQ(LastBody(), Json::parse(R"({"pings": {}, "tour": "T1", "paymentMethod": "FreeEntries"})"));
  const auto& asked = backend_.AskedRequests().back();
  EXPECT_EQ(asked.way, FakeBackend::Way::Queued);
  EXPECT_FALSE(asked.options.has_value());
  // 4.5 is exact in binary, so plain equality holds for the float.
  EXPECT_EQ(outcome.estimated, 4.5f);

  // Covers the second accepted code, "201". The next push carries "200" and would raise `matches`
  // to 2 if the subscription were still there.
  backend_.Push(MatchmakingClient::kFoundMatchRoute, MatchPush("ZET-201"));
  backend_.Push(MatchmakingClient::kFoundMatchRoute, MatchPush());  // no subscriber any more
  EXPECT_EQ(outcome.matches, 1);
  EXPECT_TRUE(outcome.failures.empty());
  ASSERT_TRUE(outcome.data.has_value());
  EXPECT_EQ(outcome.data->MatchId(), "m-1");
  EXPECT_EQ(outcome.data->TourId(), "T1");
  EXPECT_EQ(outcome.data->P1()->PlayerId(), "p-1");
  ASSERT_NE(outcome.client, nullptr);
  EXPECT_FALSE(outcome.client->Connected());
  ASSERT_NE(outcome.tolerances, nullptr);
  EXPECT_FLOAT_EQ(outcome.tolerances->GeneralLatencyTolerance(), 0.25f);
}

TEST_F(MatchmakingClientTest, PingsAndTheMatchmakingRegionAreReadAtEachRequest) {
  // Set after the fixture built client_, so a client that copied these values at construction
  // would send empty pings and no region.
  region_->SetPings({{"eu", 40.5}, {"us", 120.0}});
  region_->SetAutoRegion("eu");
  Request();
  backend_.Deliver();
  EXPECT_EQ(LastBody(), Json::parse(R"({"pings": {"eu": 40.5, "us": 120.0}, "tour": "T1",
      "paymentMethod": "SoftCurrency", "region": "eu"})"));
  EXPECT_EQ(backend_.AskedRequests().back().route, MatchmakingClient::kFindMatchRoute);
}

TEST_F(MatchmakingClientTest, AFailedRequestUnsubscribesAndHandsOnCodeAndMessage) {
  backend_.AnswerOnce(MatchmakingClient::kFindMatchRoute, Reply::Error("ZET-409", "busy"));
  Outcome& outcome = Request();
  backend_.Deliver();
  EXPECT_EQ(outcome.failures, (std::vector<std::pair<std::string, std::string>>{{"ZET-409", "busy"}}));
  ASSERT_EQ(backend_.Aborts().size(), 1u);  // the Abort path ran first
  // The push is a valid match, so only the missing subscription can keep `matches` at 0.
  backend_.Push(MatchmakingClient::kFoundMatchRoute, MatchPush());
  EXPECT_EQ(outcome.matches, 0);
  EXPECT_FALSE(outcome.estimated.has_value());
}

// Each case spoils one field of a valid push, so the code that comes back belongs to that fault.
// Ports 0 and 65536 lie just outside the range 1 to 65535. A missing code reaches `failure` as an
// empty string, since it holds neither "200" nor "201". The last case breaks a tolerance itself: a
// client that stored values while still reading could leave some behind for the check after the
// loop.
TEST_F(MatchmakingClientTest, PushesThatAreNoMatchGoToFailureWithACodeNamingTheFault) {
  struct Case {
    const char* name;
    std::function<void(Json&)> change;
    std::string code;
  };
  // clang-format off
  const std::vector<Case> cases = {
      {"server failure", [](Json& m) { m["code"] = "ZET-500"; }, "ZET-500"},
      {"no code", [](Json& m) { m.erase("code"); }, ""},
      {"no team A", [](Json& m) { m.erase("teamA"); }, MatchPushFault::kNoTeamCode},
      {"empty team B", [](Json& m) { m["teamB"] = Json::array(); }, MatchPushFault::kNoTeamCode},
      {"team an object", [](Json& m) { m["teamA"] = Json::object(); }, MatchPushFault::kNoTeamCode},
      {"ip a number", [](Json& m) { m["ip"] = 127; }, MatchPushFault::kBadIpCode},
      {"no ip", [](Json& m) { m.erase("ip"); }, MatchPushFault::kBadIpCode},
      {"port 0", [](Json& m) { m["port"] = 0; }, MatchPushFault::kBadPortCode},
      {"port too large", [](Json& m) { m["port"] = 65536; }, MatchPushFault::kBadPortCode},
      {"port as text", [](Json& m) { m["port"] = "7777"; }, MatchPushFault::kBadPortCode},
      {"bad slowdown", [](Json& m) { m["slowdownFactor"] = 0; }, MatchPushFault::kBadMatchCode},
      {"unknown transport", [](Json& m) { m["protocolConfig"]["connectionAPI"] = "Pigeon"; }, MatchPushFault::kBadMatchCode},
      {"bad override", [](Json& m) { m["protocolConfig"]["pingTimeout"] = "soon"; }, MatchPushFault::kBadMatchCode},
      {"bad tolerance", [](Json& m) { m["gameplayConfig"]["minStrokeTime"] = Json::array(); }, MatchPushFault::kBadMatchCode},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new request each time, because the push of the case before ended its subscription. The
    // fresh Outcome keeps the expected count at one failure per case.
    Outcome& outcome = Request();
    backend_.Deliver();
    Json push = MatchPush();
    c.change(push);
    EXPECT_NO_THROW(backend_.Push(MatchmakingClient::kFoundMatchRoute, push));
    EXPECT_EQ(outcome.matches, 0);
    // Stops the test when the count is wrong, because the next line reads failures[0].
    ASSERT_EQ(outcome.failures.size(), 1u);
    EXPECT_EQ(outcome.failures[0].first, c.code);
    backend_.Push(MatchmakingClient::kFoundMatchRoute, MatchPush());  // unsubscribed by the first push
    EXPECT_EQ(outcome.matches, 0);
  }
  // A refused push stores no tolerances.
  EXPECT_FALSE(backend_.Login().Preferences().HasKey(networking::GameplayRemoteConfig::kGeneralLatencyToleranceKey));
}

// Two rounds on one client. In the first the cancel is refused, so the push still gives a match,
// and that push ends the subscription. The second round therefore needs a request of its own
// before a successful cancel can be seen to end anything.
TEST_F(MatchmakingClientTest, OnlyASuccessfulCancelUnsubscribes) {
  Outcome& outcome = Request();
  backend_.Deliver();
  std::vector<std::string> cancel_failures;
  int cancelled = 0;
  backend_.AnswerOnce(MatchmakingClient::kCancelMatchRoute, Reply::Error("ZET-500"));
  client_.CancelMatch([&] { ++cancelled; }, [&](const std::string& code) { cancel_failures.push_back(code); });
  backend_.Deliver();
  EXPECT_EQ(LastBody(), Json({{"roomType", "default"}}));
  const auto& asked = backend_.AskedRequests().back();
  ASSERT_TRUE(asked.options.has_value());
  EXPECT_EQ(asked.options->ErrorHandlingStrategy, core::MetagameErrorHandlingStrategy::None);
  EXPECT_EQ(cancel_failures, std::vector<std::string>{"ZET-500"});
  // Strategy None keeps a refused cancel off the abort path, which a refused match request does
  // take.
  EXPECT_TRUE(backend_.Aborts().empty());
  backend_.Push(MatchmakingClient::kFoundMatchRoute, MatchPush());  // still subscribed
  EXPECT_EQ(outcome.matches, 1);

  Outcome& second = Request();
  backend_.Deliver();
  client_.CancelMatch(nullptr, nullptr);  // the forced cancel passes no callbacks
  client_.CancelMatch([&] { ++cancelled; }, nullptr);
  backend_.Deliver();
  // Counted over the whole test: 0 from the refused cancel and 1 from the last one. The cancel
  // without callbacks adds nothing, but its empty functions must not be called.
  EXPECT_EQ(cancelled, 1);
  backend_.Push(MatchmakingClient::kFoundMatchRoute, MatchPush());
  EXPECT_EQ(second.matches, 0);
}

TEST_F(MatchmakingClientTest, UnsubscribeFromRoutesAndADestroyedClientDropThePush) {
  Outcome& outcome = Request();
  backend_.Deliver();
  client_.UnsubscribeFromRoutes();
  backend_.Push(MatchmakingClient::kFoundMatchRoute, MatchPush());
  EXPECT_EQ(outcome.matches, 0);

  // Made outside the block below, because the callbacks still refer to it after `gone` is
  // destroyed.
  Outcome& late = outcomes_.emplace_back();
  {
    // Destroyed while its request is still queued, so both the answer and the push come after the
    // client is gone.
    MatchmakingClient gone(Dependencies());
    gone.RequestMatch(Found(late), After(late), Failed(late), "T1", MatchPaymentMethod::SoftCurrency);
  }
  backend_.Deliver();
  backend_.Push(MatchmakingClient::kFoundMatchRoute, MatchPush());
  EXPECT_EQ(late.matches, 0);
}

TEST(NullMatchmakingClient, CallsNothing) {
  // Built with no dependencies, so no queue could deliver a call later; one flag shared by the
  // five callbacks catches a call made inside these lines.
  NullMatchmakingClient client;
  bool called = false;
  client.RequestMatch([&](const auto&, const auto&, const auto&) { called = true; }, [&](float) { called = true; },
                      [&](const std::string&, const std::string&) { called = true; }, "T1",
                      MatchPaymentMethod::FreeEntries);
  client.CancelMatch([&] { called = true; }, [&](const std::string&) { called = true; });
  client.UnsubscribeFromRoutes();
  EXPECT_FALSE(called);
}

// Adds a player who has entered a tournament. The members declared here are destroyed before the
// base destructor disposes the gameplay clients, so those clients may not rely on them.
class TournamentMatchmakingClientTest : public MatchmakingClientTest {
 protected:
  TournamentMatchmakingClientTest() { events_.UpdateConfig(testing::EventsFile()); }
  // The entry is given the address of player_, and clock_ and events_ too, so it must not outlive
  // the fixture. "me" is the id of player_ and also one of the two players in the bracket. That
  // single bracket is the one LastBracket() gives.
  std::unique_ptr<PlayerTournament> Entry() {
    const Json bracket = {{"bracketId", "q"},
                          {"qualificationSize", 2},
                          {"burnedMatches", 2},
                          {"players", Json::array({{{"id", "rival"}, {"rank", 1}, {"totalMatches", 4}},
                                                   {{"id", "me"}, {"rank", 2}, {"totalMatches", 0}}})}};
    return std::make_unique<PlayerTournament>(
        &player_, Json{{"tournament", testing::TournamentJson()}, {"league", "rookie"}, {"brackets", {bracket}}},
        clock_, events_);
  }
  // Declared before player_, whose constructor takes it.
  native::FileProtectedStore store_{std::filesystem::temp_directory_path() / "dp_tournament_mm_unused.json"};
  Player player_{{backend_.Login().Preferences(), store_}, "prod", "token", "me"};
  EventsConfig events_;
  testing::SetClock clock_;
  TournamentMatchmakingClient tournament_client_{Dependencies()};
};

TEST_F(TournamentMatchmakingClientTest, TheCostIsSetBeforeReturningAndTheMatchIsPlayedInTheTournamentTour) {
  const auto entry = Entry();
  const int32_t burn_cost = entry->CalculateNextMatchCost(entry->LastBracket());
  // With a cost of 0 both cases below would expect the same value, and the test could not tell
  // burning from not burning.
  ASSERT_GT(burn_cost, 0);
  struct Case {
    bool burn;
    int32_t cost;
  };
  for (const Case c : {Case{false, 0}, Case{true, burn_cost}}) {
    Outcome& outcome = outcomes_.emplace_back();
    // A start value other than 0, so a client that leaves `cost` alone is caught in the case
    // without burning as well.
    int32_t cost = 99;
    tournament_client_.RequestMatch(*entry, entry->LastBracket(), Found(outcome), After(outcome), Failed(outcome),
                                    c.burn, true, cost);
    // Checked before Deliver, so the value cannot come from the server's answer.
    EXPECT_EQ(cost, c.cost);
    backend_.Deliver();
    // `suggestConsumable` was passed as true and leaves no trace in the body.
    EXPECT_EQ(LastBody(), Json({{"burnWorstMatch", c.burn}, {"pings", Json::object()}}));
    EXPECT_EQ(backend_.AskedRequests().back().route, TournamentMatchmakingClient::kFindMatchRoute);
    backend_.Push(MatchmakingClient::kFoundMatchRoute, MatchPush());  // the tour route is not its route
    backend_.Push(TournamentMatchmakingClient::kFoundMatchRoute, MatchPush());
    ASSERT_EQ(outcome.matches, 1);
    EXPECT_EQ(outcome.data->TourId(), entry->GetTournament().TourId());
  }
  // Both matches have arrived, so no subscription is left to end. Only the body matters here: an
  // empty object, where the tour client sends a "roomType".
  tournament_client_.CancelMatch(nullptr, nullptr);
  backend_.Deliver();
  EXPECT_EQ(LastBody(), Json::object());
}

}  // namespace
}  // namespace metagame
