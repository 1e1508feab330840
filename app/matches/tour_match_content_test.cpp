// A tour match of the client built from the built-in content alone: the real match factory over the shipped
// bundles, with the match screen's view, the match's entities and its objects scene registered by their own
// libraries as the game's wiring registers them. The player's side is simulation::ScriptedPlayer against the client's
// bot, over a loop-back to an in-process room whose end report is answered as the backend would.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/matches/local_client_server_factory.h"
#include "app/matches/local_match_test_support.h"
#include "app/matches/match_factory_test_support.h"
#include "app/matches/match_handler_test_support.h"
#include "app/matches/soccer_match_factory.h"
#include "match/front_end/dirori_roderu_gameplay_view.h"
#include "match/front_end/soccer_gameplay_bridge.h"
#include "match/front_end/view_templates.h"
#include "match/networking/gameplay_remote_config.h"
#include "match/simulation/gameplay_templates.h"
#include "match/simulation/headless_match.h"
#include "match/simulation/kestrum_adapter.h"
#include "server/rooms/gameplay_match_server.h"
#include "server/rooms/local_gameplay_match_router.h"
#include "server/rooms/online_match_server_end_handler.h"
#include "server/rooms/simulation_factory.h"
#include "testing/match_screen/recording_screen_services.h"
#include "testing/match_screen/scripted_gameplay_client.h"
#include "testing/startup/recording_connection_ui_handler.h"
#include "ui/screens/main_hub/main_hub_present_requester.h"
#include "ui/screens/match_flow/end_match_test_support.h"
#include "ui/screens/match_flow/gameplay_view_controller.h"
#include "ui/screens/shared/view_templates.h"

namespace matches {
namespace {

using match_flow::testing_support::EndMatchRig;
using simulation::headless::MakeProfile;
using simulation::headless::MidPhysics;

constexpr float kFrameSeconds = 1.0f / 60.0f;
// Ten minutes of frames: the scripted player and the bot end a match well within it.
constexpr int kMatchFrames = 60 * 60 * 10;
// What the backend answers for the player.
constexpr int32_t kTrophiesDelta = 9;
constexpr int32_t kCoinsDelta = 40;

// The real end screen for a tour match over the rig; the other kinds are not played here.
class TourScreens final : public IMatchFactoryScreens {
 public:
  TourScreens(EndMatchRig& rig, front_end::IMatchViewControllerFactory& matchScreens)
      : rig_(rig), match_screens_(matchScreens) {}

  front_end::IMatchViewControllerFactory& MatchScreens() override { return match_screens_; }
  std::shared_ptr<EndScreen> CreateMatchEndViewController(std::shared_ptr<networking::IGameplayClient>) override {
    auto built = std::make_shared<match_flow::EndMatchViewController>(
        rig_.bench.World(), match_flow::kEndMatchViewBuilder, rig_.Dependencies());
    endScreen = built;
    return built;
  }
  std::shared_ptr<EndScreen> CreateTournamentMatchEndViewController(
      std::shared_ptr<const metagame::PlayerTournament>, std::shared_ptr<networking::IGameplayClient>) override {
    return nullptr;
  }
  std::shared_ptr<EndScreen> CreateFriendsMatchEndViewController(
      std::shared_ptr<networking::IGameplayClient>, const gameplay_data::FriendMatchConfiguration&) override {
    return nullptr;
  }
  std::shared_ptr<social::EndReplayMatchViewController> CreateReplayMatchEndViewController(
      ProfilePtr, ProfilePtr, std::shared_ptr<networking::IGameplayClient>) override {
    return nullptr;
  }
  std::shared_ptr<framework::ViewController> CreateMainHubViewController(bool) override { return nullptr; }
  void SetMusicState(assets::MetagameAudioCollection::MusicState) override {}
  void SetMusicVolume(float) override {}

  // Weak: the match owns its end screen.
  std::weak_ptr<EndScreen> endScreen;

 private:
  EndMatchRig& rig_;
  front_end::IMatchViewControllerFactory& match_screens_;
};

// Answers the room's end report as the backend would: the winner's and loser's points kept, the player credited.
class AnsweringBackend final : public server::rooms::ILocalRouterMatchEndHandler {
 public:
  explicit AnsweringBackend(std::string playerId) : player_id_(std::move(playerId)) {}

  void MatchEnded(const std::string&, const std::string&, const server::rooms::TeamProfiles&,
                  const server::rooms::TeamProfiles&, const std::map<int32_t, gameplay_data::IndividualMatchStats>&,
                  int32_t winnerPoints, int32_t loserPoints, const std::string&, const std::vector<std::string>&,
                  int32_t, std::function<void(const protos::MatchEndedResponse&)> callback) override {
    reports.push_back({winnerPoints, loserPoints});
    protos::MatchEndedResponse answer;
    answer.set_code("200");
    protos::MatchEndedPlayer& player = (*answer.mutable_payload()->mutable_players())[player_id_];
    player.set_tourid("Tour1");
    player.set_trophiesdelta(kTrophiesDelta);
    player.set_softcurrencydelta(kCoinsDelta);
    player.set_trophies(trophies);
    player.set_softcurrency(coins);
    callback(answer);
  }

