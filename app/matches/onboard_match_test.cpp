// The onboarding match's end played over the loop-back: the local client, the real room and local router, the
// onboarding end handlers, the tutorial client over the fake backend, the onboarding match handler and its reward
// handler over the fixture caches.

#include <gtest/gtest.h>

#include <optional>

#include "app/matches/local_client_server_factory.h"
#include "app/matches/local_match_handlers.h"
#include "app/matches/local_match_test_support.h"
#include "app/matches/match_handler_test_support.h"
#include "app/matches/match_reward_test_support.h"
#include "app/matches/onboard_match_end_handlers.h"
#include "app/matches/onboard_match_reward_handler.h"
#include "core/coroutine_wrapper.h"
#include "match/networking/gameplay_client.h"
#include "match/networking/gameplay_remote_config.h"
#include "match/networking/loopback.h"
#include "server/rooms/gameplay_match_server.h"
#include "server/rooms/local_gameplay_match_router.h"
#include "testing/fixtures/fake_backend.h"
#include "ui/screens/match_flow/end_match_controller_test_support.h"

namespace matches {
namespace {

using core::Json;
using testing::Lines;
using Reply = testing_support::FakeBackend::Reply;

// The fixture keeps the backend, the caches, the match and the recording doubles as members so
// that they outlive what a test builds over them. Members are initialised in the order they are
// declared, and several take an earlier one as argument, so the order below matters.
class OnboardMatchTest : public ::testing::Test {
 protected:
  OnboardMatchTest() {
    backend_.Login().LoadAll();
    caches().BagCache->CollectedPrize(1);  // slot 1 is free for the bag won
    factory_.emplace(host_, match_.configs);
    end_screen_.view_controller = std::make_shared<testing::RecordingScreen>(log_);
  }

  const metagame::CacheCollection& caches() { return backend_.Caches(); }
  const std::string& me() { return backend_.Login().PlayerId(); }
  testing_support::FakeBackend backend_;
  core::CoroutineWrapper host_{backend_.World(), "host"};
  // The initialiser calls me(), which reads the login of backend_, so backend_ has to stay
  // declared above it.
  testing::TutorialBotMatch match_{me(), "Tour1"};
  std::optional<LocalClientServerFactory> factory_;
  // The client's descriptor of the same match: the player as P1 on team A.
  std::shared_ptr<const gameplay_data::MatchData> client_match_ =
      std::make_shared<gameplay_data::MatchData>("m-1", "eu", "Tour1", 7, 0, 1.0f, testing::Profile(1, me()),
                                                 testing::Profile(2, gameplay_data::kBotPlayerId), 7, true, "botMatch");

