/*
 * Scripts the events a match handler listens to and checks what it does in answer, and in which
 * order. Many of the fakes write into the fixture's one log, so a single comparison covers the
 * order across several collaborators; hub requests, analytics and end screen calls are kept in
 * lists of their own. A fixture test sets its switches, calls Handler() to build the handler from
 * them, raises events through the scripted client and then compares the lists. The leagues and
 * events fakes keep the callbacks they are given, so the test decides when, or whether, an answer
 * arrives.
 */
#include "app/matches/match_handler.h"

#include <gtest/gtest.h>

#include "app/matches/match_handler_test_support.h"
#include "app/matches/match_reward_test_support.h"
#include "match/loop/game_loop.h"
#include "match/networking/null_gameplay_client.h"
#include "platform/engine/world.h"
#include "testing/fixtures/fixture_login.h"
#include "testing/main_hub/recording_main_hub_presenter.h"
#include "testing/startup/recording_connection_ui_handler.h"
#include "ui/screens/main_hub/main_hub_present_request_pool.h"
#include "ui/screens/main_hub/main_hub_present_requester_test_support.h"
#include "ui/screens/match_flow/end_match_controller_test_support.h"

namespace matches {
namespace {

using networking::MatchEndedMessage;
using testing::CountingGameLoop;
using testing::FakeMonitor;
using testing::FakeRating;
using testing::Lines;
using testing::RecordingScreen;
using testing::RecordingWireframe;
using testing::RewardLog;
using testing::ScriptedGameplayClient;
using testing_startup::RecordingConnectionUIHandler;

// ---- Fakes: everything the handler touches, recording into one shared log where the order matters.

class HandlerAnalytics final : public testing::RewardAnalytics {
 public:
  void LogGameplayStartDeviceMemory() override { events.push_back("LogGameplayStartDeviceMemory()"); }
  void UserReconnectedToMatch() override { events.push_back("UserReconnectedToMatch()"); }
  void UserDisconnectedFromMatch() override { events.push_back("UserDisconnectedFromMatch()"); }
  void MatchCancelled() override { events.push_back("MatchCancelled()"); }
  void UserMinimizedMatch() override { events.push_back("UserMinimizedMatch()"); }
  // The four arguments end up in one line such as "RefreshedTournament(3, Qualification, true,
  // 1800)", which a test can fetch by name with Named.
  void RefreshedTournament(int32_t matches, const std::string& round, bool qualifying, int64_t remaining) override {
    Add("RefreshedTournament", matches, round, qualifying, remaining);
  }
};

// The refresh clients log their refreshes; the leagues client and the events client hold their answers.
class FakeShopClient final : public metagame::IShopClient {
 public:
  explicit FakeShopClient(Lines& log) : log_(log) {}
  bool WaitingForRefresh() const override { return false; }
  core::Event<>& LoadingShop() override { return event_; }
  core::Event<>& LoadedShop() override { return event_; }
  core::Event<>& TransactionFinished() override { return event_; }
  void BuyRemoteOfferWithCurrency(metagame::RemoteOffer&, bool, RemoteOfferSuccess) override {}
  void UpdateShop(UpdateSuccess, UpdateFailure) override {}
  void RefreshShop() override { log_.push_back("RefreshShop()"); }
  // Silent on purpose of the comparison: only RefreshShop() leaves a line, so a handler that
  // called this one instead would fail the expected logs.
  void TryRefreshShop() override {}
  void BuySkinWithId(const std::string&, Action, Action) override {}
  void BuyCardWithId(const std::string&, Action, CodeFailure) override {}
  void BuyConsumableWithId(const std::string&, Action, Action) override {}
  void BuyBagPackWithId(const std::string&, BagSuccess, CodeFailure) override {}
  void BuyCoinsPackWithId(const std::string&, Action) override {}
  void BuyGiftPackWithId(const std::string&, GiftSuccess, CodeFailure) override {}
  void BuyTemporaryPack(const std::string&, TemporaryPackSuccess, CodeFailure) override {}
  bool BuyingTemporaryPack() const override { return false; }
  void ConvertGemsToPayCoins(int32_t, Action) override {}

