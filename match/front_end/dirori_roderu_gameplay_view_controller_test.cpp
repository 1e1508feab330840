/*
 * Exercises the match screen with recording doubles for its collaborators and a headless
 * simulation as the match behind it. The doubles write into one shared call log, so a test can
 * check order across the wireframe, the overlay, the game loop and the handler. A typical test
 * builds the screen, starts a match, sets the handler, presents, and then steps frames until the
 * objects scene has loaded and a match manager exists. The bridge and app initializer suites work
 * on a bare world without the screen, covering pitch selection, creation errors and the arena
 * tuning.
 */
#include "match/front_end/dirori_roderu_gameplay_view_controller.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "assets/bundles/asset_bundle_library_test_support.h"
#include "match/front_end/dirori_roderu_app_initializer.h"
#include "match/front_end/presentation/game_events.h"
#include "match/front_end/soccer_gameplay_bridge.h"
#include "match/simulation/analytics_event_sender.h"
#include "match/simulation/ball.h"
#include "match/simulation/headless_match.h"
#include "match/simulation/player.h"
#include "match/tuning/world_tuning.h"
#include "metagame/caches/player_cache.h"
#include "metagame/caches/tutorial_cache.h"
#include "metagame/clients/tutorial_client.h"
#include "testing/fixtures/fixture_login.h"
#include "testing/match_screen/recording_match_handler.h"
#include "testing/match_screen/recording_screen_services.h"
#include "testing/match_screen/template_bundle.h"

namespace front_end {
namespace {

using ::testing::ElementsAre;
using testing_support::CallLog;
using testing_support::RecordedPopupButton;
using testing_support::RecordingGenericPopupViewController;

constexpr float kFrameSeconds = simulation::HeadlessMatch::kFrameSeconds;
// Names under which the fixtures register world templates. The two match templates have different
// names so that `built` shows which pitch was chosen.
constexpr const char* kScreenTemplate = "TestMatchScreenView";
constexpr const char* kMatchTemplate = "TestMatchEntities";
constexpr const char* kReducedMatchTemplate = "TestReducedMatchEntities";

// Lines of `log` from the first one equal to `from` on (all when absent).
std::vector<std::string> From(const CallLog& log, const std::string& from) {
  // Falling back to the whole log means that a missing `from` line fails the caller's comparison
  // with everything that was logged, rather than with an empty list.
  auto it = std::find(log.begin(), log.end(), from);
  return {it == log.end() ? log.begin() : it, log.end()};
}

bool Contains(const CallLog& log, const std::string& line) {
  return std::find(log.begin(), log.end(), line) != log.end();
}

// One client world with the fixture login's caches, the recording screen
// services and the headless match behind the gameplay bundle's templates.
class MatchScreenTest : public ::testing::Test {
 protected:
  // Prepares everything a screen needs but creates no screen, so a test can still change caches
  // first. Templates are only registered here; their builders run when something instantiates
  // them.
  MatchScreenTest() {
    login.LoadAll();
    world.CreateGameObject("AnalyticsEventSender")
        ->AddComponent<simulation::AnalyticsEventSender>()
        ->SetModule(&analytics);
    // The background starts inactive so that its activation by Finished can be observed.
    world.RegisterTemplate(kScreenTemplate, [](engine::GameObject& root) {
      auto* view = root.AddComponent<DiroriRoderuGameplayView>();
      engine::GameObject* background = root.GetWorld().CreateGameObject("Background", &root);
      background->SetActive(false);
      view->SetBackground(background);
    });
    // Empty objects are enough for the two score views, since the tests only check that the
    // overlay received non-null ones.
    world.RegisterTemplate("TestScoresView", [](engine::GameObject&) {});
    world.RegisterTemplate("TestScoreChangeView", [](engine::GameObject&) {});
    // The scene itself is registered empty. The match objects come from the gameplay template, and
    // the tests check that they end up in this scene.
    world.RegisterScene(simulation::KestrumAdapter::kObjectsSceneName, [](engine::World&, engine::Scene&) {});
    for (const char* name : {kMatchTemplate, kReducedMatchTemplate}) {
      // `name` is captured by value and points at a string constant, so it stays valid when the
      // builder runs after the loop. The builder notes which template was used and remembers the
      // host for the assertions.
      world.RegisterTemplate(name, [this, name](engine::GameObject& root) {
        built.push_back(name);
        host = simulation::BuildHeadlessHost(world, arena, headlessHud);
        // The host hangs below the template's root, so the scene checks have to go through Root()
        // to find the object whose scene counts.
        host->GetGameObject().GetTransform().SetParent(&root.GetTransform());
      });
    }
    // Keys are the asset names the screen asks for and values are world template names. Asking for
    // "GameplayView" yields "TestGameplayView", which is the argument seen in the log line
    // factory.CreateGameplayViewController(TestGameplayView).
    library.view_templates = std::make_shared<testing_support::TemplateBundle>(
        std::map<std::string, std::string, std::less<>>{{"GameplayView", "TestGameplayView"},
                                                        {"GameplayScoresView", "TestScoresView"},
                                                        {"GameplayScoreChangeView", "TestScoreChangeView"}});
    library.gameplay_templates =
        std::make_shared<testing_support::TemplateBundle>(std::map<std::string, std::string, std::less<>>{
            {SoccerGameplayBridge::kLegacyGameplayEntities, kMatchTemplate},
            {SoccerGameplayBridge::kLegacyGameplayEntitiesReducedSize, kReducedMatchTemplate}});
    // Player 0 carries the fixture login's id and plays for team A; the opponent is the bot on
    // team B. The forfeit tests rely on the shared id, and the replay test relies on the two teams
    // being different.
    data = std::make_shared<gameplay_data::MatchData>(
        "screen-match", "local", "Tour1", 7, 0, 1.0f,
        simulation::headless::MakeProfile(0, login.PlayerId(), gameplay_data::Team::A,
                                          simulation::headless::MidPhysics()),
        simulation::headless::MakeProfile(1, gameplay_data::kBotPlayerId, gameplay_data::Team::B,
                                          simulation::headless::MidPhysics()),
        5, true, "");
  }

