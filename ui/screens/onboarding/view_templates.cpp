/*
 * Builds the object trees behind the onboarding and tutorial screens. RegisterViewBuilders ties
 * template names to builder functions, and a builder run on a root object adds the view component,
 * creates the children and stores them in the view's fields. Taps flow the other way: button
 * listeners hold the view and call its methods. Animations are prepared here as effect players or
 * animator states and left for the view to start, so start values set here (zero alpha, inactive
 * objects, hidden positions) must agree with the values those effects start from.
 */
#include "ui/screens/onboarding/view_templates.h"

#include <any>
#include <memory>
#include <string>
#include <tuple>
#include <utility>

#include "match/front_end/presentation/text_animator.h"
#include "platform/engine/animation_curve.h"
#include "platform/ui/animation_player.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/selectable.h"
#include "ui/framework/effects/fx_action_player.h"
#include "ui/framework/effects/fx_effects.h"
#include "ui/framework/widgets/custom_rotated_gradient.h"
#include "ui/screens/onboarding/character_select_tutorial_view.h"
#include "ui/screens/onboarding/coach_dialog_view.h"
#include "ui/screens/onboarding/coach_overlay_view.h"
#include "ui/screens/onboarding/intro_story_view_controller.h"
#include "ui/screens/onboarding/swipe_animation.h"
#include "ui/screens/onboarding/swipe_helper_view.h"
#include "ui/screens/onboarding/transition_overlay_view.h"
#include "ui/screens/onboarding/tutorial_dialog_view.h"
#include "ui/screens/onboarding/tutorial_feedback_view_controller.h"
#include "ui/screens/onboarding/tutorial_hand_overlay_view.h"
#include "ui/screens/onboarding/tutorial_hand_with_popup_view.h"
#include "ui/screens/onboarding/tutorial_match_view_controllers.h"
#include "ui/screens/onboarding/tutorial_overlay_view.h"
#include "ui/screens/shared/view_templates.h"

