// An ordinary match played on the match screen with the in-match overlay handed out by the screen factory's fake:
// the names, scores, stamina, ping and goal queue as the overlay's widget tree shows them.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "assets/bundles/asset_bundle_library_test_support.h"
#include "match/front_end/dirori_roderu_gameplay_view.h"
#include "match/front_end/dirori_roderu_gameplay_view_controller.h"
#include "match/front_end/soccer_gameplay_bridge.h"
#include "match/simulation/analytics_event_sender.h"
#include "match/simulation/ball.h"
#include "match/simulation/headless_match.h"
#include "match/simulation/player.h"
#include "platform/ui/ui_driver.h"
#include "testing/fixtures/fixture_login.h"
#include "testing/match_screen/recording_match_handler.h"
#include "testing/match_screen/recording_screen_services.h"
#include "testing/match_screen/template_bundle.h"
#include "ui/screens/match_flow/gameplay_view_controller.h"
#include "ui/screens/match_flow/gameplay_view_templates.h"
#include "ui/screens/match_flow/view_templates.h"
#include "ui/screens/shared/view_templates.h"

namespace match_flow {
namespace {

// Taken from the headless match, so that the UI driver and the step loop share one frame length.
constexpr float kFrameSeconds = simulation::HeadlessMatch::kFrameSeconds;
constexpr const char* kScreenTemplate = "TestMatchScreenView";
constexpr const char* kMatchTemplate = "TestMatchEntities";
constexpr const char* kBannerTemplate = "TestScoreChangeView";

// The goal banner as the overlay drives it.
class RecordingBanner final : public engine::Component, public IGameplayScoreChangeView {
 public:
  ui::RectTransform* PlayerRectTransform() override { return nullptr; }
  ui::RectTransform* OpponentRectTransform() override { return nullptr; }
  void SetParent(engine::Transform& parent) override { GetGameObject().GetTransform().SetParent(&parent, false); }
  // The completion callback is dropped, so this banner never reports its end.
  void Setup(const std::string&, const std::string&, IGameplayCamera*, float, std::function<void()>) override {}
  void Hide() override {}
  void SetupPlayerProfileImage(const std::optional<engine::Sprite>&) override {}
  void SetupOpponentProfileImage(const std::optional<engine::Sprite>&) override {}
  // Goals are kept as text with the scoring side first: scores "1" and "0" give "home 1-0", so a
  // single comparison covers side, score and number of goals.
  void SetPlayerScored(const std::string& a, const std::string& b) override { goals.push_back("home " + a + "-" + b); }
  void SetOpponentScored(const std::string& a, const std::string& b) override {
    goals.push_back("away " + a + "-" + b);
  }
  std::vector<std::string> goals;
};

// Joins the match screen, the simulation and the overlay in one world, with recording fakes around
// them. The constructor only registers builders and fills in data; the match entities and the
// overlay come into being when Play runs the screen.
class OverlayMatchTest : public ::testing::Test {
 protected:
  OverlayMatchTest() {
    login.LoadAll();
    RegisterViewBuilders(world);
    shared::RegisterViewBuilders(world);
    world.RegisterTemplate(kBannerTemplate, [](engine::GameObject& root) { root.AddComponent<RecordingBanner>(); });
    world.CreateGameObject("AnalyticsEventSender")
        ->AddComponent<simulation::AnalyticsEventSender>()
        ->SetModule(&analytics);
    world.RegisterTemplate(kScreenTemplate, [](engine::GameObject& root) {
      auto* view = root.AddComponent<front_end::DiroriRoderuGameplayView>();
      engine::GameObject* background = root.GetWorld().CreateGameObject("Background", &root);
      background->SetActive(false);
      view->SetBackground(background);
    });
    // The objects scene gets an empty builder and adds nothing; the match comes from the template
    // that follows.
    world.RegisterScene(simulation::KestrumAdapter::kObjectsSceneName, [](engine::World&, engine::Scene&) {});
    world.RegisterTemplate(kMatchTemplate, [this](engine::GameObject& root) {
      // `host` stays null until this template is built, which is how a test can tell that the
      // screen loaded the match.
      host = simulation::BuildHeadlessHost(world, arena, headlessHud);
      host->GetGameObject().GetTransform().SetParent(&root.GetTransform());
    });
    // The overlay and its scores panel use the client's builders; only the goal banner is swapped
    // for the recording one, which the cast in Banner relies on.
    library.view_templates = std::make_shared<testing_support::TemplateBundle>(
        std::map<std::string, std::string, std::less<>>{{"GameplayView", kGameplayViewBuilder},
                                                        {"GameplayScoresView", kGameplayScoresViewBuilder},
                                                        {"GameplayScoreChangeView", kBannerTemplate}});
    // Both entity sizes lead to the same template, so the test does not depend on which one the
    // screen picks.
    library.gameplay_templates =
        std::make_shared<testing_support::TemplateBundle>(std::map<std::string, std::string, std::less<>>{
            {front_end::SoccerGameplayBridge::kLegacyGameplayEntities, kMatchTemplate},
            {front_end::SoccerGameplayBridge::kLegacyGameplayEntitiesReducedSize, kMatchTemplate}});
    // The first profile carries the logged-in player's id and index 0, the same index as the relay
    // client that Play takes; the second profile is the bot's.
    data = std::make_shared<gameplay_data::MatchData>(
        "screen-match", "local", "Tour1", 7, 0, 1.0f,
        simulation::headless::MakeProfile(0, login.PlayerId(), gameplay_data::Team::A,
                                          simulation::headless::MidPhysics()),
        simulation::headless::MakeProfile(1, gameplay_data::kBotPlayerId, gameplay_data::Team::B,
                                          simulation::headless::MidPhysics()),
        5, true, "");
    // The overlay is made only when the factory is asked for one. The fixture keeps a shared
    // reference, so a test can look inside the very object the screen is given.
    factory.overlayBuilder = [this](const std::string& viewTemplate, telemetry::IAnalytics* analyticsService) {
      overlay = std::make_shared<GameplayViewController>(
          world, GameplayViewController::ToastsOf(world, shared::kShortLivedMessageViewBuilder), viewTemplate,
          analyticsService, nullptr, nullptr, &texts);
      return overlay;
    };
  }