  // Only constructs the screen, leaving the start operation to the test. The screen must be
  // shared-owned before a start, hence the shared pointer kept in `screen`. Localization is left
  // null, so popups show their keys and the tests can compare texts with key strings; analytics is
  // left null as well.
  std::shared_ptr<DiroriRoderuGameplayViewController> MakeScreen() {
    DiroriRoderuGameplayViewController::Services services;
    services.gameplayClient = relay.Client(0);
    services.matchData = data;
    services.gameLoop = loop;
    services.assetBundleLibrary = &library;
    services.wireframe = &wireframe;
    services.vcFactory = &factory;
    services.popupFactory = &popupFactory;
    services.cacheCollection = login.Caches();
    services.runtimeConfiguration = &login.Runtime();
    screen = std::make_shared<DiroriRoderuGameplayViewController>(world, kScreenTemplate, services);
    return screen;
  }
  // The calling order of the match factories, then the scene's load.
  void StartAndPresent(
      void (DiroriRoderuGameplayViewController::*start)() = &DiroriRoderuGameplayViewController::StartMatch) {
    // Of the four starts only StartMatch takes no argument and fits this parameter. Replay, coach
    // and onboarding tests therefore write the sequence out themselves.
    MakeScreen();
    (screen.get()->*start)();
    // The handler has to be set before presenting, because presenting is what starts it.
    screen->SetMatchHandler(handler);
    screen->PresentImplementation();
    // Three frames are enough for the objects scene to load and play to begin, so callers can
    // expect a manager afterwards.
    Step(3);
  }
  // Each step runs one world frame and then pumps the relay once, so Step(3) alternates three
  // frames with three pumps.
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      world.RunFrame(kFrameSeconds);
      relay.Pump();
    }
  }
  // The onboarding test calls this after the screen was built, which works only because the
  // screen's cache collection refers to the same tutorial cache as the login.
  void SetTutorials(const core::Json& tutorials) { login.Caches().TutorialCache->UpdateCache(tutorials); }
  // The checked at() makes a test that runs without an overlay or popup fail with an exception
  // instead of reading past the vector.
  testing_support::RecordingGameplayViewController& Overlay() { return *factory.overlays.at(0); }
  RecordingGenericPopupViewController& Popup(size_t index) { return *factory.popups.at(index); }
  // Null before a match template was built and also while the host has no match, so the tests use
  // it to ask whether a match exists.
  simulation::KestrumManager* Manager() { return host ? host->Manager() : nullptr; }

