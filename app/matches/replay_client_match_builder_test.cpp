#include "app/matches/replay_client_match_builder.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "assets/bundles/asset_bundle_library_test_support.h"
#include "match/front_end/soccer_gameplay_bridge.h"
#include "match/simulation/headless_match.h"
#include "testing/fixtures/fixture_login.h"
#include "testing/match_screen/recording_screen_services.h"
#include "testing/match_screen/scripted_gameplay_client.h"
#include "testing/match_screen/template_bundle.h"
#include "testing/screens/screen_bench.h"
#include "ui/screens/social/view_templates.h"

namespace matches {
namespace {

using gameplay_data::Team;

constexpr const char* kScreenTemplate = "TestReplayScreenView";

// The match screen's and the end screen's templates on one bench world, with the headless match behind the match
// screen's gameplay template; the replay's client is scripted.
class ReplayClientMatchBuilderTest : public ::testing::Test {
 protected:
  // The fixtures are loaded and the templates registered before a test calls Build, because the
  // screens look their templates up by name while they are being built or run.
  ReplayClientMatchBuilderTest() {
    login.LoadAll();
    engine::World& world = bench.World();
    social::RegisterViewBuilders(world);
    world.RegisterTemplate(kScreenTemplate,
                           [](engine::GameObject& root) { root.AddComponent<front_end::DiroriRoderuGameplayView>(); });
    for (const char* name : {"TestScoresView", "TestScoreChangeView"}) {
      world.RegisterTemplate(name, [](engine::GameObject&) {});
    }
    // Runs when the gameplay entities are instantiated, not here, so host stays null until the
    // match screen has brought them up. The host is parented under the template's root and belongs
    // to that object tree.
    world.RegisterTemplate("TestMatchEntities", [this](engine::GameObject& root) {
      host = simulation::BuildHeadlessHost(bench.World(), arena, hud);
      host->GetGameObject().GetTransform().SetParent(&root.GetTransform());
    });
    world.RegisterScene(simulation::KestrumAdapter::kObjectsSceneName, [](engine::World&, engine::Scene&) {});
    // These bundles turn the names the screen asks for into test templates: "GameplayScoresView"
    // leads to "TestScoresView", registered above with an empty builder.
    library.view_templates = std::make_shared<testing_support::TemplateBundle>(
        std::map<std::string, std::string, std::less<>>{{"GameplayView", "TestGameplayView"},
                                                        {"GameplayScoresView", "TestScoresView"},
                                                        {"GameplayScoreChangeView", "TestScoreChangeView"}});
    library.gameplay_templates =
        std::make_shared<testing_support::TemplateBundle>(std::map<std::string, std::string, std::less<>>{
            {front_end::SoccerGameplayBridge::kLegacyGameplayEntities, "TestMatchEntities"}});
    // p-a is recorded first on Team A and p-b second on Team B, so a viewpoint of "p-b" makes the
    // builder swap the recorded order.
    data = std::make_shared<gameplay_data::MatchData>(
        "replayed", "local", "Tour1", 7, 0, 1.0f,
        simulation::headless::MakeProfile(0, "p-a", Team::A, simulation::headless::MidPhysics()),
        simulation::headless::MakeProfile(1, "p-b", Team::B, simulation::headless::MidPhysics()), 5, false, "");
  }

  // The gameplay client, match data and game loop are left unset because Build fills them in. The
  // services point into the fixture, so a match must not outlive it.
  ReplayClientMatchBuilder Builder() {
    front_end::DiroriRoderuGameplayViewController::Services services;
    services.assetBundleLibrary = &library;
    services.wireframe = &wireframe;
    services.vcFactory = &factory;
    services.popupFactory = &popupFactory;
    services.cacheCollection = login.Caches();
    services.runtimeConfiguration = &login.Runtime();
    return ReplayClientMatchBuilder({bench.World(), wireframe, coroutines, kScreenTemplate, services,
                                     [this](auto player, auto opponent, auto gameplayClient) {
                                       // Kept in the fixture as well as returned, since the Match
                                       // gives no direct way to the end screen. The nullptr after
                                       // this callback stands for an arena without an end-of-match
                                       // camera, and Build then skips that step.
                                       endScreen = std::make_shared<social::EndReplayMatchViewController>(
                                           bench.World(), social::kEndReplayMatchViewBuilder, std::move(player),
                                           std::move(opponent), std::move(gameplayClient), bench.AudioPlayer());
                                       return endScreen;
                                     },
                                     nullptr});
  }
  // Usable only after Build, as endScreen is null until the factory callback has run.
  social::EndReplayMatchView& EndView() { return *endScreen->TView(); }