namespace onboarding {

namespace {

using framework::effects::FxAction;
using framework::effects::FxActionPlayer;

// The reference screen (1125 x 2436) and a card on it.
constexpr engine::Vector2 kScreenSize{1125.0f, 2436.0f};
// Together with kCardStep this leaves a gap of 540 - 480 = 60 units between neighbouring cards at
// scale 1. The gap survives a selection: a chosen card is 480 * 1.1 = 528 wide, its shrunken
// neighbour 480 * 0.9 = 432, and 540 - 264 - 216 is again 60. Change size, step and scales
// together.
constexpr engine::Vector2 kCardSize{480.0f, 900.0f};
constexpr float kCardStep = 540.0f;
constexpr engine::Vector2 kConfirmSize{360.0f, 140.0f};
// A chosen card grows, a card passed over shrinks.
constexpr float kSelectedScale = 1.1f;
// The six scale players in BuildCell run between this value, 1.0 (neutral) and kSelectedScale, so
// a new value here changes the start of some effects and the end of others.
constexpr float kUnselectedScale = 0.9f;

// Wraps one effect in a single-action player. The player sits on its own zero-size child of
// `owner`, while the effect acts on `bound`; that lets several players target one object, and lets
// `bound` be switched off without switching off the player when `owner` lies outside it. The
// returned pointer belongs to the new child, so it lives no longer than `owner`'s tree.
FxActionPlayer* Player(engine::GameObject& owner, engine::GameObject& bound,
                       std::shared_ptr<framework::effects::FxEffect> effect, const std::string& name, float seconds) {
  FxAction action;
  action.SingleEffect = std::move(effect);
  // A plain address is stored, so `bound` has to be an object of the built tree, not a temporary.
  action.BoundTransform = &bound;
  action.actionName = name;
  action.duration = seconds;
  engine::GameObject* holder = shared::UiChild(owner, name, {0.0f, 0.0f}, {0.0f, 0.0f});
  auto* player = holder->AddComponent<FxActionPlayer>();
  player->AddAction(std::move(action));
  return player;
}

// Uniform scale in x and y with z held at 1. The curve runs straight from (0, 0) to (1, 1), so
// halfway through Scale(0.9, 1.1) the object is at 1.0.
std::shared_ptr<framework::effects::FxScaleEffect> Scale(float from, float to) {
  auto scale = std::make_shared<framework::effects::FxScaleEffect>();
  scale->StartScale = {from, from, 1.0f};
  scale->FinalScale = {to, to, 1.0f};
  scale->EaseCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
  return scale;
}

// Fades with the same straight curve as Scale. Callers set the target's alpha to 0 beforehand when
// a fade-in comes first, so that the object doesn't flash at full opacity before the effect
// begins.
std::shared_ptr<framework::effects::FxAlphaEffect> Alpha(float from, float to) {
  auto alpha = std::make_shared<framework::effects::FxAlphaEffect>();
  alpha->StartAlpha = from;
  alpha->FinalAlpha = to;
  alpha->EaseCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
  return alpha;
}

// The root of a template that covers the reference screen.
void FullScreen(engine::GameObject& root) {
  // The root may arrive with a RectTransform already on it; adding one only when it is absent
  // keeps a single transform per root.
  if (!ui::RectTransform::Of(root)) root.AddComponent<ui::RectTransform>();
  ui::RectTransform::Of(root)->SetSizeDelta(kScreenSize);
}

// The image gives the button a surface that raycasts can hit, which is why its raycast flag is
// left alone here while decorative images elsewhere have theirs turned off. Returns the button so
// that the caller can attach a listener or store it.
ui::Button* TapArea(engine::GameObject& object) {
  object.AddComponent<ui::Image>();
  return object.AddComponent<ui::Button>();
}

// Builds card `index` (from 0) under `parent` and its six scale players under `effects`. Keeping
// the players outside the card means that scaling the card doesn't scale their holders. Object
// names count from 1, so index 0 becomes "CharacterCard1".
CharacterSelectCell* BuildCell(CharacterSelectTutorialView* view, engine::GameObject& parent,
                               engine::GameObject& effects, int index) {
  const std::string name = "CharacterCard" + std::to_string(index + 1);
  // Centres the row on x = 0. With three cards, for example, the middle index is (3 - 1) / 2 = 1,
  // giving x = -540, 0 and 540; with two it is 0.5, giving -270 and 270. The casts keep that half
  // from being lost to integer division.
  const float x = (static_cast<float>(index) - static_cast<float>(kCharacterSelectCards - 1) / 2.0f) * kCardStep;
  engine::GameObject* card = shared::UiChild(parent, name, {x, 0.0f}, kCardSize);
  auto* cell = card->AddComponent<CharacterSelectCell>();
  // `index` is captured by value and must equal the cell's position in view->cells; the caller
  // ensures this by appending cells in loop order.
  TapArea(*card)->AddListener([view, index] { view->OnCharClicked(index); });

  auto* image = shared::UiChild(*card, name + "Image", {0.0f, 100.0f}, {440.0f, 600.0f})->AddComponent<ui::Image>();
  // The image covers much of the card, so it must not catch the tap meant for the card's own
  // button.
  image->SetRaycastTarget(false);
  cell->characterImage = image;
  cell->nameText = shared::UiLabel(*card, name + "Name", {0.0f, -260.0f}, {440.0f, 80.0f});
  ui::Text* description = shared::UiLabel(*card, name + "Description", {0.0f, -360.0f}, {440.0f, 120.0f});
  // The description starts invisible through its CanvasGroup; the shared fade players set up in
  // BuildCharacterSelectTutorialView later act on this same object.
  description->GetGameObject().AddComponent<ui::CanvasGroup>()->SetAlpha(0.0f);
  cell->descriptionText = description;
  engine::GameObject* confirm = shared::UiChild(*card, name + "Confirm", {0.0f, -520.0f}, kConfirmSize);
  cell->confirmButton = TapArea(*confirm);
  shared::UiLabel(*confirm, name + "ConfirmLabel", {0.0f, 0.0f}, kConfirmSize);
  // Confirm starts switched off, so a card can't be confirmed until something activates the
  // button.
  confirm->SetActive(false);

  // One player per change of state, because each effect has a fixed start scale: the start must be
  // the scale the card has in the state it leaves, or the card jumps on the first frame. Going
  // from unselected to selected runs 0.9 to 1.1, from neutral to selected 1.0 to 1.1.
  cell->selectFromUnselected = Player(effects, *card, Scale(kUnselectedScale, kSelectedScale),
                                      name + "SelectFromUnselected", kCardEffectSeconds);
  cell->selectFromNeutral =
      Player(effects, *card, Scale(1.0f, kSelectedScale), name + "SelectFromNeutral", kCardEffectSeconds);
  cell->unselectFromSelected = Player(effects, *card, Scale(kSelectedScale, kUnselectedScale),
                                      name + "UnselectFromSelected", kCardEffectSeconds);
  cell->unselectFromNeutral =
      Player(effects, *card, Scale(1.0f, kUnselectedScale), name + "UnselectFromNeutral", kCardEffectSeconds);
  // The way back to neutral also depends on the state being left: a selected card shrinks from 1.1
  // to 1.0, a passed-over one grows from 0.9 to 1.0.
  cell->neutralFromSelect =
      Player(effects, *card, Scale(kSelectedScale, 1.0f), name + "NeutralFromSelect", kCardEffectSeconds);
  cell->neutralFromUnselected =
      Player(effects, *card, Scale(kUnselectedScale, 1.0f), name + "NeutralFromUnselected", kCardEffectSeconds);
  return cell;
}

}  // namespace

// Has to run on a world before a template is requested from it by one of these names. The name
// constants are the link between the code that asks for a view and the builder that fills it, so a
// new view needs both its constant and a line here.
void RegisterViewBuilders(engine::World& world) {
  world.RegisterTemplate(kCharacterSelectBuilder, &BuildCharacterSelectTutorialView);
  world.RegisterTemplate(kStoryboardPresenterViewBuilder, [](engine::GameObject& root) {
    FullScreen(root);
    root.AddComponent<framework::RegularView>();
  });
  // A template builder receives just the root, so the two coach overlay variants are bound through
  // lambdas that fix the `intro` flag.
  world.RegisterTemplate(kCoachOverlayViewBuilder,
                         [](engine::GameObject& root) { BuildCoachOverlayView(root, false); });
  world.RegisterTemplate(kCoachOverlayIntroViewBuilder,
                         [](engine::GameObject& root) { BuildCoachOverlayView(root, true); });
  world.RegisterTemplate(kTutorialHandPopupViewBuilder, &BuildTutorialHandPopupView);
  world.RegisterTemplate(kSwipeHelperViewBuilder, &BuildSwipeHelperView);
  world.RegisterTemplate(kTransitionOverlayViewBuilder, &BuildTransitionOverlayView);
  world.RegisterTemplate(kIntroStoryViewBuilder, [](engine::GameObject& root) {
    FullScreen(root);
    root.AddComponent<IntroStoryView>();
  });
  world.RegisterTemplate(kTutorialOverlayViewBuilder, &BuildTutorialOverlayView);
  world.RegisterTemplate(kTutorialDialogViewBuilder, &BuildTutorialDialogView);
  world.RegisterTemplate(kTutorialFeedbackViewBuilder, &BuildTutorialFeedbackView);
  world.RegisterTemplate(kTutorialGoalViewBuilder, &BuildTutorialGoalView);
  world.RegisterTemplate(kTutorialCoachMatchViewBuilder, &BuildTutorialCoachMatchView);
  world.RegisterTemplate(kTutorialEndMatchViewBuilder, &BuildTutorialEndMatchView);
}

// The dialog has two separate animation systems: the Animator on the root swaps the text through
// its Close and Open states, while the two effect players scale the whole panel in and out.
void BuildTutorialDialogView(engine::GameObject& root) {
  FullScreen(root);
  auto* view = root.AddComponent<TutorialDialogView>();
  // The backdrop spans the screen and carries the dismiss button. The panel and coach images turn
  // raycasts off, so a tap on them isn't stopped by those images.
  engine::GameObject* background = shared::UiChild(root, "TutorialDialogBackground", {0.0f, 0.0f}, kScreenSize);
  view->bgImage = background->AddComponent<ui::Image>();
  view->bgImage.Get()->SetColor(kDialogBackdrop);
  view->bgButton = background->AddComponent<ui::Button>();
  view->bgButton.Get()->AddListener([view] { view->OnDismiss(); });

  // The card's animator sits with the view, so the closing clip's end event reaches ChangeText.
  auto* card = root.AddComponent<ui::Animator>();
  card->AddState("Base Layer.Idle", ui::AnimationClip{"Idle", 1.0f, true, {}});
  ui::AnimationEvent changeText;
  // The event is placed at the very end of the Close clip, so the text changes once the closing
  // motion has run its full length. Its time and the clip length share one constant; keep them
  // equal, since an event later than the clip's end would fall outside it.
  changeText.time = kDialogCloseSeconds;
  changeText.function = kDialogChangeTextEvent;
  card->AddState("Base Layer.Close", ui::AnimationClip{"Close", kDialogCloseSeconds, false, {changeText}});
  card->AddState("Base Layer.Open", ui::AnimationClip{"Open", kDialogOpenSeconds, false, {}});
  // Idle reaches Close and Open directly, so the first message can open without a close. For a
  // text swap the path is Idle, Close, ChangeText, Open and back to Idle; that last transition
  // names no trigger.
  card->AddTransition("Base Layer.Idle", "Base Layer.Close", TutorialDialogView::kCloseTrigger);
  card->AddTransition("Base Layer.Idle", "Base Layer.Open", TutorialDialogView::kOpenTrigger);
  card->AddTransition("Base Layer.Close", "Base Layer.Open", TutorialDialogView::kOpenTrigger);
  card->AddTransition("Base Layer.Open", "Base Layer.Idle");
  view->_animator = card;
  // The handler is registered under the same constant as the clip event's function; if the two
  // names differ, the event no longer leads to ChangeText. The event's argument is ignored.
  view->SetMessageHandler(kDialogChangeTextEvent, [view](const std::any&) { view->ChangeText(); });

  engine::GameObject* panel = shared::UiChild(root, "TutorialDialogCard", {0.0f, 200.0f}, {900.0f, 500.0f});
  panel->AddComponent<ui::Image>()->SetRaycastTarget(false);
  view->_dialogTitle = shared::UiLabel(*panel, "TutorialDialogTitle", {0.0f, 0.0f}, {820.0f, 420.0f});
  engine::GameObject* coach = shared::UiChild(root, "TutorialDialogCoach", {-300.0f, -300.0f}, {500.0f, 700.0f});
  coach->AddComponent<ui::Image>()->SetRaycastTarget(false);
  view->_callAttentionAnimator = coach->AddComponent<ui::Animator>();
  view->characterSpriteObject = coach;
  // The field holds the label's object rather than its text component, so the whole line can be
  // switched on and off.
  view->clickToExitText =
      &shared::UiLabel(root, "TutorialDialogTapToClose", {0.0f, -900.0f}, {800.0f, 80.0f})->GetGameObject();

  // The holder is a sibling of the panel, so the leave effect that scales the panel to 0 doesn't
  // shrink the players with it.
  engine::GameObject* effects = shared::UiChild(root, "TutorialDialogEffects", {0.0f, 0.0f}, {0.0f, 0.0f});
  view->_enterTransition =
      Player(*effects, *panel, Scale(kDialogEnterStartScale, 1.0f), "TutorialDialogEnter", kDialogTransitionSeconds);
  view->_leaveTransition = Player(*effects, *panel, Scale(1.0f, 0.0f), "TutorialDialogLeave", kDialogTransitionSeconds);
}

// Open is accepted from Hidden and Close from Open. The trigger names are literals here, so
// renaming one means changing the code that fires it as well.
void BuildTutorialFeedbackView(engine::GameObject& root) {
  FullScreen(root);
  auto* view = root.AddComponent<TutorialFeedbackView>();
  auto* animator = root.AddComponent<ui::Animator>();
  animator->AddState("Base Layer.Hidden", ui::AnimationClip{"Hidden", 1.0f, true, {}});
  animator->AddState("Base Layer.Open", ui::AnimationClip{"Open", kDialogOpenSeconds, false, {}});
  animator->AddState("Base Layer.Close", ui::AnimationClip{"Close", kDialogCloseSeconds, false, {}});
  animator->AddTransition("Base Layer.Hidden", "Base Layer.Open", "Open");
  animator->AddTransition("Base Layer.Open", "Base Layer.Close", "Close");
  view->_animator = animator;
  view->_text = shared::UiLabel(root, "TutorialFeedbackText", {0.0f, 400.0f}, {900.0f, 200.0f});
}

// The tap area is the 900 x 600 card, not the screen, so this view's dismiss button answers only
// to taps on the card. The entrance scales that same card, and the tappable area grows with it.
void BuildTutorialGoalView(engine::GameObject& root) {
  FullScreen(root);
  auto* view = root.AddComponent<TutorialGoalView>();
  engine::GameObject* card = shared::UiChild(root, "TutorialGoalCard", {0.0f, 0.0f}, {900.0f, 600.0f});
  TapArea(*card)->AddListener([view] { view->OnDismiss(); });
  view->_goal = shared::UiLabel(*card, "TutorialGoalText", {0.0f, 0.0f}, {820.0f, 500.0f});
  view->_anim = Player(root, *card, Scale(kDialogEnterStartScale, 1.0f), "TutorialGoalEnter", kDialogTransitionSeconds);
}

// Builds just a score label and no button, so the view adds no tap handling of its own.
void BuildTutorialCoachMatchView(engine::GameObject& root) {
  FullScreen(root);
  auto* view = root.AddComponent<TutorialCoachMatchView>();
  view->_playerScore = shared::UiLabel(root, "TutorialCoachMatchScore", {0.0f, 1000.0f}, {300.0f, 120.0f});
}

// Three effects share one duration but have different targets: the panel grows from the dialog
// start scale, the continue button from 0, and the dismissal shrinks the root with everything
// under it.
void BuildTutorialEndMatchView(engine::GameObject& root) {
  FullScreen(root);
  auto* view = root.AddComponent<TutorialEndMatchView>();
  engine::GameObject* panel = shared::UiChild(root, "TutorialEndMatchPanel", {0.0f, 200.0f}, {900.0f, 1000.0f});
  // Panel art doesn't take taps; the continue button, a sibling rather than a child, is the one
  // tap target built here.
  panel->AddComponent<ui::Image>()->SetRaycastTarget(false);
  engine::GameObject* button = shared::UiChild(root, "TutorialEndMatchContinue", {0.0f, -700.0f}, kConfirmSize);
  TapArea(*button)->AddListener([view] { view->ButtonContinueClick(); });
  shared::UiLabel(*button, "TutorialEndMatchContinueLabel", {0.0f, 0.0f}, kConfirmSize);
  engine::GameObject* effects = shared::UiChild(root, "TutorialEndMatchEffects", {0.0f, 0.0f}, {0.0f, 0.0f});
  view->_animPlayer =
      Player(*effects, *panel, Scale(kDialogEnterStartScale, 1.0f), "TutorialEndMatchEntrance", kEndMatchEffectSeconds);
  view->_animButton = Player(*effects, *button, Scale(0.0f, 1.0f), "TutorialEndMatchButton", kEndMatchEffectSeconds);
  // Bound to the root, so one effect removes panel and button together. The players sit under that
  // root too and are scaled with it.
  view->_animDismiss = Player(*effects, root, Scale(1.0f, 0.0f), "TutorialEndMatchDismiss", kEndMatchEffectSeconds);
}

// Both variants share one view type and one set of fields; `intro` merely adds a picture that the
// view holds no reference to.
void BuildCoachOverlayView(engine::GameObject& root, bool intro) {
  FullScreen(root);
  auto* view = root.AddComponent<CoachOverlayView>();
  engine::GameObject* backdrop = shared::UiChild(root, "CoachOverlayBackdrop", {0.0f, 0.0f}, kScreenSize);
  // A tap anywhere on the backdrop goes to HandleOverlayClick. The intro art and the marker drop
  // raycasts so that they don't swallow it.
  TapArea(*backdrop)->AddListener([view] { view->HandleOverlayClick(); });
  view->_overlay = backdrop;
  if (intro) {
    shared::UiChild(root, "CoachOverlayIntroArt", {0.0f, 600.0f}, {800.0f, 800.0f})
        ->AddComponent<ui::Image>()
        ->SetRaycastTarget(false);
  }
  ui::Text* message = shared::UiLabel(root, "CoachOverlayMessage", {0.0f, 0.0f}, {1000.0f, 600.0f});
  view->_message = message;
  // The text animator sits on the label's own object, next to the text it works on.
  view->_textAnimator = message->GetGameObject().AddComponent<front_end::TextAnimator>();
  engine::GameObject* marker = shared::UiChild(root, "CoachOverlayTapToContinue", {0.0f, -500.0f}, {160.0f, 160.0f});
  marker->AddComponent<ui::Image>()->SetRaycastTarget(false);
  auto* group = marker->AddComponent<ui::CanvasGroup>();
  // The marker stays active but transparent, so it can be faded in through the group without being
  // activated first.
  group->SetAlpha(0.0f);
  view->_tapToContinueButton = group;
}

// A full-screen tap area dismisses the popup, while the visible content sits on a 900 x 1200 panel
// built after it.
void BuildTutorialHandPopupView(engine::GameObject& root) {
  FullScreen(root);
  auto* view = root.AddComponent<TutorialHandWithPopupView>();
  TapArea(*shared::UiChild(root, "HandPopupTapArea", {0.0f, 0.0f}, kScreenSize))->AddListener([view] {
    view->HandleDismiss();
  });
  engine::GameObject* panel = shared::UiChild(root, "HandPopupPanel", {0.0f, 0.0f}, {900.0f, 1200.0f});
  view->_title = shared::UiLabel(*panel, "HandPopupTitle", {0.0f, 480.0f}, {800.0f, 100.0f});
  view->_subtitle = shared::UiLabel(*panel, "HandPopupSubtitle", {0.0f, 360.0f}, {800.0f, 120.0f});
  ui::Text* line = shared::UiLabel(*panel, "HandPopupTapToContinue", {0.0f, -520.0f}, {800.0f, 80.0f});
  // White with zero alpha: the line is hidden by its text colour here, not by a CanvasGroup or by
  // being inactive, so revealing it means raising the colour's alpha.
  line->SetColor({1.0f, 1.0f, 1.0f, 0.0f});
  view->_tapToContinue = line;
  // Pairs an object name with the address of the view field to fill. Both pairs must have the same
  // type for the list to compile, so the two fields have to be of one type.
  for (auto [name, field] : {std::pair{"HandPopupSwipeHand", &view->_handAnimation},
                             std::pair{"HandPopupServeHand", &view->_handServeAnimation}}) {
    engine::GameObject* hand = shared::UiChild(*panel, name, {0.0f, 0.0f}, {400.0f, 400.0f});
    auto* animation = hand->AddComponent<SwipeAnimation>();
    animation->_handAnimation = hand->AddComponent<ui::ParticleSystem>();
    *field = animation;
  }
}

// Hand and swipe particles are children of one anchor, so moving the anchor moves both. It starts
// at kHiddenX, the view's own hidden position, which keeps the first slide-in consistent with the
// view's constant.
void BuildSwipeHelperView(engine::GameObject& root) {
  FullScreen(root);
  auto* view = root.AddComponent<SwipeHelperView>();
  engine::GameObject* anchor =
      shared::UiChild(root, "SwipeHelperAnchor", {SwipeHelperView::kHiddenX, 0.0f}, {300.0f, 300.0f});
  view->_anchor = anchor;
  engine::GameObject* hand = shared::UiChild(*anchor, "SwipeHelperHand", {0.0f, 0.0f}, {300.0f, 300.0f});
  hand->AddComponent<ui::Image>()->SetRaycastTarget(false);
  view->_swipeAnimation =
      shared::UiChild(*anchor, "SwipeHelperSwipe", {0.0f, 0.0f}, {300.0f, 300.0f})->AddComponent<ui::ParticleSystem>();
}

// Starts as fully transparent black, so the screen below stays visible until the image's alpha is
// raised.
void BuildTransitionOverlayView(engine::GameObject& root) {
  FullScreen(root);
  auto* view = root.AddComponent<TransitionOverlayView>();
  auto* image = shared::UiChild(root, "TransitionOverlayImage", {0.0f, 0.0f}, kScreenSize)->AddComponent<ui::Image>();
  image->SetColor({0.0f, 0.0f, 0.0f, 0.0f});
  view->_overlayImage = image;
}

// Leaves the root's size alone, unlike the full-screen builders, because the dialog is also nested
// as a bubble: BuildTutorialOverlayView runs this on a zero-size child, and the box inside carries
// the real size.
void BuildCoachDialogView(engine::GameObject& root) {
  if (!ui::RectTransform::Of(root)) root.AddComponent<ui::RectTransform>();
  auto* view = root.AddComponent<CoachDialogView>();
  engine::GameObject* box =
      shared::UiChild(root, "CoachDialogBox", {0.0f, 0.0f}, {kCoachDialogWidth, kCoachDialogHeight});
  box->AddComponent<ui::Image>()->SetRaycastTarget(false);
  view->_messageBox = ui::RectTransform::Of(*box);
  engine::GameObject* tip = shared::UiChild(*box, "CoachDialogTip", {0.0f, -150.0f}, {60.0f, 60.0f});
  tip->AddComponent<ui::Image>()->SetRaycastTarget(false);
  // The tip is a child of the box, so it follows the box, and its own transform is kept so that it
  // can be placed separately.
  view->_tip = ui::RectTransform::Of(*tip);
  view->_message = shared::UiLabel(*box, "CoachDialogMessage", {0.0f, 0.0f}, {580.0f, 200.0f});
}

// Its images ignore raycasts, so they don't block taps on the interface underneath. The coach
// bubble is built inline here from plain transforms and a label rather than through
// BuildCoachDialogView.
void BuildTutorialHandOverlayView(engine::GameObject& root) {
  FullScreen(root);
  root.AddComponent<ui::Canvas>();
  auto* view = root.AddComponent<TutorialHandOverlayView>();
  view->SetCanvas(root.GetComponent<ui::Canvas>());
  auto image = [&root](const char* name, engine::Vector2 size) {
    auto* made = shared::UiChild(root, name, {0.0f, 0.0f}, size)->AddComponent<ui::Image>();
    made->SetRaycastTarget(false);
    return made;
  };
  view->_highlightMask = image("HighlightMask", kScreenSize);
  view->_targetMask = image("TargetMask", {200.0f, 200.0f});
  view->_targetMaskSub = image("TargetMaskSub", {200.0f, 200.0f});
  // Both hand images begin inactive, so neither pose shows until the view picks one.
  for (auto [name, field] : {std::pair{"HandDrag", &view->_handDrag}, std::pair{"HandPressed", &view->_handPressed}}) {
    ui::Image* hand = image(name, {200.0f, 200.0f});
    hand->GetGameObject().SetActive(false);
    *field = hand;
  }
  engine::GameObject* dialog =
      shared::UiChild(root, "HandOverlayDialog", {0.0f, 0.0f}, {kCoachDialogWidth, kCoachDialogHeight});
  view->_coachDialog = ui::RectTransform::Of(*dialog);
  view->_coachDialogTip =
      ui::RectTransform::Of(*shared::UiChild(*dialog, "HandOverlayDialogTip", {0.0f, -150.0f}, {60.0f, 60.0f}));
  view->_coachDialogMessage = shared::UiLabel(*dialog, "HandOverlayDialogMessage", {0.0f, 0.0f}, {580.0f, 200.0f});
  // Switched off last, after its transform, tip and message have been stored, so the view can fill
  // in the bubble before showing it.
  dialog->SetActive(false);
}

// Everything except the darkening mask begins inactive, and the mask begins transparent, so a
// freshly built overlay shows nothing. Unlike the hand overlay, it has one hand image whose sprite
// can be swapped between the two stored sprites.
void BuildTutorialOverlayView(engine::GameObject& root) {
  FullScreen(root);
  root.AddComponent<ui::Canvas>();
  auto* view = root.AddComponent<TutorialOverlayView>();
  auto image = [&root](const char* name, engine::Vector2 size) {
    auto* made = shared::UiChild(root, name, {0.0f, 0.0f}, size)->AddComponent<ui::Image>();
    made->SetRaycastTarget(false);
    return made;
  };
  ui::Image* dark = image("OverlayHighlightMask", kScreenSize);
  dark->SetColor({0.0f, 0.0f, 0.0f, 0.0f});
  view->_highlightMask = dark;
  for (auto [name, field] :
       {std::pair{"OverlayTargetMask", &view->_targetMask}, std::pair{"OverlayTargetMaskSub", &view->_targetMaskSub}}) {
    ui::Image* mask = image(name, {200.0f, 200.0f});
    mask->GetGameObject().SetActive(false);
    *field = mask;
  }
  view->_handPointing = engine::Sprite::Named(kTutorialOverlayHandPointingSprite);
  view->_handTapping = engine::Sprite::Named(kTutorialOverlayHandTappingSprite);
  ui::Image* hand = image("OverlayHand", {200.0f, 200.0f});
  // Gives the hand its pointing pose in advance, so activating it never shows an empty image.
  hand->SetSprite(view->_handPointing);
  view->_handImage = hand;
  view->_hand = ui::RectTransform::Of(hand->GetGameObject());
  hand->GetGameObject().SetActive(false);

  engine::GameObject* bubble = shared::UiChild(root, "OverlayCoachDialog", {0.0f, 0.0f}, {0.0f, 0.0f});
  // Must run before the lines below: it adds the CoachDialogView that GetComponent looks up and
  // fills the _messageBox that the transition is bound to.
  BuildCoachDialogView(*bubble);
  auto* dialog = bubble->GetComponent<CoachDialogView>();
  view->_coachDialog = dialog;
  // The player is held by the overlay root, not the bubble, so it stays active when the bubble is
  // switched off. It scales the message box from 0 to 1.
  view->_coachDialogTransitions = Player(root, dialog->_messageBox.Get()->GetGameObject(), Scale(0.0f, 1.0f),
                                         "OverlayCoachDialogTransition", kDialogTransitionSeconds);
  bubble->SetActive(false);
}

// Lays out the screen in order: a neutral tap area, background layers, then cards. The view's
// lists are filled in loop order, so list position and card index agree.
void BuildCharacterSelectTutorialView(engine::GameObject& root) {
  if (!ui::RectTransform::Of(root)) root.AddComponent<ui::RectTransform>();
  ui::RectTransform::Of(root)->SetSizeDelta(kScreenSize);
  root.AddComponent<ui::Canvas>();
  // The raycaster works with the canvas above to deliver taps to the buttons built below.
  root.AddComponent<ui::GraphicRaycaster>();
  auto* view = root.AddComponent<CharacterSelectTutorialView>();

  engine::GameObject* neutral = shared::UiChild(root, "CharacterSelectNeutral", {0.0f, 0.0f}, kScreenSize);
  // Covers the whole screen, so a tap that lands outside the cards returns the selection to
  // neutral.
  TapArea(*neutral)->AddListener([view] { view->NeutralSelect(); });

  engine::GameObject* effects = shared::UiChild(root, "CharacterSelectEffects", {0.0f, 0.0f}, {0.0f, 0.0f});
  engine::GameObject* layers = shared::UiChild(root, "CharacterBackgrounds", {0.0f, 0.0f}, kScreenSize);
  for (int i = 0; i < kCharacterSelectBackgrounds; ++i) {
    const std::string name = "CharacterBackground" + std::to_string(i + 1);
    engine::GameObject* layer = shared::UiChild(*layers, name, {0.0f, 0.0f}, kScreenSize);
    layer->AddComponent<ui::Image>()->SetRaycastTarget(false);
    // Layers begin transparent, matching the 0 at which their fade-in starts; the layer's raycasts
    // are off so it can't cover the neutral tap area.
    layer->AddComponent<ui::CanvasGroup>()->SetAlpha(0.0f);
    auto background = std::make_shared<CharacterSelectGradientBackgrounds>();
    background->BackgroundTransform = ui::RectTransform::Of(*layer);
    background->CustomRotatedGradient = layer->AddComponent<framework::widgets::CustomRotatedGradient>();
    background->BackgroundFxPlayerFadeIn =
        Player(*effects, *layer, Alpha(0.0f, 1.0f), name + "FadeIn", kBackgroundFadeSeconds);
    background->BackgroundFxPlayerFadeOut =
        Player(*effects, *layer, Alpha(1.0f, 0.0f), name + "FadeOut", kBackgroundFadeSeconds);
    // Moved in once its transform, gradient and both fade players are set, so the list never holds
    // a half-filled entry.
    view->backgrounds.push_back(std::move(background));
  }

  engine::GameObject* cards = shared::UiChild(root, "CharacterCards", {0.0f, 0.0f}, kScreenSize);
  // These two players are made by hand because Player creates a new holder with a single action,
  // whereas here one player collects an action for each card.
  auto* fadeIn = shared::UiChild(*effects, "CharacterDescriptionFadeIn", {0.0f, 0.0f}, {0.0f, 0.0f})
                     ->AddComponent<FxActionPlayer>();
  auto* fadeOut = shared::UiChild(*effects, "CharacterDescriptionFadeOut", {0.0f, 0.0f}, {0.0f, 0.0f})
                      ->AddComponent<FxActionPlayer>();
  for (int i = 0; i < kCharacterSelectCards; ++i) {
    CharacterSelectCell* cell = BuildCell(view, *cards, *effects, i);
    view->cells.push_back(cell);
    // Action i in either player fades the description of cells[i], since both are appended in the
    // same pass. BuildCell has to come first because it sets descriptionText, whose object the
    // action is bound to. With three cards, each player ends up with three actions.
    for (auto [player, from, to] : {std::tuple{fadeIn, 0.0f, 1.0f}, std::tuple{fadeOut, 1.0f, 0.0f}}) {
      FxAction action;
      action.SingleEffect = Alpha(from, to);
      action.BoundTransform = &cell->descriptionText.Get()->GetGameObject();
      action.duration = kDescriptionFadeSeconds;
      player->AddAction(std::move(action));
    }
  }
  view->descriptionFadeIn = fadeIn;
  view->descriptionFadeOut = fadeOut;
}

}  // namespace onboarding