  // Members are destroyed in reverse order. The world comes first because the factory and the loop
  // refer to it, and `log` precedes the doubles that are handed its address.
  engine::World world;
  testing_support::FixtureLogin login;
  simulation::RecordingAnalyticsModule analytics;
  CallLog log;
  netcode::InProcessRelay relay;
  simulation::headless::Arena arena;
  simulation::RecordingHudAdapter headlessHud;
  assets::testing::TableAssetBundleLibrary library;
  testing_support::RecordingSceneWireframe wireframe{&log};
  testing_support::RecordingMatchViewControllerFactory factory{world, &log};
  testing_support::RecordingGenericPopupFactory popupFactory;
  std::shared_ptr<testing_support::RecordingGameLoop> loop =
      std::make_shared<testing_support::RecordingGameLoop>(world, &log);
  std::shared_ptr<testing_support::RecordingMatchHandler> handler =
      std::make_shared<testing_support::RecordingMatchHandler>(&log);
  metagame::NullTutorialClient tutorialClient;
  std::shared_ptr<gameplay_data::MatchData> data;
  std::vector<std::string> built;
  // Not owned: the object belongs to the world and this is set by the template builder. After a
  // dismissal and further frames it may dangle.
  simulation::KestrumAdapter* host = nullptr;
  // Declared last so that the fixture drops its reference first, while the services the screen
  // points to are still alive.
  std::shared_ptr<DiroriRoderuGameplayViewController> screen;
};

TEST_F(MatchScreenTest, ConstructionBuildsWiresAndPresentsTheOverlay) {
  MakeScreen();
  // ElementsAre compares the complete log, so this also shows that construction starts neither the
  // loop nor a handler.
  EXPECT_THAT(
      log, ElementsAre("factory.CreateGameplayViewController(TestGameplayView)", "overlay.SetScoresView",
                       "overlay.SetScoreChangeAnimationView", "overlay.SetupForfeitButton(action)", "overlay.Present"));
  EXPECT_NE(Overlay().scoresView, nullptr);
  EXPECT_NE(Overlay().scoreChangeView, nullptr);
}

TEST_F(MatchScreenTest, StartInstallsTheOverlayBeforeTheSceneLoadsAndPresentWaitsForNothing) {
  MakeScreen();
  screen->StartMatch();
  // The host is available as soon as StartMatch returns, because the template is instantiated at
  // once while the scene needs frames to load.
  ASSERT_EQ(screen->Adapter(), host);
  EXPECT_EQ(&host->Hud(), &screen->GetScoreViewWrapper());
  // IsSupersetOf ignores order and additional calls, so a call that must not happen needs its own
  // Contains check, as in the replay test.
  EXPECT_THAT(Overlay().calls, ::testing::IsSupersetOf({"overlay.HideEverything", "overlay.ShowTrophies",
                                                        "overlay.ShowScores", "overlay.SetForfeitVisible(true)"}));
  screen->SetMatchHandler(handler);
  // Clearing here limits the exact comparison below to what presenting does.
  log.clear();
  screen->PresentImplementation();
  EXPECT_THAT(log, ElementsAre("loop.Start", "wireframe.DismissLoading(loading)", "handler.Start"));
  EXPECT_THAT(wireframe.completions, ElementsAre(false));
  EXPECT_EQ(Manager(), nullptr) << "the scene has not loaded yet";

  Step(3);
  ASSERT_NE(Manager(), nullptr);
  engine::Scene* active = world.ActiveScene();
  ASSERT_NE(active, nullptr);
  EXPECT_EQ(active->Name(), simulation::KestrumAdapter::kObjectsSceneName);
  // Being the active scene is not enough; the match objects must have been moved into it too.
  EXPECT_EQ(host->GetGameObject().GetTransform().Root().GetGameObject().GetScene(), active);
}