 private:
  Lines& log_;
  // Serves as all three shop events at once. Nothing here raises it, so a subscriber to one of
  // them is not called.
  core::Event<> event_;
};

class FakeEventsClient final : public metagame::IEventsClient {
 public:
  explicit FakeEventsClient(Lines& log) : log_(log) {}
  // Empty until RefreshTournament is called, and replaced by a later call. Calling it while empty
  // throws std::bad_function_call, so a test asserts it first.
  std::function<void(const metagame::PlayerTournament&)> answer;
  void SubscribeToPromotion(std::function<void()>) override {}
  void SignUpToTournament(const metagame::TournamentLeague&, bool, const metagame::PlayerTournamentMetadata*,
                          std::function<void(int32_t, int32_t)>, std::function<void(const std::string&)>) override {}
  // Logs the request at once but gives no answer, so the log shows when the handler asked, and the
  // test plays the server by calling answer.
  void RefreshTournament(std::function<void(const metagame::PlayerTournament&)> success) override {
    log_.push_back("RefreshTournament()");
    answer = std::move(success);
  }
  void RefreshEvents() override {}
  void ClaimTournamentRewards(std::function<void(const metagame::BagPrize&)>,
                              std::function<void(const std::string&)>) override {}
  void UpdateTournament(std::function<void(const core::Json&)>,
                        std::function<void(const std::string&, const core::Json&)>) override {}
  void GetTournamentScoreCard(const std::string&, const std::string&,
                              std::function<void(const metagame::TournamentScoreCard&)>,
                              std::function<void()>) override {}
  void Dispose() override {}

 private:
  Lines& log_;
};

// Only a refresh leaves a trace; the claims return an empty reward and drop their callbacks.
class FakeSeasonClient final : public metagame::ISeasonClient {
 public:
  explicit FakeSeasonClient(Lines& log) : log_(log) {}
  void UpdateSeasons(std::function<void(const core::Json&)>,
                     std::function<void(const std::string&, const core::Json&)>) override {}
  void SkipPendingMilestones(metagame::PlayerSeason&, std::function<void()>) override {}
  metagame::ClaimedReward ClaimNextFreeMilestone(metagame::PlayerSeason&, std::function<void()>,
                                                 std::function<void(const std::string&)>) override {
    return {};
  }
  metagame::ClaimedReward ClaimNextPremiumMilestone(metagame::PlayerSeason&, std::function<void()>,
                                                    std::function<void(const std::string&)>) override {
    return {};
  }
  void RefreshSeason() override { log_.push_back("RefreshSeason()"); }

 private:
  Lines& log_;
};

class FakeTicketsClient final : public metagame::ITicketsClient {
 public:
  explicit FakeTicketsClient(Lines& log) : log_(log) {}
  bool WaitingForRefresh() const override { return false; }
  void UpdateTickets(Success, Failure) override {}
  void RefreshTickets() override { log_.push_back("RefreshTickets()"); }
  void TryRefreshTickets() override {}

 private:
  Lines& log_;
};

class FakeLeaguesClient final : public metagame::ILeaguesClient {
 public:
  explicit FakeLeaguesClient(Lines& log) : log_(log) {}
  // The two outcomes of the last request that had a timeout. A test calls one of them to finish
  // the request; both are empty before the first request.
  RankingSuccess success;
  Failure failure;
  void ChangeLeague(ChangeSuccess, Failure) override {}
  // The overload without a timeout records nothing and keeps no callbacks, so the tests notice if
  // the handler uses it in place of the one below.
  void GetTopnLeague(RankingSuccess, Failure) override {}
  void GetTopnLeague(int32_t timeout, RankingSuccess on_success, Failure on_failure) override {
    // The timeout is part of the line, so "GetTopnLeague(2)" in an expected log also pins the
    // value the handler passes.
    log_.push_back("GetTopnLeague(" + std::to_string(timeout) + ")");
    success = std::move(on_success);
    failure = std::move(on_failure);
  }

