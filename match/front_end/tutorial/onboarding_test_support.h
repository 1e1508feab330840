#pragma once

// Test support of the in-match tutorial: a tutorial match played by the
// real match host against the bot in one world (the headless arena and
// templates), over a tutorial cache filled from a payload and the null
// tutorial client, with an onboarding view holding one child per step view
// (the test's own, or the scene objects a match scene ships, on their canvas
// with an event system that takes the world's touches). Shots and goals are
// scripted; time advances only through Step (one
// 1/60 s frame, one fixed step). The world's analytics sender records.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include "match/front_end/tutorial/bot_match_onboarding_step.h"
#include "match/front_end/tutorial/dive_mechanic_onboarding_step.h"
#include "match/front_end/tutorial/fast_slow_swipe_onboarding_step.h"
#include "match/front_end/tutorial/message_onboarding_steps.h"
#include "match/front_end/tutorial/onboarding.h"
#include "match/front_end/tutorial/onboarding_barriers.h"
#include "match/front_end/tutorial/onboarding_view_templates.h"
#include "match/front_end/tutorial/score_marker_group_view.h"
#include "match/front_end/tutorial/shoot_targets_onboarding_step.h"
#include "match/front_end/tutorial/swipe_to_shoot_onboarding_step.h"
#include "match/front_end/tutorial/tap_to_move_onboarding_step.h"
#include "match/simulation/ball.h"
#include "match/simulation/headless_match.h"
#include "match/simulation/player.h"
#include "metagame/caches/tutorial_cache.h"
#include "metagame/clients/tutorial_client.h"
#include "platform/ui/event_system.h"
#include "platform/ui/text.h"

namespace front_end::testing {

inline constexpr const char* kScoreMarkerTemplate = "TestScoreMarker";
inline constexpr const char* kTapMarkerTemplate = "TestTapToMoveMarker";
inline constexpr const char* kJoystickMarkerTemplate = "TestJoystickMoveMarker";

class TutorialMatch {
 public:
  static constexpr float kFrameSeconds = simulation::HeadlessMatch::kFrameSeconds;
  // Frames past a message view's 1.5 s.
  static constexpr int kMessageFrames = 92;