TEST_F(MatchScreenTest, AReplayStartWatchesFromTheViewpointsSideWithoutTheForfeitButton) {
  MakeScreen();
  // The second player is on team B, so the LocalTeam check below can pass only if the viewpoint is
  // honoured. Falling back to the login's player would give team A.
  screen->StartReplay(data->P2()->PlayerId());
  EXPECT_THAT(Overlay().calls,
              ::testing::IsSupersetOf({"overlay.HideEverything", "overlay.ShowTrophies", "overlay.ShowScores"}));
  EXPECT_FALSE(Contains(Overlay().calls, "overlay.SetForfeitVisible(true)"));
  screen->SetMatchHandler(handler);
  screen->PresentImplementation();
  Step(3);
  ASSERT_NE(Manager(), nullptr);
  EXPECT_TRUE(Manager()->IsSpectator());
  EXPECT_EQ(Manager()->LocalTeam(), gameplay_data::Team::B);
  EXPECT_FALSE(Manager()->IsSinglePlayer()) << "a recorded bot is a remote player too";
}

TEST_F(MatchScreenTest, AnOrdinaryMatchShowsItsScoresOnTheOverlay) {
  StartAndPresent();
  ASSERT_NE(Manager(), nullptr);
  simulation::KestrumManager& m = *Manager();
  // The goal is produced directly instead of being played: neither player holds the ball and it is
  // checked against Goal1. One frame later the home score must read 1 to 0 on the overlay, which
  // proves the path from the simulation through the installed HUD.
  m.player0->SetHasBall(false);
  m.player1->SetHasBall(false);
  m.ball->CheckGoal(*m.Goal1());
  Step();
  EXPECT_TRUE(Contains(Overlay().calls, "overlay.SetupHomeScore(1,0)")) << ::testing::PrintToString(Overlay().calls);
}

TEST_F(MatchScreenTest, TheLoadReadsTheTutorialCacheWhenItCompletes) {
  SetTutorials(core::Json::object());  // not finished when the start runs
  MakeScreen();
  screen->StartOnboarding(tutorialClient);
  EXPECT_THAT(Overlay().calls,
              ::testing::IsSupersetOf({"overlay.HideEverything", "overlay.HideTrophies", "overlay.ShowScores"}));
  EXPECT_FALSE(Contains(Overlay().calls, "overlay.SetForfeitVisible(true)"));
  // The tutorial becomes finished between the start and the scene load. If the cache were read at
  // the start, the player would still count as unfinished and a manager would appear below.
  SetTutorials({{"finished_tutorial", {{"step", 1}}}});
  screen->SetMatchHandler(handler);
  screen->PresentImplementation();
  Step(3);
  ASSERT_NE(host, nullptr);
  EXPECT_EQ(world.ActiveScene()->Name(), simulation::KestrumAdapter::kObjectsSceneName) << "loaded";
  EXPECT_EQ(Manager(), nullptr) << "a finished player never plays";
  // The handler is started once even though no match is played, since presenting does not depend
  // on the outcome of the load.
  EXPECT_TRUE(handler->starts == 1);
}

TEST_F(MatchScreenTest, ACoachMatchForAFinishedPlayerLoadsAndNeverPlays) {
  SetTutorials({{"finished_tutorial", {{"step", 1}}}});
  MakeScreen();
  screen->StartCoachMatch(tutorialClient);
  screen->SetMatchHandler(handler);
  screen->PresentImplementation();
  Step(3);
  // The full-size template is still instantiated, exactly once; finishing the tutorial prevents
  // play, not loading.
  EXPECT_EQ(built, std::vector<std::string>{kMatchTemplate});
  ASSERT_NE(host, nullptr);
  EXPECT_EQ(Manager(), nullptr);
}

// One position of the remote switch with the template it must select and the far z bound of player
// 1's field that must result.
struct BridgeCase {
  bool reduced;
  const char* builtTemplate;
  float player1EndZ;
};

class BridgeTest : public ::testing::TestWithParam<BridgeCase> {};