 private:
  Lines& log_;
};

// ---- The fixture: the fixture login's player, a manual frame loop and every fake above.

class MatchHandlerTest : public ::testing::Test {
 protected:
  // Gives the end screen a non-null controller. The match screen writes "Present(end screen)" when
  // it is asked to present one and "Present(none)" for null.
  MatchHandlerTest() { end_screen_.view_controller = std::make_shared<RecordingScreen>(log_); }

  // Builds the handler on the first call and returns the same one afterwards. Remote settings,
  // with_clients_ and requester_ are therefore set before that call; after handler_.reset() the
  // next call builds a new handler from their current values.
  MatchHandler& Handler() {
    if (!handler_) {
      // The two lambdas turn the ways out of a match into plain "exit" and "cancel" lines, so
      // their place among the other steps can be compared. They capture the fixture, which
      // outlives the handler.
      handler_ = std::make_unique<MatchHandler>(MatchHandlerDependencies{loop_,
                                                                         *login_.Caches().PlayerCache,
                                                                         client_,
                                                                         with_clients_ ? &shop_ : nullptr,
                                                                         with_clients_ ? &leagues_ : nullptr,
                                                                         with_clients_ ? &events_ : nullptr,
                                                                         with_clients_ ? &season_ : nullptr,
                                                                         with_clients_ ? &tickets_ : nullptr,
                                                                         wireframe_,
                                                                         popups_,
                                                                         screen_,
                                                                         end_screen_,
                                                                         *requester_,
                                                                         analytics_,
                                                                         rating_,
                                                                         routines_,
                                                                         cleanup_,
                                                                         [this] { log_.push_back("exit"); },
                                                                         [this] { log_.push_back("cancel"); },
                                                                         monitor_,
                                                                         login_.Runtime(),
                                                                         localization_});
      // The reward handler is not among the constructor's dependencies, so it is set here, before
      // a test can end the match. It yields the "HandleReward(2)" lines.
      handler_->SetRewardHandler(std::make_shared<RewardLog>(log_));
    }
    return *handler_;
  }
  // Replaces the remote configuration with one that gives just these two switches. With both on,
  // the end of a match also refreshes tournament, season and tickets; with both off, the shop is
  // the only refresh left.
  void SetRemote(bool tournaments, bool premium) {
    core::Json remote = core::Json::object();
    remote["EnableTournaments"] = tournaments;
    remote["Premium"] = {{"Enabled", premium}};
    login_.Runtime().UpdateRemoteConfiguration(core::RemoteConfig::FromJson(remote));
  }
  // Builds an end message with two results, the local player's first, which is why the logs say
  // "HandleReward(2)" and "SetupResults(2)". The sign of coins picks the path: above zero the
  // handler asks for the standings, at zero or below it does not.
  MatchEndedMessage EndWith(int32_t coins, bool offer = false) {
    networking::EndMatchPlayerResult mine = testing::Result(login_.PlayerId(), 3);
    mine.SoftCurrencyDelta = coins;
    // The offer has to hold a value before its Id can be written through it, so the order of these
    // two lines matters.
    if (offer) mine.Offer = networking::MatchEndOfferMessage();
    if (offer) mine.Offer->Id = "otp-1";
    return MatchEndedMessage({mine, testing::Result(testing::kOpponentId, 1)});
  }
  // Uses id for the first two arguments of the entry. The player flag marks the local player's own
  // row, and one row at most should carry it.
  std::shared_ptr<metagame::LeaguePlayerEntry> Row(const std::string& id, int32_t rank, int32_t earnings,
                                                   bool player = false) {
    return std::make_shared<metagame::LeaguePlayerEntry>(id, id, rank, earnings, player, std::nullopt);
  }
  // Nothing moves by itself: routines advance only when a test runs a frame, so waits are measured
  // in the dt values added up here.
  void Frame(float dt = 0.1f) { world_.RunFrame(dt); }

