#include "match/front_end/tutorial/onboarding_view_templates.h"

#include "match/front_end/input/tap_to_move_indicator_tutorial.h"
#include "match/front_end/tutorial/bot_match_onboarding_step.h"
#include "match/front_end/tutorial/dive_mechanic_onboarding_step.h"
#include "match/front_end/tutorial/fast_slow_swipe_onboarding_step.h"
#include "match/front_end/tutorial/message_onboarding_steps.h"
#include "match/front_end/tutorial/onboarding_barriers.h"
#include "match/front_end/tutorial/onboarding_view.h"
#include "match/front_end/tutorial/onboarding_widgets.h"
#include "match/front_end/tutorial/score_marker_group_view.h"
#include "match/front_end/tutorial/shoot_targets_onboarding_step.h"
#include "match/front_end/tutorial/swipe_to_shoot_onboarding_step.h"
#include "match/front_end/tutorial/tap_to_move_onboarding_step.h"
#include "match/simulation/kestrum_adapter.h"
#include "platform/engine/game_object.h"
#include "platform/engine/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "ui/framework/smart_text.h"

namespace front_end {

namespace {

template <class T>
T* AddView(engine::GameObject& viewRoot, const char* name) {
  return viewRoot.GetWorld().CreateGameObject(name, &viewRoot)->AddComponent<T>();
}

ScoreMarkerGroupView* AddMarkers(OnboardingStepView& stepView) {
  auto* group = stepView.GetGameObject().AddComponent<ScoreMarkerGroupView>();
  group->Setup(kOnboardingScoreMarkerTemplate, nullptr, nullptr);
  return group;
}

// The tutorial's tap-to-move indicator: a pulsing circle and a tapping hand, looping while shown.
void BuildTapMarker(engine::GameObject& root) {
  engine::World& world = root.GetWorld();
  auto* indicator = root.AddComponent<TapToMoveIndicatorTutorial>();
  indicator->_outterCircle = ui::CreateUiObject(world, "OutterCircle", &root)->AddComponent<ui::Image>();
  indicator->_outterCircle->SetRaycastTarget(false);
  indicator->_handRotator = world.CreateGameObject("HandRotator", &root);
}

}  // namespace

void RegisterOnboardingTemplates(engine::World& world) {
  world.RegisterTemplate(kOnboardingScoreMarkerTemplate,
                         [](engine::GameObject& root) { root.AddComponent<ScoreMarkerItem>(); });
  world.RegisterTemplate(kOnboardingTapMarkerTemplate, &BuildTapMarker);
  world.RegisterTemplate(kOnboardingJoystickMarkerTemplate, [](engine::GameObject&) {});
}

void BuildOnboardingSceneObjects(engine::GameObject& parent, simulation::KestrumAdapter& host) {
  engine::World& world = parent.GetWorld();
  engine::GameObject* viewRoot = world.CreateGameObject("OnboardingView", &parent);
  viewRoot->AddComponent<OnboardingView>();
  // Shown by the tutorial when it starts; an ordinary match never sees it.
  viewRoot->SetActive(false);
  AddView<WelcomeOnboardingStepView>(*viewRoot, "WelcomeStep");
  AddView<HoldYourPhoneOnboardingStepView>(*viewRoot, "HoldYourPhoneStep");
  AddView<FirstOnboardingStepView>(*viewRoot, "FirstStep");
  auto* swipe = AddView<SwipeToShootOnboardingStepView>(*viewRoot, "SwipeToShootStep");
  swipe->SetScoreMarker(AddMarkers(*swipe));
  AddView<ThirdOnboardingStepView>(*viewRoot, "ThirdStep");
  auto* targets = AddView<ShootTargetsOnboardingStepView>(*viewRoot, "ShootTargetsStep");
  targets->SetScoreMarker(AddMarkers(*targets));
  auto* fastSlow = AddView<FastSlowSwipesOnboardingStepView>(*viewRoot, "FastSlowSwipesStep");
  // Beside the views: a marker row clears its object's children.
  engine::GameObject* hint = world.CreateGameObject("OnboardingHint", &parent);
  hint->AddComponent<OnboardingMessage>()->Setup(hint->AddComponent<framework::SmartText>(), nullptr);
  fastSlow->Setup(AddMarkers(*fastSlow), hint->GetComponent<OnboardingMessage>());
  auto* dive = AddView<DiveMechanicOnboardingStepView>(*viewRoot, "DiveMechanicStep");
  DiveMechanicOnboardingStepView::SceneObjects diveObjects;
  diveObjects.scoreMarkerGroupView = AddMarkers(*dive);
  diveObjects.phoneOverlay =
      world.CreateGameObject("OnboardingPhoneOverlay", &parent)->AddComponent<OnboardingPhoneOverlayView>();
  engine::GameObject** objects[] = {&diveObjects.gameplayUI,
                                    &diveObjects.guideDefenseUI,
                                    &diveObjects.gameplayUIHorizontalSwipeAnim,
                                    &diveObjects.gameplayLeftToRightSwipeAnimation,
                                    &diveObjects.gameplayRightToLeftSwipeAnimation,
                                    &diveObjects.guideDefenseLeftToRightSwipeAnimation,
                                    &diveObjects.guideDefenseRightToLeftSwipeAnimation};
  for (engine::GameObject** object : objects) *object = world.CreateGameObject("OnboardingDiveObject", &parent);
  dive->Setup(diveObjects);
  engine::GameObject* joystickAnimation = world.CreateGameObject("OnboardingJoystickAnimation", &parent);
  joystickAnimation->SetActive(false);
  AddView<TapToMoveOnboardingStepView>(*viewRoot, "TapToMoveStep")
      ->Setup(kOnboardingTapMarkerTemplate, kOnboardingJoystickMarkerTemplate, joystickAnimation);
  AddView<ReadyToPlayOnboardingStepView>(*viewRoot, "ReadyToPlayStep");
  AddView<BotMatchOnboardingStepView>(*viewRoot, "BotMatchStep")->SetTapToMoveMarker(kOnboardingTapMarkerTemplate);

  engine::GameObject* barriersRoot = world.CreateGameObject("OnboardingBarriers", &parent);
  engine::GameObject* left = world.CreateGameObject("Left", barriersRoot);
  engine::GameObject* sides = world.CreateGameObject("Sides", barriersRoot);
  engine::GameObject* right = world.CreateGameObject("Right", barriersRoot);
  barriersRoot->AddComponent<OnboardingBarriers>()->Setup(barriersRoot, left, sides, right);

  simulation::KestrumAdapter::Scene scene = host.GetScene();
  scene.gameplay.onboardingView = viewRoot;
  scene.gameplay.onboardingBarriers = barriersRoot;
  host.SetScene(scene);
}

}  // namespace front_end