TEST_P(BridgeTest, TheOnboardingMatchPlaysOnThePitchOfTheRemoteSwitch) {
  engine::World world;
  core::ReleaseRuntimeConfiguration configuration;
  // These are copies, one per nesting level. Each changed copy has to be set back into its parent,
  // innermost first, and the outer record published, or the configuration would keep the old
  // switch.
  core::RemoteConfig record = *configuration.RemoteConfig();
  core::GameplayRemoteConfiguration gameplay = record.Gameplay();
  core::OnboardingConfiguration onboarding = gameplay.Onboarding();
  onboarding.SetReducedArenaSize(GetParam().reduced);
  gameplay.SetOnboarding(onboarding);
  record.SetGameplay(gameplay);
  configuration.UpdateRemoteConfiguration(std::make_shared<core::RemoteConfig>(record));
  std::vector<std::string> built;
  for (const char* name : {kMatchTemplate, kReducedMatchTemplate}) {
    world.RegisterTemplate(name, [&built, name](engine::GameObject& root) {
      built.push_back(name);
      // The adapter sits on a child of the template's root, so the bridge has to search below the
      // root to find it. The error test further down puts one on the root itself.
      root.GetWorld().CreateGameObject("Host", &root)->AddComponent<simulation::KestrumAdapter>();
    });
  }
  world.RegisterScene(simulation::KestrumAdapter::kObjectsSceneName, [](engine::World&, engine::Scene&) {});
  assets::testing::TableAssetBundleLibrary library;
  library.gameplay_templates =
      std::make_shared<testing_support::TemplateBundle>(std::map<std::string, std::string, std::less<>>{
          {SoccerGameplayBridge::kLegacyGameplayEntities, kMatchTemplate},
          {SoccerGameplayBridge::kLegacyGameplayEntitiesReducedSize, kReducedMatchTemplate}});
  tuning::CheatsMenuOf(world).LoadArenaSize25Bounds();  // a leftover the full-size match must not keep
  // Gives the full-size case a wrong arena name as well as wrong bounds, so both have to be
  // replaced for it to pass.
  if (!GetParam().reduced) tuning::CheatsMenuOf(world).Preferences().SetArena("Arena25");

  int called = 0;
  int announced = 0;
  // Held in a variable for the whole test so that the listener is still subscribed when the scene
  // finishes loading.
  core::Subscription loaded =
      GameEvents::current(world).onLegacyGameplayObjectsSceneLoaded.Subscribe([&announced] { ++announced; });
  simulation::KestrumAdapter* adapter =
      SoccerGameplayBridge::CreateOnboardingMatch(world, configuration, library, [&called] { ++called; });
  ASSERT_NE(adapter, nullptr);
  EXPECT_EQ(built, std::vector<std::string>{GetParam().builtTemplate});
  // Checked before a frame has run, so the bounds must be set by the creation call and not by the
  // scene load.
  EXPECT_FLOAT_EQ(tuning::CheatsMenuOf(world).Preferences().Player1FieldMaxBounds().z, GetParam().player1EndZ);
  // The arena name is the same in both cases. The reduced match differs in its template and
  // bounds: z is 12.8 there and 20.3 at full size, both under "Arena40".
  EXPECT_EQ(tuning::CheatsMenuOf(world).Preferences().Arena(), "Arena40");
  EXPECT_EQ(called, 0) << "the callback waits for the scene";
  // Two frames complete the load. The callback and the world event must then each have fired
  // exactly once.
  world.RunFrame(kFrameSeconds);
  world.RunFrame(kFrameSeconds);
  EXPECT_EQ(called, 1);
  EXPECT_EQ(announced, 1);
  EXPECT_EQ(world.ActiveScene(), world.GetSceneByName(simulation::KestrumAdapter::kObjectsSceneName));
  EXPECT_EQ(adapter->GetGameObject().GetTransform().Root().GetGameObject().GetScene(),
            world.GetSceneByName(simulation::KestrumAdapter::kObjectsSceneName));
}

INSTANTIATE_TEST_SUITE_P(ReducedArenaSize, BridgeTest,
                         ::testing::Values(BridgeCase{false, kMatchTemplate, 20.3f},
                                           BridgeCase{true, kReducedMatchTemplate, 12.8f}));

