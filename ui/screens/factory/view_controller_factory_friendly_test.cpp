// The game hub's friendly-match popup that the screen factory builds over a
// hub of the hub bench: its template, the tour art it needs, the hub's
// wallet it stands on while the hub lives, and the friendly matchmaking
// screen it hands a found match to, whose way out outlives the popup.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "metagame/clients/battle_requests_client.h"
#include "metagame/clients/match_push_test_support.h"
#include "services/external_request_handler.h"
#include "testing/match_screen/recording_match_factory.h"
#include "testing/match_screen/scripted_gameplay_client.h"
#include "ui/screens/factory/freed_memory_test_support.h"
#include "ui/screens/factory/view_controller_factory.h"
#include "ui/screens/main_hub/hub_bench_test_support.h"
#include "ui/screens/match_flow/matchmaking_view_controller.h"
#include "ui/screens/match_flow/view_templates.h"
#include "ui/screens/social/friends_matchmaking_view_controller.h"
#include "ui/screens/social/view_templates.h"

namespace screens {
namespace {

// Scripted gameplay clients for the battle-requests client's found matches; the last one made is kept.
class ScriptedClients final : public metagame::IGameplayClientFactory {
 public:
  std::unique_ptr<networking::IGameplayClient> CreateGameplayClient(const std::string&, const std::string&, int32_t,
                                                                    const networking::NetworkingConfig&,
                                                                    networking::API, const std::string&) override {
    auto client = std::make_unique<::testing_support::ScriptedGameplayClient>();
    made = client.get();
    return client;
  }
  std::unique_ptr<networking::IClient> CreateGameClient(const networking::NetworkingConfig&, networking::API,
                                                        const std::string&) override {
    return nullptr;
  }
  ::testing_support::ScriptedGameplayClient* made = nullptr;
};

class FriendlyMatchFactoryTest : public main_hub::testing::FactoryHubBenchTest {
 protected:
  FriendlyMatchFactoryTest() { social::RegisterViewBuilders(World()); }
  ~FriendlyMatchFactoryTest() override {
    if (battle) battle->SetClientFactory(nullptr);
  }
  bool Logged(const std::string& entry) const { return std::count(log->begin(), log->end(), entry) > 0; }

  // The factory again, with what its matchmaking screens need, and the battle-requests client's found matches on
  // scripted clients.
  void UseMatchmaking() {
    match_flow::RegisterViewBuilders(World());
    builder->matchFactory = std::make_shared<::testing_support::RecordingMatchFactory>();
    moreDependencies = [this](ViewControllerFactoryDependencies& d) {
      d.externalRequestHandler = std::make_shared<services::ExternalRequestHandler>(
          std::make_shared<services::ReplayRequestHandler>(std::make_shared<core::ReleaseRuntimeConfiguration>()),
          std::make_shared<services::NullFriendInviteRequestHandler>());
      d.tourAssetsFactory = std::make_shared<assets::TourAssetsFactory>(World(), nullptr, *tourArt);
    };
    factory = MakeFactory();
    battle = fx.Clients().CreateBattleRequestsClient();
    battle->SetClientFactory(&clients);
  }
  // The game hub the factory builds, made the root with no challenge waiting.
  std::shared_ptr<main_hub::MainHubViewController> PresentGameHub() {
    Caches().BattleRequestsCache->UpdateCache(core::Json());
    auto gameHub = factory->CreateGameMainHubViewController();
    gameHub->SetSuppressPresentRequestPool(true);
    Bench().Wireframe().PresentViewController(gameHub, nullptr);
    Bench().RunFrames(2);
    return gameHub;
  }
  // The friend accepted: the match-found push of a friendly match against "friend-1"; its gameplay client.
  ::testing_support::ScriptedGameplayClient* PushFound() {
    battle->WaitForMatch();
    clients.made = nullptr;
    fx.Backend().Push(metagame::BattleRequestsClient::kMatchFoundRoute,
                      metagame::testing::MatchPush(fx.Backend().Login().PlayerId(), "friend-1", "friendMatch"));
    return clients.made;
  }

