// The view builders of the string popups: the pack cell, the flying card,
// the string info popup in its two templates and the simple one.

#include <memory>
#include <string>
#include <utility>

#include "platform/ui/image.h"
#include "platform/ui/layout.h"
#include "platform/ui/rect_transform.h"
#include "ui/framework/effects/fx_timed_player.h"
#include "ui/framework/widgets/circular_loader_view.h"
#include "ui/framework/widgets/custom_rotated_gradient.h"
#include "ui/framework/widgets/ui_item_builders.h"
#include "ui/screens/economy/consumable_info_view_controller.h"
#include "ui/screens/economy/consumable_simple_info_view_controller.h"
#include "ui/screens/economy/shop_buy_consumable_animation_manager.h"
#include "ui/screens/economy/shop_consumable_inner_view_cell.h"
#include "ui/screens/economy/view_templates.h"
#include "ui/screens/shared/view_templates.h"

namespace economy {

namespace {

constexpr engine::Vector2 kFullScreen{1125.0f, 2436.0f};
// Shared by the full and the simple info popup, so the helpers below can place their parts at the
// same spots in either one.
constexpr engine::Vector2 kPanelSize{1000.0f, 1900.0f};
constexpr engine::Vector2 kLabelSize{300.0f, 60.0f};

// Pictures do not catch raycasts, so badges, layers and icons never block the buttons beneath
// them.
ui::Image* Picture(engine::GameObject& parent, const std::string& name, engine::Vector2 position,
                   engine::Vector2 size) {
  auto* image = shared::UiChild(parent, name, position, size)->AddComponent<ui::Image>();
  image->SetRaycastTarget(false);
  return image;
}

// A timed step on a new child of `parent` named `name`.
framework::effects::FxActionPlayer* TimedPlayer(engine::GameObject& parent, const std::string& name, double seconds) {
  // The host has no size or graphic; it just carries the player. A separate host per player lets
  // several of them live under one parent and be switched off one by one.
  engine::GameObject* host = shared::UiChild(parent, name, {0.0f, 0.0f}, {0.0f, 0.0f});
  return framework::effects::AddTimedPlayer(*host, *host, name, seconds);
}

// Turns one colour into a gradient with equal keys at both ends, so a plain colour can go wherever
// a gradient is expected. The alpha keys hold opacity at 1 throughout.
engine::Gradient OneColor(engine::Color color) {
  engine::Gradient gradient;
  gradient.SetKeys({{color, 0.0f}, {color, 1.0f}}, {{1.0f, 0.0f}, {1.0f, 1.0f}});
  return gradient;
}

// The prefix keeps object names distinct between popups. At y 500 and 600 high, the stage spans
// 200 to 800 in the panel, below the name label, which starts at 840.
framework::widgets::UIRacketBuilder* RacketStage(engine::GameObject& parent, const std::string& prefix) {
  engine::GameObject* stage = shared::UiChild(parent, prefix + "Racket", {0.0f, 500.0f}, {600.0f, 600.0f});
  auto* racket = stage->AddComponent<framework::widgets::UIRacketBuilder>();
  racket->racketContainer = shared::UiChild(*stage, prefix + "RacketContainer", {0.0f, 0.0f}, {600.0f, 600.0f});
  return racket;
}

// Returns an empty row for the attribute views. The layout places its children but, with child
// control off, does not resize them.
engine::GameObject* AttributesHolder(engine::GameObject& parent, const std::string& prefix) {
  engine::GameObject* holder = shared::UiChild(parent, prefix + "Attributes", {0.0f, 50.0f}, {960.0f, 130.0f});
  auto* layout = holder->AddComponent<ui::HorizontalLayoutGroup>();
  layout->SetChildControlWidth(false);
  layout->SetChildControlHeight(false);
  return holder;
}

void BuildShopConsumableInnerViewCell(engine::GameObject& root) {
  shared::UiRect(root, {300.0f, 520.0f});
  auto* cell = root.AddComponent<ShopConsumableInnerViewCell>();
  // Three layers step up and to the right by 12: offsets 0, 12 and 24. Later ones draw over
  // earlier ones, and the index in _backgroundLayers equals the layer number.
  for (int layer = 0; layer < 3; ++layer) {
    const float lift = 12.0f * static_cast<float>(layer);
    cell->_backgroundLayers.emplace_back(
        &Picture(root, "StringPackLayer" + std::to_string(layer), {lift, lift}, {300.0f, 420.0f})->GetGameObject());
  }
  // The button covers the full 300 by 520 cell, including the strip below the layers where the
  // price stands.
  cell->_cellButton = shared::UiButton(root, "StringPackButton", {0.0f, 0.0f}, {300.0f, 520.0f});
  // Built immediately, so the card's template must already be registered when a pack cell is
  // instantiated.
  cell->_consumableCard = root.GetWorld().Instantiate<ConsumableCardView>(kConsumableCardViewBuilder, &root);
  cell->_quantityText = shared::UiLabel(root, "StringPackQuantity", {0.0f, 120.0f}, kLabelSize);
  cell->_priceText = shared::UiLabel(root, "StringPackPrice", {0.0f, -230.0f}, kLabelSize);
  cell->_transitionEnter = TimedPlayer(root, "StringPackEnter", kStringPackEnterSeconds);
}

// The origin and the card body are siblings under the root, so the body can move while the origin
// keeps marking the start. Image, loader and quantity are children of the body and travel with it.
void BuildShopBuyConsumableAnimationCard(engine::GameObject& root) {
  shared::UiRect(root, {150.0f, 210.0f});
  auto* card = root.AddComponent<ShopBuyConsumableAnimationCard>();
  card->_origin = shared::UiChild(root, "StringFlightOrigin", {0.0f, 0.0f}, {0.0f, 0.0f});
  engine::GameObject* body = shared::UiChild(root, "StringFlightCard", {0.0f, 0.0f}, {150.0f, 210.0f});
  card->_card = body;
  card->_image = Picture(*body, "StringFlightImage", {0.0f, 0.0f}, {120.0f, 120.0f});
  engine::GameObject* loader = shared::UiChild(*body, "StringFlightLoader", {0.0f, 0.0f}, {60.0f, 60.0f});
  auto* loaderView = loader->AddComponent<framework::widgets::CircularLoaderView>();
  loaderView->_loadingFill = Picture(*loader, "StringFlightLoaderFill", {0.0f, 0.0f}, {60.0f, 60.0f});
  // Deactivating the loader's object also hides the fill picture beneath it; a new flying card
  // therefore starts without a loader.
  loader->SetActive(false);
  card->_loader = loaderView;
  card->_quantity = shared::UiLabel(*body, "StringFlightQuantity", {0.0f, -80.0f}, {150.0f, 40.0f});
  card->_animation = TimedPlayer(root, "StringFlight", kStringFlightSeconds);
}

// The string info popup; the rookie string's template adds its badge.
void BuildConsumableInfoView(engine::GameObject& root, bool rookie) {
  shared::UiRect(root, kFullScreen);
  auto* view = root.AddComponent<ConsumableInfoView>();
  engine::GameObject* panel = shared::UiChild(root, "StringInfoPanel", {0.0f, 0.0f}, kPanelSize);
  panel->AddComponent<ui::Image>();
  // The badge is the one difference between the two templates. No view field refers to it, so it
  // stays as built here.
  if (rookie) Picture(*panel, "StringInfoRookieBadge", {-380.0f, 880.0f}, {160.0f, 80.0f});
  view->_consumable3DImage = RacketStage(*panel, "StringInfo");
  view->_consumableName = shared::UiLabel(*panel, "StringInfoName", {0.0f, 880.0f}, {800.0f, 80.0f});

  engine::GameObject* count = shared::UiChild(*panel, "StringInfoCount", {0.0f, 180.0f}, {800.0f, 80.0f});
  auto* holder = count->AddComponent<ui::HorizontalLayoutGroup>();
  holder->SetChildControlWidth(false);
  holder->SetChildControlHeight(false);
  // Room on the right for the equip button beside the count.
  holder->SetPadding({0.0f, kStringInfoEquipRoom, 0.0f, 0.0f});
  view->_consumableQuantityHolder = holder;
  ui::Text* quantity = shared::UiLabel(*count, "StringInfoQuantity", {0.0f, 0.0f}, kLabelSize);
  view->_consumableQuantity = quantity;
  // The gradient component has to sit on the quantity label's own object, as that is the text it
  // colours. The view gets two ready gradients to swap: white for normal and red for a zero count.
  view->_textGradient = quantity->GetGameObject().AddComponent<framework::widgets::CustomRotatedGradient>();
  view->_normalQuantityGradient = OneColor(engine::Color::White());
  view->_zeroQuantityGradient = OneColor({0.90f, 0.25f, 0.20f, 1.0f});
  // The infinity sign shares the count's horizontal layout with the number, so the layout places
  // whichever of them is shown.
  view->_inifityQuantity = &Picture(*count, "StringInfoInfinity", {0.0f, 0.0f}, {90.0f, 60.0f})->GetGameObject();

  // The count strip spans x -400 to 400 in the panel and this button 170 to 430, which is why the
  // strip reserves padding on its right. The disabled button and both equipped states use the same
  // spot, so one of the four should be active at a time.
  framework::widgets::AnimatedButton* equip =
      shared::UiButton(*panel, "StringInfoEquip", {300.0f, 180.0f}, {260.0f, 100.0f});
  view->_enabledEquipButton = equip;
  // The control and its image are stored separately but belong to one object; this relies on
  // UiButton having put an image there.
  view->_equipButton = equip->GetGameObject().GetComponent<ui::Image>();
  view->_disabledEquipButton = shared::UiButton(*panel, "StringInfoEquipDisabled", {300.0f, 180.0f}, {260.0f, 100.0f});
  view->_equippedState = shared::UiChild(*panel, "StringInfoEquipped", {300.0f, 180.0f}, {260.0f, 100.0f});
  view->_equippedZeroState = shared::UiChild(*panel, "StringInfoEquippedZero", {300.0f, 180.0f}, {260.0f, 100.0f});
  framework::widgets::AnimatedButton* close =
      shared::UiButton(*panel, "StringInfoClose", {440.0f, 900.0f}, {110.0f, 110.0f});
  view->_closeButtonControl = close;
  view->_closeButton = close->GetGameObject().GetComponent<ui::Image>();

  view->_consumableAttributesHolder = AttributesHolder(*panel, "StringInfo");
  view->_consumableAttributeTemplate = kConsumableAttributeViewBuilder;
  // Under the root and created after the panel, so tooltips draw above the panel and have the
  // whole screen to be placed in.
  view->_tooltipHolder = shared::UiChild(root, "StringInfoTooltips", {0.0f, 0.0f}, kFullScreen);

  view->_buyMoreLabel =
      &shared::UiLabel(*panel, "StringInfoBuyMore", {0.0f, -200.0f}, {800.0f, 60.0f})->GetGameObject();
  // The row is as tall as a pack cell, 520, and its 960 width holds three cells of 300. Both
  // _buyMoreHolder and _consumableCardsHolder point to it, so hiding one hides the other.
  engine::GameObject* packs = shared::UiChild(*panel, "StringInfoPacks", {0.0f, -550.0f}, {960.0f, 520.0f});
  view->_buyMoreHolder = packs;
  auto* packLayout = packs->AddComponent<ui::HorizontalLayoutGroup>();
  packLayout->SetChildControlWidth(false);
  packLayout->SetChildControlHeight(false);
  view->_consumableCardsHolder = packs;
  view->_consumableCellTemplate = kShopConsumableInnerViewCellBuilder;

  // The bought copies fly over everything into the count.
  engine::GameObject* flights = shared::UiChild(root, "StringInfoFlights", {0.0f, 0.0f}, kFullScreen);
  engine::GameObject* animation = shared::UiChild(root, "StringInfoAnimation", {0.0f, 0.0f}, {0.0f, 0.0f});
  auto* manager = animation->AddComponent<ShopBuyConsumableAnimationManager>();
  // The manager and the view write to the same quantity label, so a change to how one updates it
  // affects the other.
  manager->_lblCardQuantity = quantity;
  manager->_animationCard = kShopBuyConsumableAnimationCardBuilder;
  // The flying cards get a full-screen parent created after the panel and the tooltips, which
  // keeps them on top along their whole path.
  manager->_animationCardParent = flights;
  manager->_animationEquipQuantityBounce = TimedPlayer(*count, "StringInfoCountBounce", kStringInfoEffectSeconds);
  manager->_animationEquipQuantityGlow = TimedPlayer(*count, "StringInfoCountGlow", kStringInfoEffectSeconds);
  manager->_animationGlow = TimedPlayer(*panel, "StringInfoCardGlow", kStringInfoEffectSeconds);
  // The three effect players start inactive, so nothing plays when the popup opens. The loop walks
  // over the addresses of the fields, so it must follow the assignments above.
  for (const auto* effect :
       {&manager->_animationEquipQuantityBounce, &manager->_animationEquipQuantityGlow, &manager->_animationGlow}) {
    effect->Get()->GetGameObject().SetActive(false);
  }
  view->_animationManager = manager;
  view->_transitionEnter = shared::AddPopupEnterTransition(root, *panel, "StringInfoEnter");
}

// A template is registered as a function that takes just the root, so these two wrappers fix the
// rookie flag.
void BuildShopBuyConsumableView(engine::GameObject& root) { BuildConsumableInfoView(root, false); }
void BuildShopBuyRookieConsumableView(engine::GameObject& root) { BuildConsumableInfoView(root, true); }

// A reduced popup that reuses the racket stage and attribute row of the full one, but has no
// count, equip states, packs or purchase flights.
void BuildConsumableSimpleInfoView(engine::GameObject& root) {
  shared::UiRect(root, kFullScreen);
  auto* view = root.AddComponent<ConsumableSimpleInfoView>();
  engine::GameObject* panel = shared::UiChild(root, "StringSimplePanel", {0.0f, 0.0f}, kPanelSize);
  panel->AddComponent<ui::Image>();
  view->_consumable3DImage = RacketStage(*panel, "StringSimple");
  view->_consumableName = shared::UiLabel(*panel, "StringSimpleName", {0.0f, 880.0f}, {800.0f, 80.0f});
  view->_closeButton = shared::UiButton(*panel, "StringSimpleClose", {440.0f, 900.0f}, {110.0f, 110.0f});
  view->_consumableAttributesHolder = AttributesHolder(*panel, "StringSimple");
  view->_consumableAttributeTemplate = kConsumableAttributeViewBuilder;
  view->_tooltipHolder = shared::UiChild(root, "StringSimpleTooltips", {0.0f, 0.0f}, kFullScreen);
  view->_transitionEnter = shared::AddPopupEnterTransition(root, *panel, "StringSimpleEnter");
}

}  // namespace

// Call this before either info popup is instantiated. The full popup stores the keys of the pack
// cell and flying card and looks them up later, so the order of these lines is free.
void RegisterStringPopupViewBuilders(engine::World& world) {
  world.RegisterTemplate(kShopConsumableInnerViewCellBuilder, &BuildShopConsumableInnerViewCell);
  world.RegisterTemplate(kShopBuyConsumableAnimationCardBuilder, &BuildShopBuyConsumableAnimationCard);
  world.RegisterTemplate(kConsumableInfoViewBuilder, &BuildShopBuyConsumableView);
  world.RegisterTemplate(kRookieConsumableInfoViewBuilder, &BuildShopBuyRookieConsumableView);
  world.RegisterTemplate(kConsumableSimpleInfoViewBuilder, &BuildConsumableSimpleInfoView);
}

}  // namespace economy