// Walks through three failures in the order creation meets them: no such template, a template
// without an adapter, and no objects scene to load. The callbacks are empty because each call
// throws before a load could complete.
TEST(SoccerGameplayBridgeTest, AMissingTemplateOrHostIsAProgrammingError) {
  engine::World world;
  core::ReleaseRuntimeConfiguration configuration;
  world.RegisterTemplate("NoHost", [](engine::GameObject&) {});
  assets::testing::TableAssetBundleLibrary library;
  library.gameplay_templates = std::make_shared<testing_support::TemplateBundle>(
      std::map<std::string, std::string, std::less<>>{{SoccerGameplayBridge::kLegacyGameplayEntities, "NoHost"}});
  EXPECT_THROW(SoccerGameplayBridge::CreateMatch(world, configuration, library, "Absent", {}), std::logic_error);
  EXPECT_THROW(SoccerGameplayBridge::Create(world, configuration, library, {}), std::logic_error);
  world.RegisterTemplate("Host", [](engine::GameObject& root) { root.AddComponent<simulation::KestrumAdapter>(); });
  library.gameplay_templates = std::make_shared<testing_support::TemplateBundle>(
      std::map<std::string, std::string, std::less<>>{{SoccerGameplayBridge::kLegacyGameplayEntities, "Host"}});
  EXPECT_THROW(SoccerGameplayBridge::Create(world, configuration, library, {}), std::logic_error)
      << "a world without the objects scene";
}

// ---- Forfeit.

struct ForfeitCase {
  // Becomes the suffix of the generated test's name, so it must be unique and contain only
  // characters googletest accepts there.
  const char* name;
  // Non-negative values index the popup's recorded buttons: 0 is "popup_button_no" and 1 is
  // "popup_button_yes". The close button is recorded separately and has no index, hence the
  // negative marker.
  int press;  // 0 left, 1 right, -1 close
  bool forfeits;
};

// MatchScreenTest already derives from ::testing::Test, so the parameter is added through
// WithParamInterface; TestWithParam would bring in a second Test base.
class ForfeitPopupTest : public MatchScreenTest, public ::testing::WithParamInterface<ForfeitCase> {};

TEST_P(ForfeitPopupTest, OnlyYesForfeitsAndEveryButtonClosesThePopup) {
  StartAndPresent();
  ASSERT_NE(Manager(), nullptr);
  Overlay().PressForfeit();
  ASSERT_EQ(factory.popups.size(), 1u);
  RecordingGenericPopupViewController& popup = Popup(0);
  // This popup is presented over the screen, unlike the disconnection popup, which goes on the
  // window.
  EXPECT_EQ(screen->PresentedViewController(), factory.popups[0]);
  EXPECT_EQ(popup.style.kind, GenericPopupStyleKind::kGenericPopupStyle);
  EXPECT_EQ(popup.style.title, "popup_forfeit_title");
  EXPECT_EQ(popup.style.text, "popup_forfeit_message");
  ASSERT_EQ(popup.buttons.size(), 2u);
  const RecordedPopupButton& no = *popup.buttons[0];
  const RecordedPopupButton& yes = *popup.buttons[1];
  EXPECT_EQ(std::tie(no.kind, no.text, no.style, no.sound),
            std::make_tuple(std::string("cancel"), std::string("popup_button_no"), GenericPopupButtonStyle::kRed,
                            assets::ButtonSoundType::kCancel));
  EXPECT_EQ(std::tie(yes.kind, yes.text, yes.style, yes.sound),
            std::make_tuple(std::string("confirm"), std::string("popup_button_yes"), GenericPopupButtonStyle::kBlue,
                            assets::ButtonSoundType::kConfirm));
  ASSERT_NE(popup.closeButton, nullptr);
  EXPECT_EQ(std::tie(popup.closeButton->text, popup.closeButton->style, popup.closeButton->sound),
            std::make_tuple(std::string(""), GenericPopupButtonStyle::kNone, assets::ButtonSoundType::kBack));

  log.clear();
  if (GetParam().press < 0) {
    popup.PressClose();
  } else {
    popup.Press(static_cast<size_t>(GetParam().press));
  }
  // The sequence is the same for each of the three buttons. The popup can still be referenced
  // after Destroy because the factory's list holds on to it.
  EXPECT_THAT(log, ElementsAre("popup.DismissImplementation", "popup.Destroy")) << "closed first";
  EXPECT_EQ(screen->PresentedViewController(), nullptr);
  // Compares two truths. For Yes the recorded id equals the login's and the expectation is true;
  // for No and Close it differs and the expectation is false. The next check adds that without a
  // forfeit the id is empty, not merely someone else's.
  EXPECT_EQ(Manager()->ForfeiterId() == login.PlayerId(), GetParam().forfeits);
  EXPECT_EQ(Manager()->ForfeiterId().empty(), !GetParam().forfeits);
  // Pressing Yes only records the forfeiter; the match needs frames to reach its end.
  Step(2);
  EXPECT_EQ(Manager()->Ended(), GetParam().forfeits) << "a forfeit ends the match through its end path";
}