  // The wireframe, the screen, the monitor and the end screen's view controller write to this one
  // log, so the order of its lines is the order of events across them.
  Lines log_;
  testing::CountingGameLoop loop_{backend_.World()};
  testing::RecordingWireframe wireframe_{log_};
  testing::RecordingScreen screen_{log_};
  match_flow::RecordingEndMatchController end_screen_;
  testing::FakeMonitor monitor_{log_};
  GameplayCleanupHandler cleanup_{nullptr};
  testing::RewardAnalytics analytics_;
};

TEST_F(OnboardMatchTest, AWonMatchFinishesTheTutorialStepShowsTheEndScreenAndCreditsTheCaches) {
  // The answer is set before the match ends, so it is waiting when the step is sent. Its soft
  // currency, 40, differs from the 500 checked at the end, which tells the two sources of the
  // reward apart.
  backend_.Answer(
      metagame::TutorialClient::kFinishTutorialStepRoute,
      Reply::Success(
          {{"reward", {{"trophies", 9}, {"softCurrency", 40}, {"chest", {{"position", 1}, {"subType", "silver"}}}}}}));
  // Taken before the match, as the check at the end is on the difference: a player with 1000 must
  // end with 1500.
  const int64_t coins = caches().PlayerCache->SoftCurrency();

  // Router and client are both built over this one object, which joins the two ends.
  auto loopback = factory_->CreateLoopback();
  const auto router = factory_->CreateLocalGameplayMatchRouter(loopback);
  const auto room =
      factory_->CreateLocalMatchServer(match_.match_data, *match_.matchmaking, router,
                                       networking::GameplayRemoteConfig(backend_.World().GetPreferences()));
  const auto client = factory_->CreateLocalGameplayClient(loopback);
  auto tutorial_client =
      std::make_shared<metagame::TutorialClient>(*caches().TutorialCache, *caches().PlayerCache, *caches().BagCache,
                                                 *backend_.Configs().BagsConfig(), backend_.Queue());
  MatchRewardHandler base(*caches().PlayerCache, *caches().OneTimeOfferCache, *caches().BagCache,
                          *caches().InventoryCache, *backend_.Configs().ToursConfig(),
                          backend_.Configs().BagsConfig()->GetVictoryBagConfig(), analytics_);
  OnboardMatchHandler handler(
      OnboardMatchHandlerDependencies{loop_, *client, wireframe_, screen_, end_screen_, host_, cleanup_, monitor_});
  // The reward handler must be in place before the match ends, since that is when the caches are
  // credited.
  handler.SetRewardHandler(std::make_shared<OnboardFullMatchRewardHandler>(*client_match_, *caches().PlayerCache,
                                                                           *caches().BagCache, base, analytics_));

  // As the match factory does: the end handlers are wired when the client is prepared.
  client->Connect(
      me(), [] {},
      [&](const networking::PrepareMatchMessage&) {
        // The callback runs within this test's body, so room and router can be captured by
        // reference: both live to its end.
        room->SetMatchResultParser(std::make_shared<OnboardServerMatchEndHandler>(client_match_, caches().PlayerCache));
        router->SetMatchEndHandler(std::make_shared<OnboardLocalRouterMatchEndHandler>(
            tutorial_client, me(), 1, metagame::Tutorials::GameplayStartupTutorial, false));
      },
      [](const networking::GameplayErrorMessage&) { ADD_FAILURE() << "a local connection never fails"; }, true);
  // Connecting takes frames: the world has to run before the room can start the game, and again
  // before the start reaches the loop.
  backend_.RunFor(0.1f);
  room->SendStartGame();  // stands in for the simulation
  backend_.RunFor(0.1f);
  EXPECT_EQ(loop_.starts, 1);

  client->SendEndMatch(7, 3, "");
  backend_.RunFor(0.5f);

  // A fatal check, because back() on an empty list is undefined.
  ASSERT_FALSE(backend_.SentRequests().empty());
  EXPECT_EQ(backend_.SentRequests().back().route, metagame::TutorialClient::kFinishTutorialStepRoute);
  // Step 1 and no gem are the values given to the router's end handler above.
  EXPECT_EQ(backend_.SentRequests().back().body,
            (Json{{"id", "gameplay_startup_tutorial"}, {"step", 1}, {"useGem", false}}));
  EXPECT_EQ(end_screen_.calls, (Lines{"SetupOnboardingResults(2)", "ShowTapToContinue()"}));
  EXPECT_EQ(log_.back(), "Present(end screen)");
  // The fixed rewards, not the answer's figures; the answer's chest as the bag won.
  EXPECT_EQ(caches().PlayerCache->SoftCurrency(), coins + 500);
  EXPECT_FLOAT_EQ(caches().PlayerCache->EloSigma(), 9.0f);
  // Index 1 matches the answer's position 1, the slot the fixture freed.
  const metagame::MatchBag& bag = caches().BagCache->MatchBags()[1];
  EXPECT_EQ(bag.Type(), "silver");
  EXPECT_EQ(bag.TourId(), "Tour1");
  // The bag carries a different tutorial name from the step just finished, which the request calls
  // "gameplay_startup_tutorial".
  EXPECT_EQ(bag.TutorialId(), std::optional<std::string>("gameplay_match_tutorial"));
}

}  // namespace
}  // namespace matches
