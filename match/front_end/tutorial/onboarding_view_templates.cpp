#include "match/front_end/tutorial/onboarding_view_templates.h"

#include <functional>
#include <utility>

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
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "platform/ui/layout.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "services/localized_text.h"
#include "ui/framework/smart_text.h"

namespace front_end {

namespace {

// Over the match screen and its overlay, under the bag view (15) that a match end may open.
constexpr int kOnboardingSortingOrder = 10;
// The cards' tint: the pitch shows dimmed behind the message.
constexpr engine::Color kCardColor{0.0f, 0.0f, 0.0f, 0.6f};
// The continue and skip buttons, in canvas units.
constexpr engine::Vector2 kButtonSize{360.0f, 140.0f};
constexpr float kButtonMargin = 60.0f;
// The joystick animation's thumb: over the joystick's base in the lower left, in canvas units.
constexpr engine::Vector2 kJoystickAnimationPosition{300.0f, 250.0f};
constexpr engine::Vector2 kJoystickAnimationSize{120.0f, 120.0f};
// The row of goal markers at the top of a step's view: its objective line, then the marks side by side.
constexpr engine::Vector2 kMarkerRowSize{900.0f, 220.0f};
constexpr float kMarkerRowMargin = 80.0f;
constexpr float kObjectiveHeight = 90.0f;
constexpr int kObjectiveFontSize = 48;
constexpr engine::Vector2 kMarkSize{80.0f, 80.0f};
constexpr float kMarkSpacing = 30.0f;
constexpr engine::Color kMarkOnColor{1.0f, 0.8f, 0.2f, 1.0f};
constexpr engine::Color kMarkOffColor{1.0f, 1.0f, 1.0f, 0.3f};
// The cards' line that says they go on, and its fade in seconds.
constexpr const char* kContinueKey = "button_continue";
constexpr float kContinueFadeSeconds = 0.5f;

// A widget object under `parent` that covers it.
engine::GameObject* StretchedUiObject(engine::GameObject& parent, const char* name) {
  engine::GameObject* object = ui::CreateUiObject(parent.GetWorld(), name, &parent);
  ui::RectTransform* rect = ui::RectTransform::Of(*object);
  rect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
  rect->SetOffsetMin({0.0f, 0.0f});
  rect->SetOffsetMax({0.0f, 0.0f});
  return object;
}

// A card over the whole screen that takes every tap on it, so that none reaches the pitch behind.
ui::Image* AddCard(engine::GameObject& object) {
  auto* card = object.AddComponent<ui::Image>();
  card->SetColor(kCardColor);
  return card;
}

ui::Button* AddButton(engine::GameObject& object, ui::Graphic& target, std::function<void()> onClick) {
  auto* button = object.AddComponent<ui::Button>();
  button->SetTargetGraphic(&target);
  button->AddListener(std::move(onClick));
  return button;
}

// A widget object of kButtonSize at `anchor` of `parent`, kButtonMargin in from its edges.
engine::GameObject* AnchoredUiObject(engine::GameObject& parent, const char* name, engine::Vector2 anchor) {
  engine::GameObject* object = ui::CreateUiObject(parent.GetWorld(), name, &parent);
  ui::RectTransform* rect = ui::RectTransform::Of(*object);
  rect->SetAnchors(anchor, anchor);
  rect->SetSizeDelta(kButtonSize);
  const engine::Vector2 inward{anchor.x < 0.5f ? 1.0f : (anchor.x > 0.5f ? -1.0f : 0.0f),
                               anchor.y < 0.5f ? 1.0f : (anchor.y > 0.5f ? -1.0f : 0.0f)};
  rect->SetAnchoredPosition(
      {inward.x * (kButtonMargin + kButtonSize.x * 0.5f), inward.y * (kButtonMargin + kButtonSize.y * 0.5f)});
  return object;
}

engine::GameObject* AnchoredButton(engine::GameObject& parent, const char* name, engine::Vector2 anchor,
                                   std::function<void()> onClick) {
  engine::GameObject* object = AnchoredUiObject(parent, name, anchor);
  AddButton(*object, *object->AddComponent<ui::Image>(), std::move(onClick));
  return object;
}

// The line on `object` that says a card goes on: it fades in as the card's first 1.5 s run out, when a tap starts
// to count. It takes no taps.
void AddContinueLine(engine::GameObject& object) {
  auto* text = object.AddComponent<framework::SmartText>();
  text->SetFontSize(kObjectiveFontSize);
  text->SetAlignment(ui::TextAnchor::kMiddleCenter);
  text->SetRaycastTarget(false);
  object.AddComponent<services::LocalizedText>()->SetKey(kContinueKey);
  object.AddComponent<ShowAfterTime>()->Setup(text, MessageOnboardingStepView::kTimerSeconds, kContinueFadeSeconds);
}

template <class T>
T* AddView(engine::GameObject& viewRoot, const char* name) {
  return StretchedUiObject(viewRoot, name)->AddComponent<T>();
}

// A message card: the whole card is its tap target.
template <class T>
T* AddMessageView(engine::GameObject& viewRoot, const char* name) {
  T* view = AddView<T>(viewRoot, name);
  engine::GameObject& object = view->GetGameObject();
  AddButton(object, *AddCard(object), [view] { view->NextStep(); });
  AddContinueLine(*AnchoredUiObject(object, kOnboardingContinueLineName, {0.5f, 0.0f}));
  return view;
}

// The row at the top of `stepView`, its objective line above the markers. Neither takes taps: the step's swipes
// and dives go to the pitch.
ScoreMarkerGroupView* AddMarkers(OnboardingStepView& stepView) {
  engine::World& world = stepView.GetWorld();
  engine::GameObject* row = ui::CreateUiObject(world, "ScoreMarkerRow", &stepView.GetGameObject());
  ui::RectTransform* rowRect = ui::RectTransform::Of(*row);
  rowRect->SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
  rowRect->SetPivot({0.5f, 1.0f});
  rowRect->SetSizeDelta(kMarkerRowSize);
  rowRect->SetAnchoredPosition({0.0f, -kMarkerRowMargin});

  engine::GameObject* objectiveObject = ui::CreateUiObject(world, "Objective", row);
  ui::RectTransform* objectiveRect = ui::RectTransform::Of(*objectiveObject);
  objectiveRect->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
  objectiveRect->SetPivot({0.5f, 1.0f});
  objectiveRect->SetSizeDelta({0.0f, kObjectiveHeight});
  auto* objective = objectiveObject->AddComponent<framework::SmartText>();
  objective->SetFontSize(kObjectiveFontSize);
  objective->SetAlignment(ui::TextAnchor::kMiddleCenter);
  objective->SetRaycastTarget(false);

  engine::GameObject* markers = ui::CreateUiObject(world, "Markers", row);
  ui::RectTransform* markersRect = ui::RectTransform::Of(*markers);
  markersRect->SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
  markersRect->SetPivot({0.5f, 0.0f});
  markersRect->SetSizeDelta({0.0f, kMarkerRowSize.y - kObjectiveHeight});
  auto* layout = markers->AddComponent<ui::HorizontalLayoutGroup>();
  layout->SetChildControlWidth(false);
  layout->SetChildControlHeight(false);
  layout->SetChildForceExpandWidth(false);
  layout->SetChildForceExpandHeight(false);
  layout->SetSpacing(kMarkSpacing);
  layout->SetChildAlignment(ui::TextAnchor::kMiddleCenter);

  auto* group = stepView.GetGameObject().AddComponent<ScoreMarkerGroupView>();
  group->Setup(kOnboardingScoreMarkerTemplate, markers, objective);
  return group;
}

// One goal marker: a mark in the off colour, lit in the on colour.
void BuildScoreMarker(engine::GameObject& root) {
  root.AddComponent<ui::RectTransform>()->SetSizeDelta(kMarkSize);
  auto* mark = root.AddComponent<ui::Image>();
  mark->SetRaycastTarget(false);
  auto* item = root.AddComponent<ScoreMarkerItem>();
  item->SetMarkImage(mark);
  item->SetColors(kMarkOnColor, kMarkOffColor);
  item->SetOn(false);
}

// The moving step shows its first point where the marker's template places it.
void PlaceAtFirstPoint(engine::GameObject& root) {
  root.GetTransform().SetPosition(TapToMoveOnboardingStep::kGoToPositions[0]);
}

// The pulsing circle of the move markers, looping while shown.
TapToMoveIndicatorTutorial* AddPulsingCircle(engine::GameObject& root) {
  PlaceAtFirstPoint(root);
  auto* indicator = root.AddComponent<TapToMoveIndicatorTutorial>();
  indicator->_outterCircle = ui::CreateUiObject(root.GetWorld(), "OutterCircle", &root)->AddComponent<ui::Image>();
  indicator->_outterCircle->SetRaycastTarget(false);
  return indicator;
}

// The tutorial's tap-to-move indicator: the circle and a tapping hand.
void BuildTapMarker(engine::GameObject& root) {
  AddPulsingCircle(root)->_handRotator = root.GetWorld().CreateGameObject("HandRotator", &root);
}

// With the joystick there is nothing to tap: the circle alone shows where to walk.
void BuildJoystickMarker(engine::GameObject& root) { AddPulsingCircle(root); }

// The defending step's view: the phone card with its continue button, the instructions, the guide and their swipe
// animations, all below the view, so that they show only while it does.
void BuildDiveView(engine::GameObject& viewRoot) {
  engine::World& world = viewRoot.GetWorld();
  auto* dive = AddView<DiveMechanicOnboardingStepView>(viewRoot, "DiveMechanicStep");
  engine::GameObject& object = dive->GetGameObject();
  DiveMechanicOnboardingStepView::SceneObjects diveObjects;
  diveObjects.scoreMarkerGroupView = AddMarkers(*dive);
  const std::pair<engine::GameObject**, const char*> objects[] = {
      {&diveObjects.gameplayUI, "DefendInstructions"},
      {&diveObjects.guideDefenseUI, "DefendGuide"},
      {&diveObjects.gameplayUIHorizontalSwipeAnim, "DefendSwipeAnimation"},
      {&diveObjects.gameplayLeftToRightSwipeAnimation, "DefendLeftToRightAnimation"},
      {&diveObjects.gameplayRightToLeftSwipeAnimation, "DefendRightToLeftAnimation"},
      {&diveObjects.guideDefenseLeftToRightSwipeAnimation, "DefendGuideLeftToRightAnimation"},
      {&diveObjects.guideDefenseRightToLeftSwipeAnimation, "DefendGuideRightToLeftAnimation"}};
  for (const auto& [field, name] : objects) *field = world.CreateGameObject(name, &object);
  // Last, in front of the rest. Its one button goes on to the play, which hides the card once it takes the tap: a
  // card hidden by an earlier tap would leave the shooter waiting for good.
  engine::GameObject* phone = StretchedUiObject(object, "OnboardingPhoneOverlay");
  AddCard(*phone);
  diveObjects.phoneOverlay = phone->AddComponent<OnboardingPhoneOverlayView>();
  engine::GameObject* phoneContinue =
      AnchoredButton(*phone, kOnboardingPhoneContinueName, {0.5f, 0.0f}, [dive] { dive->ShowGameplayUI(); });
  AddContinueLine(*StretchedUiObject(*phoneContinue, kOnboardingContinueLineName));
  phone->SetActive(false);
  dive->Setup(diveObjects);
}

}  // namespace

void RegisterOnboardingTemplates(engine::World& world) {
  world.RegisterTemplate(kOnboardingScoreMarkerTemplate, &BuildScoreMarker);
  world.RegisterTemplate(kOnboardingTapMarkerTemplate, &BuildTapMarker);
  world.RegisterTemplate(kOnboardingJoystickMarkerTemplate, &BuildJoystickMarker);
}

void BuildOnboardingSceneObjects(engine::GameObject& parent, simulation::KestrumAdapter& host) {
  engine::World& world = parent.GetWorld();
  // The views' own canvas: their cards and buttons take taps over the match's screen.
  engine::GameObject* canvasObject = ui::CreateUiObject(world, "OnboardingCanvas", &parent);
  auto* canvas = canvasObject->AddComponent<ui::Canvas>();
  canvas->SetOverrideSorting(true);
  canvas->SetSortingOrder(kOnboardingSortingOrder);
  canvasObject->AddComponent<ui::GraphicRaycaster>();
  engine::GameObject* viewRoot = StretchedUiObject(*canvasObject, "OnboardingView");
  viewRoot->AddComponent<OnboardingView>();
  // Shown by the tutorial when it starts; an ordinary match never sees it.
  viewRoot->SetActive(false);
  AddMessageView<WelcomeOnboardingStepView>(*viewRoot, "WelcomeStep");
  AddMessageView<HoldYourPhoneOnboardingStepView>(*viewRoot, "HoldYourPhoneStep");
  AddMessageView<FirstOnboardingStepView>(*viewRoot, "FirstStep");
  auto* swipe = AddView<SwipeToShootOnboardingStepView>(*viewRoot, "SwipeToShootStep");
  swipe->SetScoreMarker(AddMarkers(*swipe));
  AddMessageView<ThirdOnboardingStepView>(*viewRoot, "ThirdStep");
  auto* targets = AddView<ShootTargetsOnboardingStepView>(*viewRoot, "ShootTargetsStep");
  targets->SetScoreMarker(AddMarkers(*targets));
  auto* fastSlow = AddView<FastSlowSwipesOnboardingStepView>(*viewRoot, "FastSlowSwipesStep");
  // On the view's canvas, so that it shows there, and below the view, so that it goes with it.
  engine::GameObject* hint = StretchedUiObject(fastSlow->GetGameObject(), "OnboardingHint");
  auto* hintText = hint->AddComponent<framework::SmartText>();
  hintText->SetFontSize(kObjectiveFontSize);
  hintText->SetAlignment(ui::TextAnchor::kMiddleCenter);
  hintText->SetRaycastTarget(false);
  hint->AddComponent<OnboardingMessage>()->Setup(hintText, nullptr);
  fastSlow->Setup(AddMarkers(*fastSlow), hint->GetComponent<OnboardingMessage>());
  BuildDiveView(*viewRoot);
  auto* tapToMove = AddView<TapToMoveOnboardingStepView>(*viewRoot, "TapToMoveStep");
  // A thumb over the joystick, pushing it.
  engine::GameObject* joystickAnimation =
      ui::CreateUiObject(world, "OnboardingJoystickAnimation", &tapToMove->GetGameObject());
  ui::RectTransform* thumb = ui::RectTransform::Of(*joystickAnimation);
  thumb->SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
  thumb->SetAnchoredPosition(kJoystickAnimationPosition);
  thumb->SetSizeDelta(kJoystickAnimationSize);
  joystickAnimation->AddComponent<ui::Image>()->SetRaycastTarget(false);
  joystickAnimation->SetActive(false);
  tapToMove->Setup(kOnboardingTapMarkerTemplate, kOnboardingJoystickMarkerTemplate, joystickAnimation);
  AddMessageView<ReadyToPlayOnboardingStepView>(*viewRoot, "ReadyToPlayStep");
  auto* botMatch = AddView<BotMatchOnboardingStepView>(*viewRoot, "BotMatchStep");
  botMatch->SetTapToMoveMarker(kOnboardingTapMarkerTemplate);
  // In a top corner, clear of the pitch the player swipes on.
  AnchoredButton(botMatch->GetGameObject(), kOnboardingSkipButtonName, {1.0f, 1.0f},
                 [botMatch] { botMatch->OnClickSkipTutorial(); });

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