INSTANTIATE_TEST_SUITE_P(Buttons, ForfeitPopupTest,
                         ::testing::Values(ForfeitCase{"No", 0, false}, ForfeitCase{"Yes", 1, true},
                                           ForfeitCase{"Close", -1, false}),
                         [](const ::testing::TestParamInfo<ForfeitCase>& param) { return param.param.name; });

TEST_F(MatchScreenTest, ASecondForfeitPressWhileThePopupIsUpAddsNothing) {
  StartAndPresent();
  Overlay().PressForfeit();
  Overlay().PressForfeit();
  // Counts the popups created, so it would also catch a second one that was built but not
  // presented.
  EXPECT_EQ(factory.popups.size(), 1u);
}

// ---- Disconnection.

TEST_F(MatchScreenTest, DisconnectionFreezesTheMatchAndShowsOneErrorPopupOnTheWindow) {
  StartAndPresent();
  ASSERT_NE(Manager(), nullptr);
  log.clear();
  // Reaches the screen through the subscription made in SetMatchHandler.
  handler->RaiseDisconnected();
  ASSERT_EQ(factory.popups.size(), 1u);
  RecordingGenericPopupViewController& popup = Popup(0);
  EXPECT_THAT(log, ElementsAre("factory.CreateGenericPopupViewController", "popup.SetupSingleButton",
                               "wireframe.ShowOnWindow"));
  // The match is stopped but not removed: both players are frozen and the manager is disabled, yet
  // it still exists. It goes away only when the popup's button is pressed.
  EXPECT_TRUE(Manager()->player0->IsFrozen());
  EXPECT_TRUE(Manager()->player1->IsFrozen());
  EXPECT_FALSE(Manager()->Enabled());
  EXPECT_FALSE(popup.transition);
  EXPECT_EQ(popup.style.kind, GenericPopupStyleKind::kErrorPopupStyle);
  EXPECT_EQ(popup.style.title, "popup_iap_response_error_title");
  EXPECT_EQ(popup.style.text, "build_disconnected_error_message");
  ASSERT_EQ(popup.buttons.size(), 1u);
  EXPECT_EQ(std::tie(popup.buttons[0]->text, popup.buttons[0]->style, popup.buttons[0]->sound),
            std::make_tuple(std::string("build_popup_return_button"), GenericPopupButtonStyle::kBlue,
                            assets::ButtonSoundType::kConfirm));
  EXPECT_EQ(popup.closeButton, nullptr) << "no close button";
  EXPECT_THAT(wireframe.onWindow, ElementsAre(factory.popups[0].get()));
  EXPECT_EQ(screen->PresentedViewController(), nullptr) << "not presented over the screen";

  handler->RaiseDisconnected();
  EXPECT_EQ(factory.popups.size(), 1u) << "a second disconnection adds no popup";

  log.clear();
  popup.Press(0);
  // No dismissal is logged before Destroy, in contrast to the forfeit popup, because this one was
  // not presented by the screen.
  EXPECT_THAT(log, ElementsAre("popup.Destroy", "handler.Cancel"));
  EXPECT_TRUE(popup.destroyed);
  EXPECT_EQ(host->Manager(), nullptr) << "the host was cleaned before the cancel";
}

// ---- End, pause and dismissal.