  testing_support::FixtureLogin login_;
  testing_support::KeyLocalization localization_;
  // Comes before routines_ and loop_, which are built from it; members are constructed in the
  // order of declaration and destroyed in reverse.
  engine::World world_;
  core::CoroutineWrapper routines_{world_, "Routines"};
  // Declared ahead of the fakes that keep a reference to it, so it exists before them and is
  // destroyed after them.
  Lines log_;
  CountingGameLoop loop_{world_};
  ScriptedGameplayClient client_;
  RecordingWireframe wireframe_{log_};
  RecordingConnectionUIHandler popups_;
  RecordingScreen screen_{log_};
  match_flow::RecordingEndMatchController end_screen_;
  main_hub::RecordingMainHubPresentRequester hub_;
  // A pointer, so that a test can put the real request pool in place of the recording hub. The
  // handler gets what it points to when it is built; changing it later does not affect a handler
  // that already exists.
  main_hub::IMainHubPresentRequester* requester_ = &hub_;
  HandlerAnalytics analytics_;
  FakeRating rating_;
  FakeMonitor monitor_{log_};
  int cleanups_ = 0;
  GameplayCleanupHandler cleanup_{[this] { ++cleanups_; }};
  FakeShopClient shop_{log_};
  FakeLeaguesClient leagues_{log_};
  FakeEventsClient events_{log_};
  FakeSeasonClient season_{log_};
  FakeTicketsClient tickets_{log_};
  // When false, the shop, leagues, events, season and tickets clients are passed as null.
  bool with_clients_ = true;
  // Declared last so that it is destroyed first, while the members it refers to are still alive.
  std::unique_ptr<MatchHandler> handler_;
};

TEST_F(MatchHandlerTest, TheStartMessageStartsTheLoopAndDismissesLoadingAFrameLater) {
  Handler();
  client_.Start();
  EXPECT_EQ(loop_.starts, 1);
  EXPECT_EQ(log_, (Lines{"Monitor.Start(gamePlay)"}));
  EXPECT_EQ(analytics_.events, Lines{"LogGameplayStartDeviceMemory()"});
  // Until this frame the log holds only the Monitor.Start line: the dismissal comes from a routine
  // that needs the world to run once.
  Frame();
  EXPECT_EQ(log_.back(), "DismissLoading(loading)");
}

TEST_F(MatchHandlerTest, ConnectErrorsOfferARetryUpToFiveThenOnlyTheWayOut) {
  Handler();
  // Five is the last count that still offers a retry; the second half uses six to show the other
  // side of the limit.
  client_.retries = 5;
  client_.RaiseConnectError();
  ASSERT_EQ(popups_.Reports().size(), 1u);
  EXPECT_EQ(popups_.Reports()[0].kind, RecordingConnectionUIHandler::Kind::ConnectionError);
  EXPECT_EQ(popups_.Reports()[0].requester_id, "match_client");
  ASSERT_TRUE(popups_.PressButton());
  // Pressing retry starts a wait instead of disconnecting at once. After 3.9 s nothing has
  // happened; the next two frames bring the total to 4.1 s and 4.3 s, by which time there is
  // exactly one forced disconnect.
  Frame(3.9f);
  EXPECT_EQ(client_.force_disconnects, 0);
  Frame(0.2f);
  Frame(0.2f);
  EXPECT_EQ(client_.force_disconnects, 1);

  client_.retries = 6;
  client_.RaiseConnectError();
  EXPECT_EQ(popups_.Reports().back().kind, RecordingConnectionUIHandler::Kind::DisconnectedError);
  ASSERT_TRUE(popups_.PressButton());
  // Compares the whole log, so it also shows that the retry above never called the exit callback.
  EXPECT_EQ(log_, Lines{"exit"});
}

TEST_F(MatchHandlerTest, ReconnectAndDisconnectDuringPlay) {
  Handler();
  int disconnects = 0;
  auto subscription = Handler().OnDisconnected().Subscribe([&] { ++disconnects; });
  client_.RaiseReconnected();
  client_.RaiseDisconnected();
  EXPECT_EQ(analytics_.events, (Lines{"UserReconnectedToMatch()", "UserDisconnectedFromMatch()"}));
  EXPECT_EQ(log_, Lines{"DismissLoading(match_client)"});
  // Subscribers are told of the disconnection as well as analytics, once for the one event.
  EXPECT_EQ(disconnects, 1);
}

TEST_F(MatchHandlerTest, CancellationByTheServerWarnsTheHubAndCancelsOnce) {
  Handler();
  client_.CancelMatch();
  EXPECT_EQ(hub_.calls, Lines{"RequestPresentMatchWarning(match_server_canceled)"});
  // Both loading requesters are dismissed before the cancel callback runs, so leaving the match
  // does not keep a loading screen open.
  EXPECT_EQ(log_, (Lines{"DismissLoading(match_client)", "DismissLoading(loading)", "cancel"}));
  EXPECT_EQ(analytics_.events, Lines{"MatchCancelled()"});
  // The handler lets go of the client's events when it cancels, so a late event cannot start
  // another ending.
  EXPECT_EQ(client_.EventSubscribers(), 0u);
  // A second cancellation adds no line: the log stays at the three above, so the callback ran
  // once.
  Handler().Cancel();
  EXPECT_EQ(log_.size(), 3u);
}

TEST_F(MatchHandlerTest, WithTheHubsPopupPoolTheWarningAndTheRatingReachTheNextHub) {
  login_.LoadAll();
  const metagame::CacheCollection& caches = login_.Caches();
  metagame::PlayerLifetimeEvents events(login_.Player(), login_.Preferences());
  main_hub::NullInboxPopupEvent inbox;
  main_hub::NullTournamentEvent tournament;
  main_hub::TourUnlockMemory memory(*caches.PlayerCache, *login_.Configs().ToursConfig(), login_.Preferences());
  main_hub::MainHubPresentRequestPool pool;
  pool.Setup({wireframe_, *caches.PlayerCache, *caches.ShopCache, *caches.LeagueCache, *caches.BagCache,
              *caches.TournamentCache, *caches.PiggyBankCache, *caches.SeasonCache, *caches.ChampionBadgeCache, events,
              *login_.Configs().ToursConfig(), inbox, tournament, memory, *caches.MaxedCardTradeCache});
  // Has to come before Handler(), which hands the requester to the new handler.
  requester_ = &pool;
  Handler();
  client_.CancelMatch();
  // Removes the lines of the cancellation itself, leaving only what the pool shows afterwards.
  log_.clear();
  pool.PresentWarnings();
  EXPECT_EQ(log_, Lines{"ShowMessage(match_server_canceled)"});

  // A cancelled handler has unsubscribed from the client and would not see the end of a match, so
  // the second half needs a new one. The pool stays the same.
  handler_.reset();
  Handler();
  rating_.should_present = true;
  // The rating needs both conditions: should_present and a positive coin result, here 30.
  client_.End(EndWith(30, false));
  testing_main_hub::RecordingMainHubPresenter presenter;
  EXPECT_TRUE(pool.PresentAny(&presenter, {main_hub::MainHubTrigger::Rating}));
  EXPECT_EQ(presenter.calls, Lines{"PresentRating"});
}

TEST_F(MatchHandlerTest, ARefusedReconnectionCancelsWithoutAWarning) {
  Handler();
  client_.RaiseUnableToReconnect();
  // This is the difference from a cancellation by the server, which asks the hub for a warning
  // first.
  EXPECT_TRUE(hub_.calls.empty());
  EXPECT_EQ(log_.back(), "cancel");
}

TEST_F(MatchHandlerTest, TheEndRunsItsStepsInOrder) {
  Handler();
  int ended = 0;
  // The subscriber writes into the shared log to show its place: after the rewards are handled and
  // before the end screen is presented, so a listener finds the rewards already handled.
  auto subscription = Handler().OnEnded().Subscribe([&] {
    ++ended;
    log_.push_back("OnEnded");
  });
  client_.End(EndWith(0));
  EXPECT_TRUE(Handler().MatchEnded());
  EXPECT_EQ(client_.EventSubscribers(), 0u);
  EXPECT_EQ(log_, (Lines{"Monitor.Complete()", "HandleReward(2)", "OnEnded", "Present(end screen)", "RefreshShop()"}));
  // With 0 coins there are no standings to wait for, so tap to continue is shown without further
  // input.
  EXPECT_EQ(end_screen_.calls, (Lines{"SetupResults(2)", "ShowTapToContinue()"}));
  EXPECT_EQ(ended, 1);
}

TEST_F(MatchHandlerTest, NoCoinsForgetTheRatingAndSendNoStandingsRequest) {
  SetRemote(true, true);
  Handler();
  rating_.should_present = true;
  client_.End(EndWith(-5, true));
  // The rating is forgotten although should_present is true: a result without coins outweighs it.
  // The offer in the message is what sets this end apart from the plain one above, which carries
  // none.
  EXPECT_EQ(hub_.calls, (Lines{"RequestPresentDoubleOfferLoss()", "ForgetPresentRating()"}));
  EXPECT_EQ(end_screen_.calls.back(), "ShowTapToContinue()");
  EXPECT_EQ(log_, (Lines{"Monitor.Complete()", "HandleReward(2)", "Present(end screen)", "RefreshShop()",
                         "RefreshTournament()", "RefreshSeason()", "RefreshTickets()"}));
}

TEST_F(MatchHandlerTest, CoinsAskForTheStandingsAndTheRefreshesDoNotWaitForThem) {
  SetRemote(false, false);
  Handler();
  rating_.should_present = true;
  client_.End(EndWith(30, false));
  EXPECT_EQ(hub_.calls, (Lines{"RequestPresentRating()", "ForgetPresentLeagueRankUpRequest()"}));
  // The shop refresh directly follows the standings request, although the leagues client has not
  // answered yet.
  EXPECT_EQ(log_, (Lines{"Monitor.Complete()", "HandleReward(2)", "Present(end screen)", "GetTopnLeague(2)",
                         "RefreshShop()"}));
  // Tap to continue is held back while the standings are pending; it shows only after the answer
  // below.
  EXPECT_EQ(end_screen_.calls, Lines{"SetupResults(2)"});

  // The player climbed from 3rd to 2nd with the 30 coins: the popup gets the standings before the match.
  leagues_.success(
      metagame::LeagueRanking(2, 1, {Row("a", 1, 100), Row("me", 2, 80, true), Row("b", 3, 60), Row("c", 4, 50)}));
  EXPECT_EQ(hub_.calls.back(), "RequestPresentLeagueRankUp(3, 2)");
  // Taking the 30 coins from 80 leaves 50, below b's 60, so b moves up to 2 and the player down to
  // 3. At 50 the player ties with c and stays ahead. The row keeps its earnings of 80; only order
  // and ranks are turned back.
  EXPECT_EQ(hub_.rank_up_rows, (Lines{"a:1:100", "b:2:60", "me:3:80", "c:4:50"}));
  EXPECT_EQ(end_screen_.calls.back(), "ShowTapToContinue()");
}

TEST_F(MatchHandlerTest, AnUnchangedPositionOrAFailedRequestOnlyShowsTapToContinue) {
  for (bool fail : {false, true}) {
    SCOPED_TRACE(fail);
    // The first pass has ended its match, so the second needs a handler of its own. The recorded
    // calls are cleared for the same reason: both passes compare them from the start.
    handler_.reset();
    hub_.calls.clear();
    end_screen_.calls.clear();
    Handler();
    client_.End(EndWith(10));
    if (fail) {
      leagues_.failure();
    } else {
      // Without the 10 coins the player had 70, still behind a's 100: second before and after, so
      // there is no climb to show.
      leagues_.success(metagame::LeagueRanking(2, 1, {Row("a", 1, 100), Row("me", 2, 80, true)}));
    }
    // The one request is made at the end of the match, to drop an older rank-up popup; neither
    // kind of answer adds another.
    EXPECT_EQ(hub_.calls, Lines{"ForgetPresentLeagueRankUpRequest()"});
    EXPECT_EQ(end_screen_.calls.back(), "ShowTapToContinue()");
  }
}

TEST_F(MatchHandlerTest, AbsentClientsAreSkipped) {
  // Both switches are on, so the missing refreshes come from the null clients and not from the
  // settings.
  SetRemote(true, true);
  with_clients_ = false;
  Handler();
  client_.End(EndWith(10));
  EXPECT_EQ(log_, (Lines{"Monitor.Complete()", "HandleReward(2)", "Present(end screen)"}));
  // Ten coins would normally wait for the standings. With no leagues client nothing would ever
  // answer, so tap to continue must show at once.
  EXPECT_EQ(end_screen_.calls.back(), "ShowTapToContinue()");
}

TEST_F(MatchHandlerTest, AfterTheEndCancelDisconnectsAndPausesNoLongerReport) {
  Handler();
  client_.End(EndWith(0));
  // Drops what the end itself recorded, so the checks below see only the calls made after it. The
  // latency_stops counter is not reset and counts from the start of the test.
  analytics_.events.clear();
  log_.clear();
  Handler().Cancel();
  client_.RaiseDisconnected();
  Handler().OnApplicationPause(true);
  Handler().OnApplicationPause(false);
  EXPECT_TRUE(analytics_.events.empty());
  EXPECT_EQ(client_.latency_stops, 2);
  // No "cancel" line appears: once the match has ended, Cancel no longer runs the callback.
  EXPECT_EQ(log_, (Lines{"Monitor.Complete()", "Monitor.Complete()"}));
}

TEST_F(MatchHandlerTest, PausesDuringPlayAndDestroy) {
  Handler().OnApplicationPause(true);
  Handler().OnApplicationPause(false);
  // Only the pause is reported, not the return to the application.
  EXPECT_EQ(analytics_.events, Lines{"UserMinimizedMatch()"});
  Handler().Destroy();
  Handler().Destroy();
  // Destroy does not guard against repetition: each call runs the cleanup again, so cleanup code
  // has to cope with a second run.
  EXPECT_EQ(cleanups_, 2);
}

TEST_F(MatchHandlerTest, RoutinesAndLateAnswersDoNothingOnceTheHandlerIsGone) {
  Handler();
  // A retry count within the limit gives the popup whose button starts the delayed disconnect.
  client_.retries = 1;
  client_.RaiseConnectError();
  client_.Start();
  client_.End(EndWith(10));
  // Destroyed while three things are pending: the popup's button, the dismissal of the loading
  // screen and the standings request. Their callbacks live on in the fakes and must not reach the
  // dead handler.
  handler_.reset();
  ASSERT_TRUE(popups_.PressButton());
  // Without the 10 coins the player had 70, behind a's 75, so a living handler would have asked
  // for a popup from 2 to 1. The last check shows that it did not.
  leagues_.success(metagame::LeagueRanking(2, 1, {Row("me", 1, 80, true), Row("a", 2, 75)}));
  log_.clear();
  // Sixty frames of 0.1 s make 6 s, well past the wait of about 4 s before a forced disconnect.
  for (int i = 0; i < 60; ++i) Frame();
  EXPECT_EQ(client_.force_disconnects, 0);
  EXPECT_TRUE(log_.empty());
  EXPECT_EQ(hub_.calls.back(), "ForgetPresentLeagueRankUpRequest()");
}

TEST_F(MatchHandlerTest, TheRefreshedTournamentIsReported) {
  SetRemote(true, false);
  // The player is second in a bracket whose qualification size is 2, the last rank inside the
  // zone. The 3 total matches become the first argument of the report.
  const core::Json bracket = {
      {"bracketId", "q"},
      {"qualificationSize", 2},
      {"burnedMatches", 0},
      {"players", core::Json::array({{{"id", "rival"}, {"rank", 1}, {"totalMatches", 4}},
                                     {{"id", login_.PlayerId()}, {"rank", 2}, {"totalMatches", 3}}})}};
  const core::Json entry = {
      {"tournament", testing_support::FixtureLogin::Payload("event_tournament")["nextTournament"]},
      {"league", "rookie"},
      {"brackets", {bracket}}};
  metagame::PlayerTournament tournament(&login_.Player(), entry, login_.Clock(), *login_.Configs().EventsConfig());
  Handler();
  client_.End(EndWith(0));
  ASSERT_TRUE(events_.answer);

  // Before the qualification round opens: no active round, not qualifying.
  events_.answer(tournament);
  // With no active round there is no time to count down, and the report carries the largest
  // int64_t value instead.
  const std::string waiting = "RefreshedTournament(3, Qualification, false, 9223372036854775807)";
  // Half an hour into the qualification round, inside the qualification zone.
  login_.Clock().Advance(5400);
  events_.answer(tournament);
  // Read from the same tournament while the clock stands still, so it equals the value the handler
  // has just reported.
  const int64_t remaining = tournament.GetTournament().ActiveRound()->RemainingActiveTime();
  EXPECT_EQ(analytics_.Named("RefreshedTournament"),
            (Lines{waiting, "RefreshedTournament(3, Qualification, true, " + std::to_string(remaining) + ")"}));
}

TEST_F(MatchHandlerTest, EmojisGoToTheEndScreen) {
  end_screen_.victory_animation_completed = true;
  EXPECT_TRUE(Handler().VictoryAnimationCompleted());
  Handler().ShowEmojiOnMatchEnd(1, "wow_emoji");
  Handler().ShowSpeechOnMatchEnd(2, "gg");
  // Comparing the whole list also shows that asking about the victory animation records no call.
  EXPECT_EQ(end_screen_.calls, (Lines{"ShowEmoji(1, wow_emoji)", "ShowSpeech(2, gg)"}));
}

TEST(NullMatchHandler, NeverEndsAndNeverRaises) {
  NullMatchHandler handler;
  int raised = 0;
  auto a = handler.OnEnded().Subscribe([&] { ++raised; });
  auto b = handler.OnDisconnected().Subscribe([&] { ++raised; });
  handler.Start();
  handler.Cancel();
  handler.Destroy();
  // Answers true although there is no match, so code that waits for the animation is not held up.
  EXPECT_TRUE(handler.VictoryAnimationCompleted());
  EXPECT_FALSE(handler.MatchEnded());
  EXPECT_EQ(raised, 0);
}

TEST(AdaptRankingPrePlayerMatch, WithoutThePlayerBothPositionsAreZero) {
  std::vector<std::shared_ptr<metagame::LeaguePlayerEntry>> rows = {
      std::make_shared<metagame::LeaguePlayerEntry>("a", "a", 1, 10, false, std::nullopt)};
  // Starting at -1 shows that the call writes both zeros itself.
  int32_t new_position = -1, previous_position = -1;
  MatchHandler::AdaptRankingPrePlayerMatch(rows, 5, new_position, previous_position);
  EXPECT_EQ(new_position, 0);
  EXPECT_EQ(previous_position, 0);
}

}  // namespace
}  // namespace matches
