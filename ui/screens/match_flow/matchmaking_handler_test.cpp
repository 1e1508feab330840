// The matchmaking handlers over the fake backend's matchmaking routes: one cancel in flight, the refused cancels
// ("400" silent, "404" ends matchmaking), the forced cancel and the lost metagame connection before and after a
// match, the string suggestion per mode, the tournament's reserved gems and the friend handler's log-only answers.

#include "ui/screens/match_flow/matchmaking_handler.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/config/remote_config.h"
#include "core/logging/log_sink.h"
#include "core/logging/logger.h"
#include "ui/screens/match_flow/friend_matchmaking_handler.h"
#include "ui/screens/match_flow/matchmaking_flow_test_support.h"
#include "ui/screens/match_flow/tour_matchmaking_handler.h"
#include "ui/screens/match_flow/tournament_matchmaking_handler.h"

namespace match_flow {
namespace {

using Reply = ::testing_support::FakeBackend::Reply;
constexpr const char* kCancelRoute = metagame::MatchmakingClient::kCancelMatchRoute;

// Not itself a gtest fixture, so a test can build a new Search for each case of a table and start
// with a fresh backend, a fresh handler and zeroed counters. MatchmakingHandlerTest mixes it in
// for the tests that need a single rig.
struct Search : testing_support::MatchmakingFlowRig {
  Search() {
    cancelled_ = handler_->MatchCancelled().Subscribe([this] { ++cancelledEvents; });
    found_ = handler_->MatchFound().Subscribe([this](const auto&, const auto&, const auto&) { ++foundEvents; });
  }
  // Passes no callback for the request. Deliver then lets the fake backend work through what was
  // asked, so the search is running when the method returns.
  void Request() {
    handler_->RequestMatch(nullptr);
    backend.Deliver();
  }
  // Nothing is delivered after the push: the handler hears a pushed match at once, which is why
  // the tests can check foundEvents on the very next line.
  void Find() {
    Request();
    backend.Push(metagame::MatchmakingClient::kFoundMatchRoute, Match());
  }
  int64_t Count(const std::string& route) {
    const auto routes = Routes();
    return std::count(routes.begin(), routes.end(), route);
  }
  // Matches on the start of the report, so whatever text follows the event name does not affect
  // the count.
  int64_t Reports(const std::string& prefix) {
    return std::count_if(reports.reports.begin(), reports.reports.end(),
                         [&](const std::string& r) { return r.starts_with(prefix); });
  }