TEST_F(MatchScreenTest, FinishedShowsTheBackgroundOnly) {
  StartAndPresent();
  engine::GameObject* background = screen->TView()->Background();
  ASSERT_FALSE(background->ActiveSelf());
  // Remembering the count detects any further overlay call, whatever its name.
  const size_t overlayCalls = Overlay().calls.size();
  handler->RaiseEnded();
  EXPECT_TRUE(background->ActiveSelf());
  EXPECT_EQ(Overlay().calls.size(), overlayCalls);
  // Finishing leaves the match in place; cleaning the host is left to Dismiss.
  EXPECT_NE(Manager(), nullptr);
}

TEST_F(MatchScreenTest, PauseIsForwardedToTheHandlerWhenThereIsOne) {
  MakeScreen();
  screen->StartMatch();
  screen->OnApplicationPause(true);  // no handler yet: nothing
  screen->SetMatchHandler(handler);
  screen->OnApplicationPause(true);
  screen->OnApplicationPause(false);
  // The pause sent before the handler was set must be dropped, not queued. Delivering it later
  // would give true, true, false.
  EXPECT_THAT(handler->pauses, ElementsAre(true, false));
}

TEST_F(MatchScreenTest, DismissCleansTheHostThenDestroysHandlerAndOverlayAndEndsTheSubscriptions) {
  StartAndPresent();
  ASSERT_NE(Manager(), nullptr);
  log.clear();
  screen->DismissImplementation();
  // Read before another frame runs, while the host object still exists even though its match is
  // already gone.
  EXPECT_EQ(host->Manager(), nullptr);
  // From skips whatever was logged earlier, so this fixes the last three entries: the handler is
  // destroyed before the overlay is dismissed and destroyed.
  EXPECT_THAT(From(log, "handler.Destroy"), ElementsAre("handler.Destroy", "overlay.Dismiss", "overlay.Destroy"));
  EXPECT_EQ(handler->DisconnectedListeners(), 0u);
  EXPECT_EQ(handler->EndedListeners(), 0u);
  // Raising both events after the listener counts reached zero checks the visible effect too: no
  // popup and no background.
  handler->RaiseDisconnected();
  handler->RaiseEnded();
  EXPECT_TRUE(factory.popups.empty()) << "a late event does nothing";
  EXPECT_FALSE(screen->TView()->Background()->ActiveSelf());
  // Unloading the scene takes frames, so its absence can be checked only after stepping.
  Step(3);
  EXPECT_EQ(world.GetSceneByName(simulation::KestrumAdapter::kObjectsSceneName), nullptr) << "unloaded";
}

TEST_F(MatchScreenTest, ALoadCompletingAfterDismissStartsNoMatch) {
  MakeScreen();
  screen->StartMatch();
  screen->SetMatchHandler(handler);
  screen->PresentImplementation();
  // No frame has run since the start, so the scene load is still pending when the screen is
  // dismissed. The four frames that follow let it complete and the scene unload again.
  screen->DismissImplementation();
  Step(4);
  // The dismissed screen may have destroyed the host by now, so look for a match in the whole world.
  EXPECT_EQ(world.FindObjectOfType<simulation::KestrumManager>(true), nullptr);
  EXPECT_EQ(world.GetSceneByName(simulation::KestrumAdapter::kObjectsSceneName), nullptr);
}

// Leaves out SetMatchHandler, so both presenting and dismissing have to cope with a null handler.
TEST_F(MatchScreenTest, DismissWithoutAHandlerStillCleansHostAndOverlay) {
  MakeScreen();
  screen->StartMatch();
  screen->PresentImplementation();
  Step(3);
  ASSERT_NE(Manager(), nullptr);
  screen->DismissImplementation();
  EXPECT_EQ(host->Manager(), nullptr);
  EXPECT_TRUE(Contains(log, "overlay.Destroy"));
}

TEST(DiroriRoderuAppInitializerTest, ASceneThatCarriesItStartsFromTheProductionTuning) {
  engine::World world;
  // A different arena is set first so that "Arena40" below can come only from the initializer. No
  // frame runs, so it must act as soon as it is added.
  tuning::CheatsMenuOf(world).Preferences().SetArena("Arena25");
  world.CreateGameObject("Initializer")->AddComponent<DiroriRoderuAppInitializer>();
  EXPECT_EQ(tuning::CheatsMenuOf(world).Preferences().Arena(), "Arena40");
}

}  // namespace
}  // namespace front_end