  // `tutorials` is the player payload's "tutorials" object.
  // With `shippedViews`, the views are those a match scene builds, and the fields of the test's own views stay null.
  explicit TutorialMatch(const core::Json& tutorials = core::Json::object(), bool shootTargets = true,
                         bool shippedViews = false)
      : data_(std::make_shared<gameplay_data::MatchData>(
            "tutorial-match", "local", "Tour1", 7, 0, 1.0f,
            simulation::headless::MakeProfile(0, "p-a", gameplay_data::Team::A, simulation::headless::MidPhysics()),
            simulation::headless::MakeProfile(1, gameplay_data::kBotPlayerId, gameplay_data::Team::B,
                                              simulation::headless::MidPhysics()),
            5, true, "")) {
    cache.UpdateCache(tutorials);
    UpdateGameplay([shootTargets](core::GameplayRemoteConfiguration& gameplay) {
      core::OnboardingConfiguration onboarding = gameplay.Onboarding();
      onboarding.SetEnableLearnToShootTargetTutorial(shootTargets);
      gameplay.SetOnboarding(onboarding);
    });

    engine::World& world = client.world;
    if (shippedViews) {
      world.CreateGameObject("EventSystem")->AddComponent<ui::EventSystem>();
      RegisterOnboardingTemplates(world);
      BuildOnboardingSceneObjects(*world.CreateGameObject("MatchScene"), *client.host);
      viewRoot = client.host->GetScene().gameplay.onboardingView;
      view = viewRoot->GetComponent<OnboardingView>();
      WireHost();
      return;
    }
    world.RegisterTemplate(kScoreMarkerTemplate,
                           [](engine::GameObject& root) { root.AddComponent<ScoreMarkerItem>(); });
    world.RegisterTemplate(kTapMarkerTemplate, [](engine::GameObject&) {});
    world.RegisterTemplate(kJoystickMarkerTemplate, [](engine::GameObject&) {});
    viewRoot = world.CreateGameObject("OnboardingView");
    view = viewRoot->AddComponent<OnboardingView>();
    AddView<WelcomeOnboardingStepView>();
    AddView<HoldYourPhoneOnboardingStepView>();
    AddView<FirstOnboardingStepView>();
    auto* swipe = AddView<SwipeToShootOnboardingStepView>();
    markers = AddMarkers(*swipe);
    swipe->SetScoreMarker(markers);
    AddView<ThirdOnboardingStepView>();
    auto* targets = AddView<ShootTargetsOnboardingStepView>();
    targetMarkers = AddMarkers(*targets);
    targets->SetScoreMarker(targetMarkers);
    auto* fastSlow = AddView<FastSlowSwipesOnboardingStepView>();
    fastSlowMarkers = AddMarkers(*fastSlow);
    // Not under the view: the marker row clears its object's children.
    engine::GameObject* hintObject = world.CreateGameObject("Hint");
    hintText = hintObject->AddComponent<ui::Text>();
    hintObject->AddComponent<OnboardingMessage>()->Setup(hintText, nullptr);
    fastSlow->Setup(fastSlowMarkers, hintObject->GetComponent<OnboardingMessage>());
    auto* dive = AddView<DiveMechanicOnboardingStepView>();
    diveObjects.scoreMarkerGroupView = diveMarkers = AddMarkers(*dive);
    // The scene objects beside the view, which the marker row would clear.
    engine::GameObject* phone = world.CreateGameObject("PhoneOverlay");
    diveObjects.phoneOverlay = phone->AddComponent<OnboardingPhoneOverlayView>();
    engine::GameObject** objects[] = {&diveObjects.gameplayUI,
                                      &diveObjects.guideDefenseUI,
                                      &diveObjects.gameplayUIHorizontalSwipeAnim,
                                      &diveObjects.gameplayLeftToRightSwipeAnimation,
                                      &diveObjects.gameplayRightToLeftSwipeAnimation,
                                      &diveObjects.guideDefenseLeftToRightSwipeAnimation,
                                      &diveObjects.guideDefenseRightToLeftSwipeAnimation};
    for (engine::GameObject** object : objects) *object = world.CreateGameObject("DiveObject");
    dive->Setup(diveObjects);
    joystickAnimation = world.CreateGameObject("JoystickAnimation");
    joystickAnimation->SetActive(false);
    AddView<TapToMoveOnboardingStepView>()->Setup(kTapMarkerTemplate, kJoystickMarkerTemplate, joystickAnimation);
    AddView<ReadyToPlayOnboardingStepView>();
    AddView<BotMatchOnboardingStepView>()->SetTapToMoveMarker(kTapMarkerTemplate);

    barriersRoot = world.CreateGameObject("OnboardingBarriers");
    leftBarrier = world.CreateGameObject("Left", barriersRoot);
    sidesBarrier = world.CreateGameObject("Sides", barriersRoot);
    rightBarrier = world.CreateGameObject("Right", barriersRoot);
    barriers = barriersRoot->AddComponent<OnboardingBarriers>();
    barriers->Setup(barriersRoot, leftBarrier, sidesBarrier, rightBarrier);

    simulation::KestrumAdapter::Scene scene = client.host->GetScene();
    scene.gameplay.onboardingView = viewRoot;
    scene.gameplay.onboardingBarriers = barriersRoot;
    client.host->SetScene(scene);
    WireHost();
  }

  // Changes the gameplay part of the remote configuration.
  void UpdateGameplay(const std::function<void(core::GameplayRemoteConfiguration&)>& change) {
    core::RemoteConfig record = *client.configuration.RemoteConfig();
    core::GameplayRemoteConfiguration gameplay = record.Gameplay();
    change(gameplay);
    record.SetGameplay(gameplay);
    client.configuration.UpdateRemoteConfiguration(std::make_shared<core::RemoteConfig>(record));
  }