  ScriptedClients clients;
  std::shared_ptr<metagame::IBattleRequestsClient> battle;
};

TEST_F(FriendlyMatchFactoryTest, ThePopupNeedsTheTourArtAndNamesItsOperationWithout) {
  BuildHub();
  try {
    fx.MakeFactory()->CreateFriendlyMatchPopupViewController(*hub);
    ADD_FAILURE() << "built without the tour art";
  } catch (const std::logic_error& error) {
    EXPECT_STREQ(error.what(), "CreateFriendlyMatchPopupViewController needs the tour art: none given");
  }
}

TEST_F(FriendlyMatchFactoryTest, ThePopupStandsOnTheHubsWalletAndAsksNothingOfAHubThatIsGone) {
  BuildHub();
  const auto popup = factory->CreateFriendlyMatchPopupViewController(*hub);
  EXPECT_EQ(popup->TView()->GetGameObject().Name(), social::kFriendlyMatchPopupViewBuilder);
  hub->SetFriendlyMatchPopupViewController(popup);
  log->clear();
  popup->Present();
  popup->Dismiss();
  EXPECT_TRUE(Logged("Wallet.AddHiddenOnView"));
  EXPECT_TRUE(Logged("Wallet.RemoveFromView"));

  // The hub keeps the popup; one kept past the hub must not reach it.
  hub->SetFriendlyMatchPopupViewController(nullptr);
  const std::weak_ptr<main_hub::MainHubViewController> gone = hub;
  hub->Destroy();
  hub.reset();
  ASSERT_TRUE(gone.expired());
  log->clear();
  popup->Present();
  popup->Dismiss();
  EXPECT_FALSE(Logged("Wallet.AddHiddenOnView"));
}

// The found match makes the friendly matchmaking screen the root, and the hub goes with its popup. The match server
// then cancels the match before it starts: the screen shows the cancel and its way out builds a new game hub, through
// the screens the popup had, which must outlive it.
TEST_F(FriendlyMatchFactoryTest, AMatchCancelledBeforeItStartsShowsTheCancelAndLeadsToANewHubAfterThePopupWent) {
  const testing::FreedMemoryPoisoned poisoned;
  UseMatchmaking();
  std::shared_ptr<main_hub::MainHubViewController> gameHub = PresentGameHub();
  ::testing_support::ScriptedGameplayClient* client = PushFound();
  ASSERT_NE(client, nullptr);
  auto* screen =
      dynamic_cast<social::FriendsMatchmakingViewController*>(Bench().Wireframe().RootViewController().get());
  ASSERT_NE(screen, nullptr) << "the friendly matchmaking screen is the root";
  const std::shared_ptr<const match_flow::MatchmakingViewController::SearchOutcome> outcome = screen->Outcome();
  const std::weak_ptr<main_hub::MainHubViewController> oldHub = gameHub;
  gameHub.reset();
  Bench().RunFrames(1);
  ASSERT_TRUE(oldHub.expired());
  ASSERT_EQ(client->connects.size(), 1u);

  client->CancelMatch();
  Bench().RunFrames(1);
  EXPECT_EQ(Bench().TextOf("ShortLivedMessage"), match_flow::MatchmakingViewController::kTimeoutErrorKey);
  EXPECT_TRUE(outcome->serverCancelled);
  Bench().RunSeconds(3.0f);
  const auto newHub =
      std::dynamic_pointer_cast<main_hub::MainHubViewController>(Bench().Wireframe().RootViewController());
  ASSERT_NE(newHub, nullptr) << "back at a new game hub";
  // The hub's tabs measure with the factory's monitors: the hub goes before the factory.
  Bench().Wireframe().PresentViewController(std::make_shared<testing_main_hub::RecordingPopup>(World(), "Next", log),
                                            nullptr);
}

}  // namespace
}  // namespace screens