  struct Report {
    int32_t winnerPoints;
    int32_t loserPoints;
  };
  std::vector<Report> reports;
  // The player's figures after the match, set by the test.
  int32_t trophies = 0;
  int64_t coins = 0;

 private:
  std::string player_id_;
};

class NoReplays final : public server::rooms::IReplayUploader {
 public:
  std::string Upload(const std::string& fileName, std::span<const uint8_t>) override { return fileName; }
  std::string BuildReplayUrl(const std::string& fileName) override { return fileName; }
};

class TourMatchContentTest : public testing::MatchFactoryTestBase {
 protected:
  TourMatchContentTest() {
    // The real overlay over the shipped "GameplayView", as the screen factory builds it.
    matchScreens.overlayBuilder = [this](const std::string& viewTemplate, telemetry::IAnalytics* analytics) {
      engine::World& world = rig.bench.World();
      overlay = std::make_shared<match_flow::GameplayViewController>(
          world, match_flow::GameplayViewController::ToastsOf(world, shared::kShortLivedMessageViewBuilder),
          viewTemplate, analytics, nullptr, nullptr, localization.get());
      return overlay;
    };
  }

  std::shared_ptr<SoccerMatchFactory> Factory() {
    return SoccerMatchFactory::Create(SoccerMatchFactoryDependencies{
        rig.bench.World(), nullptr, rig.bench.Library(), std::make_shared<framework::NullSceneWireframe>(),
        configuration(), rig.backend.Configs(), rig.backend.Caches(), clients,
        std::make_shared<testing_startup::RecordingConnectionUIHandler>(), analytics(),
        std::make_shared<testing::FakeRating>(), std::make_shared<main_hub::NullMainHubPresentRequester>(), routines,
        screens, std::make_shared<BotFactory>(), localization, [] { return int64_t{7}; }, nullptr});
  }
  // The player on team A against the client's bot, the room's game ids.
  std::shared_ptr<const gameplay_data::MatchData> BotMatch() {
    return std::make_shared<gameplay_data::MatchData>(
        "m-1", "eu", "Tour1", 7, 0, 1.0f, MakeProfile(1, me(), gameplay_data::Team::A, MidPhysics()),
        MakeProfile(2, gameplay_data::kBotPlayerId, gameplay_data::Team::B, MidPhysics()), 5, true,
        SoccerMatchFactory::kBotMatchType);
  }
  // The room of the match over a loop-back and the client joined to it, as matchmaking leaves them: prepared,
  // ready, the room's simulation started.
  std::shared_ptr<networking::IGameplayClient> JoinRoom() {
    const auto loopback = local.CreateLoopback();
    router = local.CreateLocalGameplayMatchRouter(loopback);
    room = local.CreateLocalMatchServer(room_match.match_data, *room_match.matchmaking, router, remote);
    room->SetMatchResultParser(std::make_shared<server::rooms::OnlineMatchServerEndHandler>(BotMatch(), replays));
    router->SetMatchEndHandler(backend);
    auto client = local.CreateLocalGameplayClient(loopback);
    bool prepared = false;
    client->Connect(
        me(), [] {},
        [&, client](const networking::PrepareMatchMessage&) {
          prepared = true;
          client->SendReadyForMatch();
          simulation =
              server::rooms::SoccerSimulationFactory(rig.bench.World()).CreateSimulation(remote, *BotMatch(), *room);
          room->SetSimulation(simulation);
          simulation->Start();
        },
        [](const networking::GameplayErrorMessage&) { ADD_FAILURE() << "a local connection never fails"; }, false);
    for (int i = 0; i < 30 && !prepared; ++i) Frame();
    EXPECT_TRUE(prepared);
    return client;
  }
  void Frame() {
    rig.bench.RunFrames(1);
    rig.backend.RunFor(kFrameSeconds);
  }
  simulation::KestrumAdapter* Host() { return rig.bench.World().FindObjectOfType<simulation::KestrumAdapter>(); }

  testing_support::RecordingMatchViewControllerFactory matchScreens{rig.bench.World()};
  std::shared_ptr<match_flow::GameplayViewController> overlay;
  std::shared_ptr<TourScreens> screens = std::make_shared<TourScreens>(rig, matchScreens);