  void Play() { client.host->PlayOnboarding(client.configuration, data_, relay.Client(0), data_->P1()->PlayerId()); }
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      client.world.RunFrame(kFrameSeconds);
      relay.Pump();
    }
  }

  Onboarding& Driver() { return static_cast<Onboarding&>(client.host->Onboarding()); }
  simulation::KestrumManager& Manager() { return *client.host->Manager(); }
  int32_t StepIndex() { return Driver().CurrentStepIndex(); }
  template <class T>
  T& View() {
    return *view->GetViewByType<T>();
  }

  // The message view of type T after its timer ran out, tapped.
  template <class T>
  void WaitAndTap() {
    Step(kMessageFrames);
    View<T>().NextStep();
  }
  // A shot of `kicker` (player 0 when null) from the ball at its feet; no
  // kick given: straight at the other goal.
  void Shoot(simulation::Player* kicker = nullptr, std::optional<engine::Vector3> kick = std::nullopt) {
    simulation::Player& p = kicker ? *kicker : *Manager().player0;
    p.SetHasBall(true);
    const float z = &p == Manager().player0 ? 16.0f : -16.0f;
    simulation::SendScriptedKick(Manager(), p, kick.value_or(engine::Vector3{0.0f, 0.0f, z}));
  }
  // The ball into goal 1 (the player scores) or goal 0 (the bot scores).
  void Goal(bool byPlayer) {
    simulation::KestrumManager& m = Manager();
    m.player0->SetHasBall(false);
    m.player1->SetHasBall(false);
    m.ball->CheckGoal(byPlayer ? *m.Goal1() : *m.Goal0());
  }

  // The analytics events sent, without the session events.
  std::vector<std::string> Events() const {
    std::vector<std::string> ids;
    for (const auto& e : client.analytics.events) {
      if (e.eventId.rfind("Session", 0) != 0) ids.push_back(e.eventId);
    }
    return ids;
  }
  // The parameters of the last event named `id`.
  simulation::AnalyticsEventParameters Parameters(const std::string& id) const {
    for (auto it = client.analytics.events.rbegin(); it != client.analytics.events.rend(); ++it) {
      if (it->eventId == id && it->parameters) return *it->parameters;
    }
    return {};
  }

  simulation::HeadlessMatch::Client client{0};
  netcode::InProcessRelay relay;
  metagame::TutorialCache cache;
  metagame::NullTutorialClient tutorialClient;
  engine::GameObject* viewRoot = nullptr;
  OnboardingView* view = nullptr;
  ScoreMarkerGroupView* markers = nullptr;
  ScoreMarkerGroupView* targetMarkers = nullptr;
  ScoreMarkerGroupView* fastSlowMarkers = nullptr;
  ui::Text* hintText = nullptr;
  ScoreMarkerGroupView* diveMarkers = nullptr;
  DiveMechanicOnboardingStepView::SceneObjects diveObjects;
  engine::GameObject* joystickAnimation = nullptr;
  engine::GameObject* barriersRoot = nullptr;
  engine::GameObject* leftBarrier = nullptr;
  engine::GameObject* sidesBarrier = nullptr;
  engine::GameObject* rightBarrier = nullptr;
  OnboardingBarriers* barriers = nullptr;

 private:
  // The host plays this test's tutorial.
  void WireHost() {
    client.host->SetHasFinishedTutorial([this] { return cache.HasFinishedTutorial(); });
    client.host->SetOnboardingFactory(
        [this] { return std::make_unique<Onboarding>(cache, tutorialClient, client.configuration); });
  }

  ScoreMarkerGroupView* AddMarkers(OnboardingStepView& stepView) {
    auto* group = stepView.GetGameObject().AddComponent<ScoreMarkerGroupView>();
    group->Setup(kScoreMarkerTemplate, nullptr, nullptr);
    return group;
  }
  template <class T>
  T* AddView() {
    return client.world.CreateGameObject(typeid(T).name(), viewRoot)->AddComponent<T>();
  }

  std::shared_ptr<gameplay_data::MatchData> data_;
};

}  // namespace front_end::testing