  // Declared first so that it is destroyed last: the coroutines and the controller factory below
  // are constructed from its world.
  testing_screens::ScreenBench bench;
  testing_support::FixtureLogin login;
  core::CoroutineWrapper coroutines{bench.World(), "Coroutines"};
  simulation::headless::Arena arena;
  simulation::RecordingHudAdapter hud;
  simulation::KestrumAdapter* host = nullptr;
  assets::testing::TableAssetBundleLibrary library;
  testing_support::RecordingSceneWireframe wireframe;
  testing_support::RecordingMatchViewControllerFactory factory{bench.World()};
  testing_support::RecordingGenericPopupFactory popupFactory;
  std::shared_ptr<testing_support::ScriptedGameplayClient> client =
      std::make_shared<testing_support::ScriptedGameplayClient>();
  std::shared_ptr<gameplay_data::MatchData> data;
  std::shared_ptr<social::EndReplayMatchViewController> endScreen;
};

TEST_F(ReplayClientMatchBuilderTest, TheReplayEndShowsTheFilledEndScreenOverTheMatchAndItsExitLeaves) {
  int exits = 0;
  front_end::Match match = Builder().Build("p-b", data, client, [&exits] { ++exits; });
  auto screen = std::dynamic_pointer_cast<front_end::DiroriRoderuGameplayViewController>(match.ViewController);
  ASSERT_NE(screen, nullptr);
  ASSERT_NE(match.MatchObjects.GameLoop, nullptr);
  ASSERT_NE(endScreen, nullptr);
  // Already readable here, before anything is presented, because Build itself fills the end
  // screen.
  EXPECT_EQ(bench.TextOf("PlayerName") + " " + bench.TextOf("OpponentName"), "name-p-b name-p-a")
      << "the viewpoint first";
  EXPECT_EQ(bench.TextOf("PlayerCoinsLabel") + " " + bench.TextOf("OpponentCoinsLabel"), "0 0");

  screen->PresentImplementation();
  // Plays the server's part by firing the client's start callback; the three frames after it, 0.05
  // s in all, let the headless host come up.
  client->started({});
  for (int i = 0; i < 3; ++i) bench.World().RunFrame(1.0f / 60.0f);
  ASSERT_NE(host, nullptr);
  ASSERT_NE(host->Manager(), nullptr);
  // The viewer only watches, yet the local team is still B, the team of the viewpoint p-b.
  EXPECT_TRUE(host->Manager()->IsSpectator());
  EXPECT_EQ(host->Manager()->LocalTeam(), Team::B);

  client->replay_ended(
      networking::ReplayMatchEndedMessage({{Team::A, 2}, {Team::B, 5}}, {{Team::A, false}, {Team::B, false}}));
  EXPECT_EQ(screen->PresentedViewController(), endScreen);
  EXPECT_TRUE(EndView().GetGameObject().ActiveSelf()) << "shown once presented";
  EXPECT_TRUE(endScreen->HasWon());
  // The message gives Team A 2 and Team B 5; seen from p-b on Team B that is a win, with 5 on the
  // player's side.
  EXPECT_EQ(bench.TextOf("PlayerScore") + " " + bench.TextOf("OpponentScore"), "5 2");

  EndView().ContinueClick();
  EXPECT_EQ(exits, 1);
  // At least one rather than exactly one, because both the end screen's exit and the match's
  // clean-up may reach the client.
  EXPECT_GE(client->disconnects, 1);
  EXPECT_GE(client->disposals, 1);
}

TEST_F(ReplayClientMatchBuilderTest, TheMatchCleanUpDisconnectsAndDisposesTheClient) {
  front_end::Match match = Builder().Build("p-a", data, client, [] {});
  // The end screen is never presented here, so its exit does not run and the single disconnect and
  // disposal come from the clean-up alone.
  match.ViewController->Dismiss();
  EXPECT_EQ(client->disconnects, 1);
  EXPECT_EQ(client->disposals, 1);
}

TEST_F(ReplayClientMatchBuilderTest, AViewpointOfNeitherPlayerIsRefused) {
  EXPECT_THROW(Builder().Build("p-c", data, client, [] {}), std::invalid_argument);
}

}  // namespace
}  // namespace matches