  testing::TutorialBotMatch room_match{me(), "Tour1"};
  LocalClientServerFactory local{*routines, room_match.configs};
  networking::GameplayRemoteConfig remote{rig.bench.World().GetPreferences()};
  std::shared_ptr<AnsweringBackend> backend = std::make_shared<AnsweringBackend>(me());
  std::shared_ptr<NoReplays> replays = std::make_shared<NoReplays>();
  std::shared_ptr<server::rooms::ILocalGameplayMatchRouter> router;
  std::shared_ptr<server::rooms::GameplayMatchServer> room;
  std::shared_ptr<server::rooms::Simulation> simulation;
};

TEST_F(TourMatchContentTest, ATourMatchFromTheShippedContentPlaysToItsEndScreenAndCreditsTheAnswer) {
  // As the game's wiring registers them.
  front_end::RegisterViewBuilders(rig.bench.World());
  const int32_t trophies = rig.backend.Caches().PlayerCache->Trophies();
  const int64_t coins = rig.backend.Caches().PlayerCache->SoftCurrency();
  backend->trophies = trophies + kTrophiesDelta;
  backend->coins = coins + kCoinsDelta;
  const auto client = JoinRoom();

  front_end::Match match = Factory()->CreateTourClientMatch(nullptr, me(), BotMatch(), client, nullptr);
  ASSERT_NE(match.ViewController, nullptr);
  match.ViewController->PresentImplementation();
  auto* view = match.ViewController->View();
  ASSERT_NE(dynamic_cast<front_end::DiroriRoderuGameplayView*>(view), nullptr) << "the shipped match screen's view";
  ASSERT_NE(overlay, nullptr) << "the overlay over the shipped GameplayView";

  simulation::KestrumAdapter* host = Host();
  ASSERT_NE(host, nullptr) << "the shipped entities hold the match host";
  for (int i = 0; i < 10 && !host->Manager(); ++i) Frame();
  ASSERT_NE(host->Manager(), nullptr) << "the match started once its objects scene loaded";
  const engine::Scene* objects = rig.bench.World().GetSceneByName(simulation::KestrumAdapter::kObjectsSceneName);
  ASSERT_NE(objects, nullptr);
  engine::GameObject* entities = &host->GetGameObject();
  while (entities->GetTransform().Parent()) entities = &entities->GetTransform().Parent()->GetGameObject();
  EXPECT_EQ(entities->GetScene(), objects) << "the entities moved into the objects scene";
  for (const char* part : {"Goal0Collider", "Goal1Collider", "WallLeft", "Ground"}) {
    EXPECT_NE(entities->GetTransform().Find(part), nullptr) << part;
  }

  simulation::KestrumManager& manager = *host->Manager();
  for (int i = 0; i < kMatchFrames && !manager.Ended(); ++i) {
    simulation::ScriptedPlayer::Act(manager);
    Frame();
  }
  ASSERT_TRUE(manager.Ended());
  const int32_t mine = manager.score0;
  const int32_t bots = manager.score1;
  EXPECT_NE(mine, bots);
  for (int i = 0; i < 120 && !match.ViewController->PresentedViewController(); ++i) Frame();

  ASSERT_EQ(backend->reports.size(), 1u) << "one end report reached the room's backend";
  EXPECT_EQ(backend->reports[0].winnerPoints, std::max(mine, bots));
  EXPECT_EQ(backend->reports[0].loserPoints, std::min(mine, bots));
  EXPECT_EQ(match.ViewController->PresentedViewController(), screens->endScreen.lock());
  EXPECT_EQ(rig.bench.TextOf("textScorePlayer"), std::to_string(mine)) << "the shipped scores panel counted";
  EXPECT_EQ(rig.bench.TextOf("textScoreOpponent"), std::to_string(bots));
  EXPECT_EQ(rig.backend.Caches().PlayerCache->Trophies(), trophies + kTrophiesDelta);
  EXPECT_EQ(rig.backend.Caches().PlayerCache->SoftCurrency(), coins + kCoinsDelta);
}

// The content with one entry left out: the rest registered as a library that forgot it would leave the world.
struct MissingEntry {
  const char* missing;
  void (*registerRest)(engine::World&);
};

void ViewOnly(engine::World& world) {
  world.RegisterTemplate(front_end::kLegacyGameplayViewBuilder, &front_end::BuildLegacyGameplayView);
}

void AllButTheScene(engine::World& world) {
  ViewOnly(world);
  world.RegisterTemplate(simulation::kLegacyGameplayEntitiesBuilder, &simulation::BuildLegacyGameplayEntities);
}

class MissingContentTest : public TourMatchContentTest, public ::testing::WithParamInterface<MissingEntry> {};

TEST_P(MissingContentTest, AMatchWhoseContentLacksAnEntryFailsNamingIt) {
  GetParam().registerRest(rig.bench.World());
  try {
    Factory()->CreateTourClientMatch(nullptr, me(), BotMatch(),
                                     std::make_shared<testing_support::ScriptedGameplayClient>(), nullptr);
    ADD_FAILURE() << "built without " << GetParam().missing;
  } catch (const std::exception& error) {
    EXPECT_NE(std::string(error.what()).find(GetParam().missing), std::string::npos) << error.what();
  }
}

INSTANTIATE_TEST_SUITE_P(
    EachEntry, MissingContentTest,
    ::testing::Values(MissingEntry{front_end::kLegacyGameplayViewBuilder, &simulation::RegisterGameplayTemplates},
                      MissingEntry{front_end::SoccerGameplayBridge::kLegacyGameplayEntities, &ViewOnly},
                      MissingEntry{simulation::KestrumAdapter::kObjectsSceneName, &AllButTheScene}));

}  // namespace
}  // namespace matches