  // Declared before the counters and subscriptions because members are destroyed in reverse order:
  // the subscriptions go first, while the handler's events and the counters their lambdas write to
  // still exist.
  std::unique_ptr<TourMatchmakingHandler> handler_ = MakeTourHandler();
  int cancelledEvents = 0;
  int foundEvents = 0;
  core::Subscription cancelled_;
  core::Subscription found_;
};

class MatchmakingHandlerTest : public ::testing::Test, public Search {};

TEST_F(MatchmakingHandlerTest, OneCancelIsInFlightAtATime) {
  Request();
  // Silence leaves the first cancel unanswered, so the second press arrives while the first is
  // still in flight. With an ordinary reply the test could not tell a blocked press from a late
  // one.
  backend.AnswerOnce(kCancelRoute, Reply::Silence());
  handler_->CancelMatch();
  handler_->CancelMatch();
  backend.Deliver();
  EXPECT_EQ(Count(kCancelRoute), 1);
  EXPECT_EQ(Reports("PressedCancelMatchmaking"), 1);
  // Sending the cancel is not enough to end matchmaking for the screen; the event comes only with
  // the answer given below.
  EXPECT_EQ(cancelledEvents, 0);
  // The cancel was the last request to go out, so it sits at the end of the sent list, at size
  // minus one.
  backend.AnswerSent(backend.SentRequests().size() - 1, Reply::Success({}));
  backend.Deliver();
  EXPECT_EQ(cancelledEvents, 1);
}

TEST_F(MatchmakingHandlerTest, RefusedCancelsAreSilentOrEndMatchmakingByTheirCode) {
  struct Case {
    const char* code;
    bool found;
    int64_t errorReports;
    int cancelled;
    // Compared with the negation of Cancelling(): true means that the refusal released the
    // in-flight flag and a further press would be sent.
    bool mayCancelAgain;
    // Tells whether a match pushed after the refusal still reaches the handler. It is read only in
    // the cases where no match was found beforehand.
    bool subscribed;
  };
  // Take the first "404" row: one error report, one cancelled event, Cancelling() stays true and a
  // later match raises nothing. The "500" row also reports one error, but the search goes on and
  // the later match is counted.
  const Case cases[] = {
      {"ZET-400", false, 0, 0, true, true},
      {"ZET-500", false, 1, 0, true, true},
      {"ZET-404", false, 1, 1, false, false},
      // A "404" after the match was found still closes, and the player may press again.
      {"ZET-404", true, 1, 1, true, false},
  };
  for (const Case& c : cases) {
    // A rig per row, since a refused cancel changes the handler's state and the next row must not
    // inherit it.
    Search t;
    t.Request();
    if (c.found) t.backend.Push(metagame::MatchmakingClient::kFoundMatchRoute, t.Match());
    t.backend.AnswerOnce(kCancelRoute, Reply::Error(c.code));
    t.handler_->CancelMatch();
    t.backend.Deliver();
    EXPECT_EQ(t.Reports("MatchmakingError"), c.errorReports) << c.code;
    EXPECT_EQ(t.cancelledEvents, c.cancelled) << c.code;
    EXPECT_EQ(!t.handler_->Cancelling(), c.mayCancelAgain) << c.code;
    if (!c.found) {
      t.backend.Push(metagame::MatchmakingClient::kFoundMatchRoute, t.Match());
      EXPECT_EQ(t.foundEvents, c.subscribed ? 1 : 0) << c.code;
    }
  }
}

TEST_F(MatchmakingHandlerTest, BackgroundAndLostConnectionEndOnlyASearchWithoutMatch) {
  struct Case {
    const char* name;
    bool found;
    std::function<void(Search&)> end;
  };
  const std::vector<Case> cases = {
      {"background", false, [](Search& t) { t.handler_->ForceCancelMatch(); }},
      {"background after found", true, [](Search& t) { t.handler_->ForceCancelMatch(); }},
      {"connection lost", false,
       [](Search& t) {
         // Raises the network handler's event directly, so the case needs no real connection to
         // drop.
         t.backend.Client()->Handler()->Disconnected().Raise(*t.backend.Client(), veskel::NetworkError{});
       }},
      {"connection lost after found", true,
       [](Search& t) {
         t.backend.Client()->Handler()->Disconnected().Raise(*t.backend.Client(), veskel::NetworkError{});
       }},
  };
  for (const Case& c : cases) {
    Search t;
    c.found ? t.Find() : t.Request();
    // Without an answer to the cancel, a counted event can come only from the forced end itself
    // and not from a successful reply.
    t.backend.AnswerOnce(kCancelRoute, Reply::Silence());
    c.end(t);
    // At once, without waiting for the cancel's answer.
    EXPECT_EQ(t.cancelledEvents, c.found ? 0 : 1) << c.name;
  }
  // The second half lets the cancel through: ending at once must still send one cancel and one
  // report, and a match that arrives afterwards must be ignored.
  Search t;
  t.Request();
  t.handler_->ForceCancelMatch();
  t.backend.Deliver();
  EXPECT_EQ(t.Count(kCancelRoute), 1);
  EXPECT_EQ(t.Reports("MinimizedMatchmaking"), 1);
  t.backend.Push(metagame::MatchmakingClient::kFoundMatchRoute, t.Match());
  EXPECT_EQ(t.foundEvents, 0);
}

TEST_F(MatchmakingHandlerTest, TheStringSuggestionDependsOnTheModeAndTheRemoteSwitch) {
  const auto tours = backend.Configs().ToursConfig();
  const auto highest = Caches().PlayerCache->HighestUnlockedTour(*tours);
  ASSERT_TRUE(highest);
  const bool aboveFirst = highest->TourNumber() > 1;
  // The two configurations differ only in the last flag, which decides whether the friend handler
  // may suggest a string at all.
  gameplay_data::FriendMatchConfiguration allStrings(0, kTourId, true);
  gameplay_data::FriendMatchConfiguration ownStrings(0, kTourId, false);
  for (const bool enabled : {false, true}) {
    // The switch changes after handler_ was built, and handler_ must follow it in both rounds, so
    // the handler has to read the configuration when asked and not keep a copy from its
    // construction.
    bench.ChangeRemoteConfig([enabled](core::RemoteConfig& config) { config.SetEnableConsumables(enabled); });
    EXPECT_EQ(handler_->ConsumableSuggestionEnabled(), enabled && aboveFirst);
    FriendMatchmakingHandler all(matchFactory, *Caches().PlayerCache, *backend.Client(), reports, allStrings,
                                 bench.Configuration());
    FriendMatchmakingHandler own(matchFactory, *Caches().PlayerCache, *backend.Client(), reports, ownStrings,
                                 bench.Configuration());
    EXPECT_EQ(all.ConsumableSuggestionEnabled(), enabled);
    EXPECT_FALSE(own.ConsumableSuggestionEnabled());
  }
  // Guards the loop above: with a fixture player still on the first tour, the tour handler would
  // answer false in both rounds and the switch would go untested.
  EXPECT_TRUE(aboveFirst);
  // A player whose highest unlocked tour is the first never gets it in tours.
  core::Json player = ::testing_support::FixtureLogin::Payload("player");
  // Replaces the whole tours object, so the first tour is the only one this player has.
  player["tours"] = {{kTourId, {{"trophies", 10}, {"relocked", false}}}};
  metagame::PlayerCache newcomer(&backend.Login().Player(), backend.Login().LifetimeEvents(), *tours,
                                 bench.Configuration(), texts);
  newcomer.UpdateCache(player);
  ASSERT_EQ(newcomer.HighestUnlockedTour(*tours)->TourNumber(), 1);
  TourMatchmakingHandler firstTour(matchFactory, tours->GetTourById(kTourId), *tours,
                                   metagame::MatchPaymentMethod::FreeEntries, newcomer, matchmaking, *backend.Client(),
                                   reports, bench.Configuration());
  EXPECT_FALSE(firstTour.ConsumableSuggestionEnabled());
}

// Stands in for the tournament client and never answers, so a reservation made by a request stays
// open until the handler is disposed.
class PricedTournamentClient final : public metagame::ITournamentMatchmakingClient {
 public:
  int32_t price = 0;
  int requests = 0;
  void RequestMatch(const metagame::PlayerTournament&, const metagame::TournamentBracket&, metagame::OnMatchFound,
                    metagame::AfterMatchRequest, metagame::MatchFailure, bool burnWorstMatch, bool,
                    int32_t& hardCurrencyCost) override {
    ++requests;
    // The cost is an out parameter written only when burning; otherwise the value the caller
    // passed in stays as it was.
    if (burnWorstMatch) hardCurrencyCost = price;
  }
  void CancelMatch(metagame::CancelSuccess, metagame::CancelFailure) override {}
  void UnsubscribeFromRoutes() override {}
};

TEST_F(MatchmakingHandlerTest, ATournamentReservesTheBurnPriceUntilDisposed) {
  const core::Json entry = {
      {"tournament", ::testing_support::FixtureLogin::Payload("event_tournament")["nextTournament"]},
      {"league", "rookie"},
      {"brackets", core::Json::array()}};
  const auto tournament = std::make_shared<metagame::PlayerTournament>(
      &backend.Login().Player(), entry, backend.Login().Clock(), *backend.Configs().EventsConfig());
  // front() on an empty vector is undefined behaviour, so the test stops here if the fixture has
  // no rounds.
  ASSERT_FALSE(tournament->GetTournament().Rounds().empty());
  const metagame::TournamentBracket bracket({{"bracketId", "b-1"}}, &backend.Login().Player(),
                                            tournament->GetTournament().Rounds().front());
  PricedTournamentClient client;
  client.price = 7;
  const int32_t gems = Caches().PlayerCache->HardCurrency();
  // Both rounds use the same player cache, so the burning round also depends on the first one
  // having left the gems unchanged. With a price of 7, the balance reads gems - 7 after the
  // request and gems again after Dispose.
  for (const bool burn : {false, true}) {
    TournamentMatchmakingHandler handler(matchFactory, *Caches().PlayerCache, tournament, bracket, burn, client,
                                         *backend.Client(), reports, bench.Configuration());
    handler.RequestMatch(nullptr);
    EXPECT_EQ(Caches().PlayerCache->HardCurrency(), burn ? gems - 7 : gems) << burn;
    handler.Dispose();
    EXPECT_EQ(Caches().PlayerCache->HardCurrency(), gems) << burn;
  }
}

// The screen asks for a match as it shows, on every healthy friendly match: that request logs nothing; a cancel
// still logs the error.
TEST_F(MatchmakingHandlerTest, TheFriendHandlersRequestLogsNothingAndItsCancelLogsTheError) {
  auto sink = std::make_shared<core::RecordingLogSink>();
  core::Logger::Install(std::make_shared<core::StructuredLogger>(
      std::make_shared<core::LoggingLevelSwitch>(core::LogEventLevel::Verbose), sink));
  FriendMatchmakingHandler handler(matchFactory, *Caches().PlayerCache, *backend.Client(), reports,
                                   gameplay_data::FriendMatchConfiguration(0, kTourId, true), bench.Configuration());
  handler.RequestMatch([](float) {});
  // Takes a copy of the lines between the two calls, so that each call's logging can be judged
  // separately.
  const std::vector<std::string> after_request = sink->Lines();
  handler.CancelMatch();
  const std::vector<std::string> after_cancel = sink->Lines();
  // The recording logger is removed before the checks, because a failed ASSERT returns from the
  // test and would otherwise leave it installed for later tests. Dispose also runs after this,
  // outside the recording.
  core::Logger::Install(nullptr);
  handler.Dispose();
  // The streamed part is evaluated only when the check fails, so front() is never called on an
  // empty list.
  EXPECT_TRUE(after_request.empty()) << after_request.front();
  ASSERT_EQ(after_cancel.size(), 1u);
  EXPECT_NE(after_cancel[0].find(FriendMatchmakingHandler::kNoQueueLog), std::string::npos) << after_cancel[0];
}

TEST_F(MatchmakingHandlerTest, TheFriendHandlerOnlyLogsAndLetsGoOfTheConnectionWhenDisposed) {
  FriendMatchmakingHandler handler(matchFactory, *Caches().PlayerCache, *backend.Client(), reports,
                                   gameplay_data::FriendMatchConfiguration(0, kTourId, true), bench.Configuration());
  // One counter serves the cancelled event, the failed event and the request callback, since none
  // of them may fire.
  int events = 0;
  core::Subscription a = handler.MatchCancelled().Subscribe([&] { ++events; });
  core::Subscription b = handler.MatchFailed().Subscribe([&](const std::string&, const std::string&) { ++events; });
  handler.RequestMatch([&](float) { ++events; });
  handler.CancelMatch();
  handler.ForceCancelMatch();
  backend.Deliver();
  EXPECT_EQ(events, 0);
  EXPECT_EQ(Count(metagame::MatchmakingClient::kFindMatchRoute), 0);
  // The rig's own handler_ listens to the same event, so the test compares with the count just
  // before Dispose instead of expecting zero.
  const size_t listeners = backend.Client()->Handler()->Disconnected().Count();
  handler.Dispose();
  EXPECT_EQ(backend.Client()->Handler()->Disconnected().Count(), listeners - 1);
}

}  // namespace
}  // namespace match_flow
