/*
 * Builds the shared views' object trees in code and registers each build function under a template
 * name, so that creating a view by that name runs it on the view's root object. Small helpers make
 * a sized, positioned child and add a graphic, button or label; the larger builders combine them
 * and store the components in the view's fields, which is how the view reaches its parts.
 * RegisterViewBuilders has to run on a world before these views are created in it. ViewBuilderOf
 * gets a builder's name from a bundle entry.
 */
#include "ui/screens/shared/view_templates.h"

#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>

#include "platform/engine/animation_curve.h"
#include "platform/ui/animation_player.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "ui/framework/effects/fx_action_player.h"
#include "ui/framework/effects/fx_effects.h"
#include "ui/framework/main_canvas_view.h"
#include "ui/framework/smart_text.h"
#include "ui/framework/widgets/animated_button.h"
#include "ui/screens/shared/connection_monitor.h"
#include "ui/screens/shared/generic_popup_view.h"
#include "ui/screens/shared/loading_view_controller.h"
#include "ui/screens/shared/short_lived_message_view_controller.h"

namespace shared {

namespace {

// Why these sizes: laid out on the screens' reference resolution, 1125 x 2436.
constexpr engine::Vector2 kPanelSize{960.0f, 1100.0f};
constexpr engine::Vector2 kSlotSize{280.0f, 120.0f};
// Distance between slot centres; with slots 280 wide it leaves a gap of 20. Three slots span 2 *
// 300 + 280 = 880 and fit the panel's 960, while four would span 1180.
constexpr float kSlotStep = 300.0f;

void BuildLoadingView(engine::GameObject& root) {
  auto* view = root.AddComponent<LoadingView>();
  engine::GameObject* bar_object = UiChild(root, "LoadingBar", {0.0f, -900.0f}, {900.0f, 60.0f});
  auto* slider = bar_object->AddComponent<ui::Slider>();
  engine::GameObject* fill = UiChild(*bar_object, "LoadingBarFill", {0.0f, 0.0f}, {0.0f, 0.0f});
  fill->AddComponent<ui::Image>();
  slider->SetFillRect(ui::RectTransform::Of(*fill));
  // The slider only displays progress, so the player must not be able to drag it.
  slider->SetInteractable(false);
  auto* bar = bar_object->AddComponent<LoadingBarView>();
  bar->slider = slider;
  bar->label = UiLabel(*bar_object, "LoadingBarLabel", {0.0f, 0.0f}, {300.0f, 60.0f});
  view->loadingBar = bar;
  view->progressLabel = UiLabel(root, "LoadingProgress", {0.0f, -800.0f}, {900.0f, 80.0f});
  view->loadingMessageLabel = UiLabel(root, "LoadingHint", {0.0f, -1050.0f}, {1000.0f, 160.0f});
}

// Builds the toast with a single fade clip whose event ends it; without that event neither the
// callback nor the removal would run.
void BuildShortLivedMessageView(engine::GameObject& root) {
  auto* view = root.AddComponent<ShortLivedMessageView>();
  view->textMessage = UiLabel(root, "ShortLivedMessage", {0.0f, 0.0f}, {1000.0f, 120.0f});
  ui::AnimationClip fade;
  fade.name = ShortLivedMessageView::kFadeClip;
  fade.length = kMessageFadeClipSeconds;
  ui::AnimationEvent fade_out;
  fade_out.time = kMessageFadeOutSeconds;
  fade_out.function = ShortLivedMessageView::kFadeOutEvent;
  fade.events.push_back(std::move(fade_out));
  auto* animator = root.AddComponent<ui::Animator>();
  // The state's name carries the layer prefix, while the clip keeps its plain name, which is the
  // one GetFadeAnimationTime searches for. The std::string is needed because two character
  // pointers cannot be added.
  animator->AddState(std::string("Base Layer.") + ShortLivedMessageView::kFadeClip, std::move(fade));
  // GetFadeAnimationTime reads the clips through this field and answers 0 when it is unset.
  view->animator = animator;
}

void BuildWindow(engine::GameObject& root) { root.AddComponent<framework::MainCanvasView>()->SetInitialDepth(0.0f); }

void BuildBadConnectionPopupView(engine::GameObject& root) {
  root.AddComponent<ui::RectTransform>();
  auto* view = root.AddComponent<BadConnectionPopupView>();
  view->imgBadConnection =
      UiChild(root, "BadConnectionBadge", {0.0f, 1050.0f}, {160.0f, 160.0f})->AddComponent<ui::Image>();
}

}  // namespace

// Makes an existing object clickable, keeping an Image it already has as the button's graphic and
// adding one only when there is none.
ui::Button* AddButton(engine::GameObject& object) {
  auto* image = object.GetComponent<ui::Image>() ? object.GetComponent<ui::Image>() : object.AddComponent<ui::Image>();
  auto* button = object.AddComponent<ui::Button>();
  button->SetTargetGraphic(image);
  return button;
}

// Sets the size of an object, adding a RectTransform only when it has none; the position of an
// existing one is left alone.
ui::RectTransform* UiRect(engine::GameObject& object, engine::Vector2 size) {
  ui::RectTransform* rect =
      ui::RectTransform::Of(object) ? ui::RectTransform::Of(object) : object.AddComponent<ui::RectTransform>();
  rect->SetSizeDelta(size);
  return rect;
}

// Turns `area` into a vertical scroll list, with a new child called `name` plus "Content" as the
// part that moves.
ui::RecyclingList* VerticalList(engine::GameObject& area, const std::string& name) {
  engine::GameObject* content = UiChild(area, name + "Content", {0.0f, 0.0f}, {0.0f, 0.0f});
  auto* scroll = area.AddComponent<ui::ScrollRect>();
  scroll->SetContent(ui::RectTransform::Of(*content));
  scroll->SetHorizontal(false);
  // Clamped movement stops the content at its ends instead of letting it be pulled past them.
  scroll->SetMovementType(ui::ScrollRect::MovementType::kClamped);
  auto* list = area.AddComponent<ui::RecyclingList>();
  list->SetDirection(ui::RecyclingList::Direction::kVertical);
  return list;
}

// Runs from `start` at 0 to `end` at 1; both are converted because gradient keys hold float
// colours.
engine::Gradient TwoColors(engine::Color32 start, engine::Color32 end) {
  engine::Gradient gradient;
  gradient.SetKeys({{start.ToColor(), 0.0f}, {end.ToColor(), 1.0f}}, {{1.0f, 0.0f}, {1.0f, 1.0f}});
  return gradient;
}

// The base of the other Ui helpers: the child joins the parent's world, and CreateUiObject is
// relied on to give it the RectTransform that is set here.
engine::GameObject* UiChild(engine::GameObject& parent, const std::string& name, engine::Vector2 position,
                            engine::Vector2 size) {
  engine::GameObject* object = ui::CreateUiObject(parent.GetWorld(), name, &parent);
  ui::RectTransform* rect = ui::RectTransform::Of(*object);
  rect->SetAnchoredPosition(position);
  rect->SetSizeDelta(size);
  return object;
}

framework::widgets::AnimatedButton* UiButton(engine::GameObject& parent, const std::string& name,
                                             engine::Vector2 position, engine::Vector2 size) {
  engine::GameObject* object = UiChild(parent, name, position, size);
  // The child is new, so an Image is added without the check that AddButton makes.
  auto* image = object->AddComponent<ui::Image>();
  auto* button = object->AddComponent<framework::widgets::AnimatedButton>();
  button->SetTargetGraphic(image);
  return button;
}

ui::Text* UiLabel(engine::GameObject& parent, const std::string& name, engine::Vector2 position, engine::Vector2 size) {
  // A language-aware label: its font and sizes follow the selected language when it is created.
  auto* text = UiChild(parent, name, position, size)->AddComponent<framework::SmartText>();
  // The button under a label takes its touches.
  text->SetRaycastTarget(false);
  return text;
}

// Adds a plain GenericPopupView and fills it; a caller with its own view, possibly of a derived
// class, uses BuildGenericPopupParts directly.
void BuildGenericPopupView(engine::GameObject& root, int slots) {
  BuildGenericPopupParts(root, *root.AddComponent<GenericPopupView>(), slots);
}

// Builds the panel, texts, close button and `slots` action buttons, and stores them in `popup`.
// With 0 slots the button list gets nothing and the rest is still built.
void BuildGenericPopupParts(engine::GameObject& root, GenericPopupView& popup, int slots) {
  GenericPopupView* view = &popup;
  engine::GameObject* panel = UiChild(root, "PopupPanel", {0.0f, 0.0f}, kPanelSize);
  panel->AddComponent<ui::Image>();
  view->textTitle = UiLabel(*panel, "PopupTitle", {0.0f, 420.0f}, {860.0f, 120.0f});
  view->textMessage = UiLabel(*panel, "PopupMessage", {0.0f, 120.0f}, {860.0f, 400.0f});
  view->buttonClose = UiButton(*panel, "PopupClose", {400.0f, 470.0f}, {110.0f, 110.0f});
  for (int i = 0; i < slots; ++i) {
    // Names count from 1, so the first slot has "PopupButton1Panel", "PopupButton1" and
    // "PopupButton1Label".
    const std::string name = "PopupButton" + std::to_string(i + 1);
    // Centres the row on the panel: three slots sit at -300, 0 and 300, two at -150 and 150, and a
    // single one at 0.
    const float x = (static_cast<float>(i) - static_cast<float>(slots - 1) / 2.0f) * kSlotStep;
    GenericPopupButton slot;
    slot.panel = UiChild(*panel, name + "Panel", {x, -400.0f}, kSlotSize);
    slot.button = UiButton(*slot.panel.Get(), name, {0.0f, 0.0f}, kSlotSize);
    engine::GameObject* button_object = &slot.button.Get()->GetGameObject();
    // UiButton put this Image on the button's own object, so the look-up finds it.
    slot.image = button_object->GetComponent<ui::Image>();
    slot.text = UiLabel(*button_object, name + "Label", {0.0f, 0.0f}, kSlotSize);
    // Added from left to right, so an index into `buttons` matches the place on screen.
    view->buttons.push_back(slot);
  }
  view->blueButtonImage = engine::Sprite::Named("popup_button_blue", kSlotSize.x, kSlotSize.y);
  view->redButtonImage = engine::Sprite::Named("popup_button_red", kSlotSize.x, kSlotSize.y);
  view->greenButtonImage = engine::Sprite::Named("popup_button_green", kSlotSize.x, kSlotSize.y);
  view->orangeButtonImage = engine::Sprite::Named("popup_button_orange", kSlotSize.x, kSlotSize.y);
  view->grayButtonImage = engine::Sprite::Named("popup_button_gray", kSlotSize.x, kSlotSize.y);

  // The player sits on the root but scales the panel alone, so other children of the root keep
  // their size.
  view->transitionEnter = AddPopupEnterTransition(root, *panel, "PopupEnter");
}

// Adds an effect that scales the panel from kPopupEnterStartScale to full size, and returns the
// player so that the popup can keep it.
framework::effects::FxActionPlayer* AddPopupEnterTransition(engine::GameObject& root, engine::GameObject& panel,
                                                            const std::string& action_name) {
  auto scale = std::make_shared<framework::effects::FxScaleEffect>();
  // Depth stays at 1 from start to end; only width and height grow.
  scale->StartScale = {kPopupEnterStartScale, kPopupEnterStartScale, 1.0f};
  scale->FinalScale = engine::Vector3::One();
  // A straight line from (0, 0) to (1, 1) makes the growth even over the whole duration.
  scale->EaseCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
  framework::effects::FxAction enter;
  enter.SingleEffect = std::move(scale);
  enter.BoundTransform = &panel;
  enter.actionName = action_name;
  enter.duration = kPopupEnterSeconds;
  auto* transition = root.AddComponent<framework::effects::FxActionPlayer>();
  transition->AddAction(std::move(enter));
  return transition;
}

void RegisterViewBuilders(engine::World& world) {
  // A template builder receives only the root, so the lambda supplies the slot count; the other
  // builders already have that form and are passed directly.
  world.RegisterTemplate(kGenericPopupViewBuilder,
                         [](engine::GameObject& root) { BuildGenericPopupView(root, kGenericPopupSlots); });
  world.RegisterTemplate(kLoadingViewBuilder, &BuildLoadingView);
  world.RegisterTemplate(kShortLivedMessageViewBuilder, &BuildShortLivedMessageView);
  world.RegisterTemplate(kBadConnectionPopupViewBuilder, &BuildBadConnectionPopupView);
  world.RegisterTemplate(kWindowViewBuilder, &BuildWindow);
}

// Reads the entry as a string, which is the builder's name for the view; throws std::logic_error
// when that fails.
std::string ViewBuilderOf(const assets::IAssetBundleWrapper& views, const std::string& view_template) {
  std::optional<std::string> builder = views.LoadAsset<std::string>(view_template);
  if (builder) return std::move(*builder);
  // Checked only after the load has failed, to tell an entry of another kind from a missing one in
  // the message.
  if (views.ContainsAsset(view_template)) {
    throw std::logic_error("View template is not a scene-object template: " + view_template);
  }
  throw std::logic_error("View template missing from its bundle: " + view_template);
}

}  // namespace shared
