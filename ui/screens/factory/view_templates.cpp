/*
 * Fills an empty root object with the components, child objects and field links of three views:
 * the cap-level popup, the equipment camera rig and the suggestion cell. Each builder adds the
 * view component to the root, creates the parts beneath it and stores them in the view's fields,
 * so the finished copy needs no lookup by name. RegisterViewBuilders ties the builders, and one
 * from the onboarding screens, to the names under which the world makes copies; it has to run
 * before a copy is requested by such a name.
 */
#include "ui/screens/factory/view_templates.h"

#include <string>

#include "platform/engine/weak.h"
#include "platform/ui/image.h"
#include "ui/framework/widgets/animated_button.h"
#include "ui/framework/widgets/cap_level_view.h"
#include "ui/framework/widgets/equip_view_camera.h"
#include "ui/screens/economy/view_templates.h"
#include "ui/screens/match_flow/consumable_suggestion_view_cell.h"
#include "ui/screens/onboarding/view_templates.h"
#include "ui/screens/shared/view_templates.h"

namespace screens {
namespace {

using framework::widgets::CapLevelView;

constexpr engine::Vector2 kFullScreen{1125.0f, 2436.0f};
constexpr engine::Vector2 kButtonSize{400.0f, 140.0f};

// Takes the handler as a member pointer, so one helper serves the three buttons of the popup. The
// listener keeps a weak handle to the view and resolves it at each tap; a tap that comes after the
// view is gone does nothing.
void ViewButton(engine::GameObject& parent, CapLevelView& view, const std::string& name, engine::Vector2 position,
                engine::Vector2 size, void (CapLevelView::*method)()) {
  shared::UiButton(parent, name, position, size)->AddListener([weak = engine::Weak<CapLevelView>(&view), method] {
    if (CapLevelView* live = weak.Get()) (live->*method)();
  });
}

}  // namespace

void BuildCapLevelView(engine::GameObject& root) {
  shared::UiRect(root, kFullScreen);
  auto* view = root.AddComponent<CapLevelView>();
  engine::GameObject* panel = shared::UiChild(root, "CapLevelPanel", {0.0f, 0.0f}, {1000.0f, 1500.0f});
  panel->AddComponent<ui::Image>();
  view->_description = shared::UiLabel(*panel, "CapLevelDescription", {0.0f, 620.0f}, {900.0f, 120.0f});
  view->_character =
      shared::UiChild(*panel, "CapLevelCharacter", {0.0f, 300.0f}, {400.0f, 400.0f})->AddComponent<ui::Image>();
  // Left empty here: the builder adds no attribute rows, only the holder and, in the next field,
  // the builder constant for them.
  view->_attributesHolder = shared::UiChild(*panel, "CapLevelAttributes", {0.0f, -150.0f}, {900.0f, 400.0f});
  view->_attributePrefab = economy::kUpgradeableAttributeViewBuilder;
  // This button and the next are centred 440 apart (-220 and 220) and are 400 wide, which leaves a
  // gap of 40 between them. A wider kButtonSize has to stay below 440 or they overlap.
  ViewButton(*panel, *view, "CapLevelLineUp", {-220.0f, -600.0f}, kButtonSize, &CapLevelView::OnOpenLineupClicked);
  ViewButton(*panel, *view, "CapLevelContinue", {220.0f, -600.0f}, kButtonSize, &CapLevelView::OnContinueClicked);
  ViewButton(*panel, *view, "CapLevelClose", {440.0f, 690.0f}, {110.0f, 110.0f}, &CapLevelView::OnCloseClicked);
  view->_transitionEnter = shared::AddPopupEnterTransition(root, *panel, "CapLevelEnter");
}

void BuildEquipViewCamera(engine::GameObject& root) {
  using framework::widgets::ItemPositioning;
  engine::World& world = root.GetWorld();
  // Creates a plain object without the position and size that shared::UiChild asks for, since
  // cameras and spots are not laid out as widgets.
  const auto child = [&world](engine::GameObject& parent, const std::string& name) {
    engine::GameObject* object = world.CreateGameObject(name);
    object->GetTransform().SetParent(&parent.GetTransform(), false);
    return object;
  };
  auto* rig = root.AddComponent<framework::widgets::EquipViewCamera>();
  engine::GameObject* mixer = child(root, "EquipMixer");
  rig->_mixer = mixer->AddComponent<ui::CameraMixer>();
  // The four shots are children of the mixer's object, while the item spots below hang directly
  // from the root.
  rig->_bodyCamera = child(*mixer, "EquipBodyShot")->AddComponent<ui::VirtualCamera>();
  rig->_shoesCamera = child(*mixer, "EquipShoesShot")->AddComponent<ui::VirtualCamera>();
  rig->_racketCamera = child(*mixer, "EquipRacketShot")->AddComponent<ui::VirtualCamera>();
  rig->_gripCamera = child(*mixer, "EquipGripShot")->AddComponent<ui::VirtualCamera>();
  const auto spot = [&](const std::string& name) { return child(root, name)->AddComponent<ItemPositioning>(); };
  rig->_shoesPositioning = spot("EquipShoesSpot");
  rig->_racketPositioning = spot("EquipRacketSpot");
  rig->_gripPositioning = spot("EquipGripSpot");
}

void BuildConsumableSuggestionViewCell(engine::GameObject& root) {
  using match_flow::ConsumableSuggestionViewCell;
  constexpr engine::Vector2 kIconSize{60.0f, 60.0f};
  constexpr engine::Vector2 kLabelSize{260.0f, 50.0f};
  auto* cell = root.AddComponent<ConsumableSuggestionViewCell>();
  cell->_rect = shared::UiRect(root, {ConsumableSuggestionViewCell::kWidthWithoutAttributes, 200.0f});
  cell->_button = shared::AddButton(root);
  for (size_t i = 0; i < ConsumableSuggestionViewCell::kAttributeIcons; ++i) {
    // The icons run in a row to the right: x is 180 for index 0, 250 for index 1 and 390 for index
    // 3. With a width of 60 and a step of 70, neighbours stay 10 apart.
    cell->_attributeIcons[i] = shared::UiChild(root, "SuggestionAttribute" + std::to_string(i),
                                               {180.0f + 70.0f * static_cast<float>(i), 0.0f}, kIconSize)
                                   ->AddComponent<ui::Image>();
  }
  // The four action parts share one position and size, so they cover each other. The builder hides
  // none of them; choosing which one shows is left to the code that fills the cell.
  cell->_equippedButton = shared::UiChild(root, "SuggestionEquipped", {0.0f, -70.0f}, {260.0f, 60.0f});
  cell->_equipButton = shared::UiChild(root, "SuggestionEquip", {0.0f, -70.0f}, {260.0f, 60.0f});
  cell->_buyButton = shared::UiChild(root, "SuggestionBuy", {0.0f, -70.0f}, {260.0f, 60.0f});
  cell->_notEnoughGemsButton = shared::UiChild(root, "SuggestionNoGems", {0.0f, -70.0f}, {260.0f, 60.0f});
  engine::GameObject* amount = shared::UiChild(root, "SuggestionAmountBackground", {100.0f, 70.0f}, {100.0f, 50.0f});
  // Hidden from the start. The count label is created as a child of this background, so activating
  // the background brings up both.
  amount->SetActive(false);
  cell->_amountBackground = amount;
  cell->_txAmount = shared::UiLabel(*amount, "SuggestionAmount", {0.0f, 0.0f}, {100.0f, 50.0f});
  cell->_txName = shared::UiLabel(root, "SuggestionName", {0.0f, 20.0f}, kLabelSize);
  // Must follow the assignment of _buyButton, because the text is created as a child of that
  // object.
  cell->_txBuy = shared::UiLabel(*cell->_buyButton.Get(), "SuggestionBuyText", {0.0f, 0.0f}, kLabelSize);
  cell->_favorite = shared::UiChild(root, "SuggestionFavorite", {-120.0f, 70.0f}, {50.0f, 50.0f});
}

// The names are the Builder constants, the kind of name CopyOf hands to Instantiate, and not the
// Template ones.
void RegisterViewBuilders(engine::World& world) {
  world.RegisterTemplate(kCapLevelViewBuilder, &BuildCapLevelView);
  world.RegisterTemplate(kEquipViewCameraBuilder, &BuildEquipViewCamera);
  world.RegisterTemplate(kConsumableSuggestionViewCellBuilder, &BuildConsumableSuggestionViewCell);
  world.RegisterTemplate(kMetagameOverlayViewBuilder, &onboarding::BuildTutorialHandOverlayView);
}

}  // namespace screens