  // Builds the screen from the fixture's parts, starts and presents it, then runs a few frames so
  // that the overlay has content to read. Several services are raw pointers to fixture members, so
  // the screen must not be used after those are gone.
  void Play() {
    front_end::DiroriRoderuGameplayViewController::Services services;
    services.gameplayClient = relay.Client(0);
    services.matchData = data;
    services.gameLoop = loop;
    services.assetBundleLibrary = &library;
    services.wireframe = &wireframe;
    services.vcFactory = &factory;
    services.popupFactory = &popupFactory;
    services.cacheCollection = login.Caches();
    services.runtimeConfiguration = &login.Runtime();
    screen = std::make_shared<front_end::DiroriRoderuGameplayViewController>(world, kScreenTemplate, services);
    screen->StartMatch();
    screen->SetMatchHandler(handler);
    screen->PresentImplementation();
    Step(3);
  }
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      // The relay is pumped after each frame, so anything it delivers in the last step has not yet
      // been followed by a frame.
      world.RunFrame(kFrameSeconds);
      relay.Pump();
    }
  }
  // Both accessors need Play to have run, since `overlay` is null before. The casts are unchecked
  // and hold only while the bundle maps each key to a template that adds exactly that class.
  GameplayScoresView& Panel() { return static_cast<GameplayScoresView&>(overlay->TView()->GameplayScoresView()); }
  RecordingBanner& Banner() { return static_cast<RecordingBanner&>(overlay->TView()->GameplayScoreChangeView()); }
  float SliderOf(const char* name) { return driver.Find(name)->GetComponent<ui::Slider>()->Value(); }

  // Declared first because the driver, the factory and the loop are built from it, and members are
  // built in declaration order.
  engine::World world;
  ui::UiDriver driver{world, kFrameSeconds};
  testing_support::FixtureLogin login;
  ::testing_support::KeyLocalization texts;
  simulation::RecordingAnalyticsModule analytics;
  netcode::InProcessRelay relay;
  simulation::headless::Arena arena;
  simulation::RecordingHudAdapter headlessHud;
  assets::testing::TableAssetBundleLibrary library;
  testing_support::RecordingSceneWireframe wireframe;
  testing_support::RecordingMatchViewControllerFactory factory{world};
  testing_support::RecordingGenericPopupFactory popupFactory;
  std::shared_ptr<testing_support::RecordingGameLoop> loop =
      std::make_shared<testing_support::RecordingGameLoop>(world);
  std::shared_ptr<testing_support::RecordingMatchHandler> handler =
      std::make_shared<testing_support::RecordingMatchHandler>();
  std::shared_ptr<gameplay_data::MatchData> data;
  simulation::KestrumAdapter* host = nullptr;
  std::shared_ptr<GameplayViewController> overlay;
  // Declared last and so destroyed first, before the services it points to.
  std::shared_ptr<front_end::DiroriRoderuGameplayViewController> screen;
};

TEST_F(OverlayMatchTest, AnOrdinaryMatchShowsNamesScoresStaminaPingAndGoalsOnTheOverlay) {
  Play();
  // These stop the test if the overlay or the match was never built, since what follows
  // dereferences both.
  ASSERT_NE(overlay, nullptr);
  ASSERT_NE(host, nullptr);
  ASSERT_NE(host->Manager(), nullptr);
  simulation::KestrumManager& m = *host->Manager();
  EXPECT_EQ(driver.TextOf("textNamePlayer"), data->P1()->Name());
  EXPECT_EQ(driver.TextOf("textNameOpponent"), data->P2()->Name());
  EXPECT_TRUE(driver.IsVisible("forfeitButton"));
  EXPECT_TRUE(driver.IsVisible("trophiesContainerPlayer"));

  // Low enough to set off the low-stamina particles. The tolerance on the slider leaves room for
  // the frame that runs between the set and the read.
  m.LocalPlayer()->GetStaminaManagement().SetStaminaValue(0.2f);
  Step();
  EXPECT_NEAR(SliderOf("staminaBarPlayerSlider"), 0.2f, 0.05f);
  EXPECT_TRUE(Panel()._player.staminaBar.Get()->_lowStaminaParticleSystem.Get()->IsPlaying());
  EXPECT_EQ(Panel()._imgPing.Get()->Color(), GameplayScoresView::kPingGreen);

  // Both players let go of the ball and the goal check is called directly, so no shot has to be
  // played out.
  m.player0->SetHasBall(false);
  m.player1->SetHasBall(false);
  m.ball->CheckGoal(*m.Goal1());
  Step(2);
  EXPECT_EQ(driver.TextOf("textScorePlayer"), "1");
  EXPECT_EQ(driver.TextOf("textScoreOpponent"), "0");
  // ElementsAre also fixes the count: the goal must have reached the banner once, for the home
  // side, and not again on the second frame.
  EXPECT_THAT(Banner().goals, ::testing::ElementsAre("home 1-0"));
  // The screen is taken down by hand while the whole fixture is still alive, not left to the
  // members' destruction.
  screen->DismissImplementation();
  screen->Destroy();
}

}  // namespace
}  // namespace match_flow
