// The view builders of the strings screen and of the matchmaking string picker.

#include <memory>
#include <string>
#include <tuple>
#include <utility>

#include "platform/ui/image.h"
#include "platform/ui/layout.h"
#include "platform/ui/rect_transform.h"
#include "ui/framework/effects/fx_timed_player.h"
#include "ui/framework/widgets/custom_rotated_gradient.h"
#include "ui/framework/widgets/purchase_loading_modal.h"
#include "ui/screens/economy/view_templates.h"
#include "ui/screens/match_flow/view_templates.h"
#include "ui/screens/shared/view_templates.h"
#include "ui/screens/team/equip_consumable_cell_view.h"
#include "ui/screens/team/equip_consumable_view_controller.h"
#include "ui/screens/team/matchmaking_consumable_card_view.h"
#include "ui/screens/team/view_templates.h"

namespace team {

namespace {

constexpr engine::Vector2 kFullScreen{1125.0f, 2436.0f};
// The picker card's root, its loading cover and the cover's panel share this size, so the cover
// always matches the card.
constexpr engine::Vector2 kPickerCardSize{300.0f, 560.0f};

// The panel holds the title, the card grid and the close button. The grid starts empty, and the
// view gets the holder and a template key to fill it with.
void BuildEquipConsumableView(engine::GameObject& root) {
  shared::UiRect(root, kFullScreen);
  auto* view = root.AddComponent<EquipConsumableView>();
  engine::GameObject* panel = shared::UiChild(root, "EquipConsumablePanel", {0.0f, 0.0f}, kFullScreen);
  view->_categoryName = shared::UiLabel(*panel, "EquipConsumableTitle", {0.0f, 950.0f}, {800.0f, 90.0f});
  engine::GameObject* cards = shared::UiChild(*panel, "EquipConsumableCards", {0.0f, -100.0f}, {1000.0f, 1700.0f});
  auto* grid = cards->AddComponent<ui::GridLayoutGroup>();
  // The column count is fixed, so more cards add rows downwards and never widen the grid.
  grid->SetConstraint(ui::GridLayoutGroup::Constraint::kFixedColumnCount);
  grid->SetConstraintCount(kEquipConsumableColumns);
  view->_cardsHolder = cards;
  view->_cardTemplate = economy::kConsumableCardViewBuilder;
  framework::widgets::AnimatedButton* close =
      shared::UiButton(*panel, "EquipConsumableClose", {-450.0f, 950.0f}, {120.0f, 120.0f});
  // Two handles to the same button: the control for clicks, the image for its look.
  view->_closeButtonControl = close;
  view->_closeButton = close->GetGameObject().GetComponent<ui::Image>();
  view->_transitionEnter =
      framework::effects::AddTimedPlayer(root, *panel, "EquipConsumableEnter", kEquipConsumableEnterSeconds);
  // An object without size that carries the second player. That player is given the cards alone,
  // while the first is given the whole panel, so the two can be timed separately.
  engine::GameObject* content = shared::UiChild(root, "EquipConsumableContent", {0.0f, 0.0f}, {0.0f, 0.0f});
  view->_contentTransitionEnter = framework::effects::AddTimedPlayer(*content, *cards, "EquipConsumableContentEnter",
                                                                     kEquipConsumableContentSeconds);
}

// Colour runs from `from` at 0 to `to` at 1. Opacity has its own two keys, both 1, so the fill is
// opaque whatever alpha the arguments carry.
engine::Gradient Fill(engine::Color from, engine::Color to) {
  engine::Gradient gradient;
  gradient.SetKeys({{from, 0.0f}, {to, 1.0f}}, {{1.0f, 0.0f}, {1.0f, 1.0f}});
  return gradient;
}

// Wraps the economy card and adds an action button and a loading cover. The creation order is also
// the stacking order: card at the bottom, button over it, cover on top.
void BuildMatchmakingConsumableCardView(engine::GameObject& root) {
  shared::UiRect(root, kPickerCardSize);
  auto* card = root.AddComponent<MatchmakingConsumableCardView>();
  card->_consumableCardView =
      root.GetWorld().Instantiate<economy::ConsumableCardView>(economy::kConsumableCardViewBuilder, &root);
  framework::widgets::AnimatedButton* button = shared::UiButton(root, "CardAction", {0.0f, -250.0f}, {280.0f, 90.0f});
  card->_actionButtonObject = &button->GetGameObject();
  card->_actionButton = button;
  card->_actionFill = button->GetGameObject().AddComponent<framework::widgets::CustomRotatedGradient>();
  // Shifted 20 to the right to leave the button's left end to the gem, which is centred at -110
  // and starts hidden.
  ui::Text* label = shared::UiLabel(button->GetGameObject(), "CardActionLabel", {20.0f, 0.0f}, {220.0f, 80.0f});
  card->_actionLabel = label;
  card->_textShadow = label->GetGameObject().AddComponent<ui::Shadow>();
  auto* gem = shared::UiChild(button->GetGameObject(), "CardActionGem", {-110.0f, 0.0f}, {50.0f, 50.0f})
                  ->AddComponent<ui::Image>();
  gem->GetGameObject().SetActive(false);
  card->_gemIcon = gem;
  // One button serves four states, each a fill paired with a flat colour. The view swaps looks, so
  // no separate button per state is needed.
  card->_equippedLook = {Fill({0.45f, 0.45f, 0.50f, 1.0f}, {0.60f, 0.60f, 0.65f, 1.0f}), {0.85f, 0.85f, 0.85f, 1.0f}};
  card->_equipLook = {Fill({0.20f, 0.70f, 0.30f, 1.0f}, {0.35f, 0.85f, 0.45f, 1.0f}), engine::Color::White()};
  card->_buyLook = {Fill({0.15f, 0.45f, 0.90f, 1.0f}, {0.35f, 0.65f, 1.00f, 1.0f}), engine::Color::White()};
  card->_confirmLook = {Fill({0.95f, 0.60f, 0.10f, 1.0f}, {1.00f, 0.80f, 0.25f, 1.0f}), engine::Color::White()};
  engine::GameObject* loading = shared::UiChild(root, "CardLoading", {0.0f, 0.0f}, kPickerCardSize);
  // The modal sits on the outer object, which stays active, and only the inner panel is hidden.
  // The component is therefore still live when it has to show the panel; the ball is the panel's
  // child and follows it.
  auto* modal = loading->AddComponent<framework::widgets::PurchaseLoadingModal>();
  engine::GameObject* panel = shared::UiChild(*loading, "CardLoadingPanel", {0.0f, 0.0f}, kPickerCardSize);
  modal->_loadingPanel = panel;
  modal->_ball = &shared::UiChild(*panel, "CardLoadingBall", {0.0f, 0.0f}, {80.0f, 80.0f})
                      ->AddComponent<ui::Image>()
                      ->GetGameObject();
  panel->SetActive(false);
  card->_loadingModal = modal;
}

void BuildMatchmakingEquipConsumableView(engine::GameObject& root) {
  shared::UiRect(root, kFullScreen);
  auto* list = root.AddComponent<MatchmakingEquipConsumableView>();
  // The root itself is the panel, so hiding the panel hides the timer, the cards and the close
  // button together.
  list->_panel = &root;
  // The holder groups the text and the fill picture, so the countdown can be shown or hidden as a
  // whole.
  engine::GameObject* timer = shared::UiChild(root, "consumableEquipViewTimer", {0.0f, 1000.0f}, {600.0f, 80.0f});
  list->_timerHolder = timer;
  list->_messageText = shared::UiLabel(*timer, "consumableEquipViewTimerText", {0.0f, 0.0f}, {600.0f, 80.0f});
  auto* fill = shared::UiChild(*timer, "consumableEquipViewTimerFill", {300.0f, 0.0f}, {80.0f, 80.0f})
                   ->AddComponent<ui::Image>();
  list->_timerImage = fill;
  engine::GameObject* cards = shared::UiChild(root, "consumableEquipViewCards", {0.0f, -100.0f}, {1000.0f, 1700.0f});
  auto* grid = cards->AddComponent<ui::GridLayoutGroup>();
  grid->SetConstraint(ui::GridLayoutGroup::Constraint::kFixedColumnCount);
  // Shares the column count with the equip screen, so changing that constant affects both grids.
  grid->SetConstraintCount(kEquipConsumableColumns);
  list->_cardContainer = cards;
  // This card's builder is registered at the end of the file. The card in turn instantiates the
  // economy card, so both keys must be known before the list is filled.
  list->_cardTemplate = match_flow::kMatchmakingConsumableCardBuilder;
  list->_closeButton = shared::UiButton(root, "consumableEquipViewClose", {450.0f, 1100.0f}, {120.0f, 120.0f});
}

void BuildMatchmakingConsumableButtonView(engine::GameObject& root) {
  shared::UiRect(root, {400.0f, 90.0f});
  auto* view = root.AddComponent<MatchmakingConsumableButtonView>();
  view->_button = shared::AddButton(root);
}

// The visible row is a child of the root, not the root itself, so the enter transition can be
// given the row while the root keeps its place in a list.
void BuildEquipConsumableCellView(engine::GameObject& root) {
  shared::UiRect(root, {1000.0f, 200.0f});
  auto* cell = root.AddComponent<EquipConsumableCellView>();
  engine::GameObject* row = shared::UiChild(root, "EquipConsumableCell", {0.0f, 0.0f}, {1000.0f, 200.0f});
  row->AddComponent<ui::Image>();
  cell->_button = shared::AddButton(*row);
  // The listener holds the cell weakly: a click that arrives after the cell is gone finds nothing
  // and does nothing, instead of calling into a dead object.
  cell->_button->AddListener([weak = engine::Weak<EquipConsumableCellView>(cell)] {
    if (EquipConsumableCellView* live = weak.Get()) live->OnCardClicked();
  });
  cell->_itemImage =
      shared::UiChild(*row, "EquipConsumableCellImage", {-400.0f, 0.0f}, {160.0f, 160.0f})->AddComponent<ui::Image>();
  cell->_itemName = shared::UiLabel(*row, "EquipConsumableCellName", {-50.0f, 50.0f}, {500.0f, 60.0f});
  cell->_quantity = shared::UiLabel(*row, "EquipConsumableCellQuantity", {-400.0f, -70.0f}, {160.0f, 50.0f});
  // The infinity mark takes the same spot as the quantity text, under the item's picture. The two
  // are alternatives, and the cell should show one of them.
  engine::GameObject* infinity =
      shared::UiChild(*row, "EquipConsumableCellInfinity", {-400.0f, -70.0f}, {60.0f, 40.0f});
  infinity->AddComponent<ui::Image>();
  cell->_infinityImage = infinity;
  // Both tags are built alike, each stored through a pointer to its field. At 110 wide they run
  // from 245 to 355 and from 365 to 475, so both can show at once with 10 between them. They start
  // hidden.
  for (const auto& [field, name, x] : {std::tuple{&cell->_recommendedTag, "EquipConsumableCellRecommended", 300.0f},
                                       std::tuple{&cell->_equippedTag, "EquipConsumableCellEquipped", 420.0f}}) {
    engine::GameObject* tag = shared::UiChild(*row, name, {x, 60.0f}, {110.0f, 50.0f});
    tag->AddComponent<ui::Image>();
    tag->SetActive(false);
    *field = tag;
  }
  cell->_buffLabel = shared::UiLabel(*row, "EquipConsumableCellBuff", {-50.0f, -10.0f}, {500.0f, 50.0f});
  engine::GameObject* icons = shared::UiChild(*row, "EquipConsumableCellAttributes", {-50.0f, -70.0f}, {500.0f, 60.0f});
  icons->AddComponent<ui::HorizontalLayoutGroup>();
  // The icon row starts empty and hidden; its layout group lines up whatever icons are added
  // later.
  icons->SetActive(false);
  cell->_attributesRow = icons;
  cell->_transitionEnter = shared::AddPopupEnterTransition(root, *row, "EquipConsumableCellEnter");
}

}  // namespace

// Call this before any of these views is instantiated. The economy card used by the equip screen
// and the picker card is not registered here and has to be registered separately.
void RegisterStringViewBuilders(engine::World& world) {
  world.RegisterTemplate(kEquipConsumableCellViewBuilder, BuildEquipConsumableCellView);
  world.RegisterTemplate(kEquipConsumableViewBuilder, BuildEquipConsumableView);
  world.RegisterTemplate(match_flow::kMatchmakingConsumableCardBuilder, BuildMatchmakingConsumableCardView);
  world.RegisterTemplate(match_flow::kMatchmakingEquipConsumableViewBuilder, BuildMatchmakingEquipConsumableView);
  world.RegisterTemplate(match_flow::kMatchmakingConsumableButtonViewBuilder, BuildMatchmakingConsumableButtonView);
}

}  // namespace team
