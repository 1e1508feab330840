/*
 * Builds the object trees of the team popups and screens in code and stores their parts in the
 * fields of the view components. RegisterViewBuilders gives the world one function per builder
 * name, and that function fills the root object it receives. Builders nest by name: the lineup
 * instantiates the deck and the stats panel, and the deck instantiates the economy's cards, so the
 * inner names must be registered before an outer one is instantiated. Rows, grid cards and tabs
 * whose number depends on data are not created here; the view gets a container and a template name
 * instead. Object names matter as much as positions, because tests look elements up by them.
 */
#include "ui/screens/team/view_templates.h"

#include <memory>
#include <string>
#include <utility>

#include "platform/engine/animation_curve.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/layout.h"
#include "platform/ui/rect_transform.h"
#include "ui/framework/effects/fx_action_player.h"
#include "ui/framework/effects/fx_effects.h"
#include "ui/framework/widgets/custom_rotated_gradient.h"
#include "ui/screens/economy/item_card_view.h"
#include "ui/screens/economy/view_templates.h"
#include "ui/screens/shared/view_templates.h"
#include "ui/screens/team/change_deck_name_view_controller.h"
#include "ui/screens/team/deck_view.h"
#include "ui/screens/team/equip_card_view_controller.h"
#include "ui/screens/team/lineup_view.h"
#include "ui/screens/team/upgrade_card_view_controller.h"

namespace team {

namespace {

constexpr engine::Vector2 kLabelSize{500.0f, 70.0f};
// Shared by the upgrade and rename popups and by the equipped badge, so a change here resizes all
// of them.
constexpr engine::Vector2 kButtonSize{380.0f, 140.0f};

// Adds a decorative image. It takes no raycasts, so a press on it reaches the control beneath, as
// with the pencil that lies on the deck name button.
ui::Image* Picture(engine::GameObject& parent, const std::string& name, engine::Vector2 position,
                   engine::Vector2 size) {
  auto* image = shared::UiChild(parent, name, position, size)->AddComponent<ui::Image>();
  image->SetRaycastTarget(false);
  return image;
}

// `cardY`: where the card sits in the body (the character layout shows it higher).
void BuildUpgradeCardView(engine::GameObject& root, float cardY) {
  shared::UiRect(root, {1125.0f, 2436.0f});
  auto* view = root.AddComponent<UpgradeCardView>();
  // Everything visible hangs under the body, not the root, so the enter transition can move it as
  // one piece and the root keeps the screen's size.
  engine::GameObject* body = shared::UiChild(root, "UpgradeCardBody", {0.0f, 0.0f}, {1000.0f, kUpgradeCardBodyHeight});
  body->AddComponent<ui::Image>();
  view->_popupBody = ui::RectTransform::Of(*body);
  // The read-only layout takes this off the body's height: 1800 - 260 = 1540.
  view->_infoCardHeightDelta = kInfoCardHeightDelta;
  view->_cardName = shared::UiLabel(*body, "UpgradeCardName", {0.0f, 820.0f}, kLabelSize);
  view->_rarityBackground = Picture(*body, "UpgradeCardRarity", {0.0f, 740.0f}, {300.0f, 60.0f});
  // A child of the rarity picture, so it moves and hides together with it.
  view->_rarityText =
      shared::UiLabel(view->_rarityBackground->GetGameObject(), "UpgradeCardRarityText", {0.0f, 0.0f}, {300.0f, 60.0f});
  // The holder alone carries the position that differs between layouts; the card is instantiated
  // inside it and needs no placement of its own.
  engine::GameObject* cardHolder = shared::UiChild(*body, "UpgradeCardCard", {0.0f, cardY}, {300.0f, 420.0f});
  view->_itemCardView = root.GetWorld().Instantiate<economy::ItemCardView>(economy::kItemCardViewBuilder, cardHolder);
  view->_maxLevelText = shared::UiLabel(*body, "UpgradeCardMaxLevel", {-250.0f, 100.0f}, kLabelSize);
  engine::GameObject* seeMax = shared::UiChild(*body, "UpgradeCardSeeMax", {300.0f, 100.0f}, {200.0f, 80.0f});
  auto* control = seeMax->AddComponent<HoldControl>();
  // The view dims this graphic while the control is held and restores it on release, so the
  // control needs a target graphic for the hold to be visible.
  control->SetTargetGraphic(seeMax->AddComponent<ui::Image>());
  view->_seeMaxControl = control;
  engine::GameObject* rows = shared::UiChild(*body, "UpgradeCardAttributes", {0.0f, -300.0f}, {900.0f, 600.0f});
  auto* layout = rows->AddComponent<ui::VerticalLayoutGroup>();
  // With both control flags off the group stacks the rows but leaves each at the size its own
  // builder gave it.
  layout->SetChildControlWidth(false);
  layout->SetChildControlHeight(false);
  view->_attributesHolder = rows;
  // Stored as a name: the view creates a row per attribute when the attributes are set.
  view->_attributeTemplate = economy::kUpgradeableAttributeViewBuilder;

  // The enabled, disabled and maximum buttons lie at the same place with the same size, so the
  // view must show at most one of them at a time.
  view->_upgradeButton = shared::UiButton(*body, "UpgradeCardUpgrade", {-220.0f, -760.0f}, kButtonSize);
  view->_upgradeButtonImage = view->_upgradeButton->GetGameObject().GetComponent<ui::Image>();
  view->_priceText =
      shared::UiLabel(view->_upgradeButton->GetGameObject(), "UpgradeCardPrice", {0.0f, 0.0f}, {300.0f, 60.0f});
  // A real button in spite of its name: pressing it brings up the message about missing copies. It
  // has its own price label, so a new price must be written to both.
  view->_upgradeButtonDisabled = shared::UiButton(*body, "UpgradeCardUpgradeDisabled", {-220.0f, -760.0f}, kButtonSize);
  view->_priceTextDisabled = shared::UiLabel(view->_upgradeButtonDisabled->GetGameObject(), "UpgradeCardPriceDisabled",
                                             {0.0f, 0.0f}, {300.0f, 60.0f});
  view->_upgradeButtonMaxLevel = shared::UiButton(*body, "UpgradeCardUpgradeMax", {-220.0f, -760.0f}, kButtonSize);
  view->_equipButton = shared::UiButton(*body, "UpgradeCardEquip", {220.0f, -760.0f}, kButtonSize);
  view->_equipButtonImage = view->_equipButton->GetGameObject().GetComponent<ui::Image>();
  // Takes the equip button's exact place and size, as one replaces the other. The address is that
  // of the picture's game object, since the view switches the whole object on and off.
  view->_equippedBadge = &Picture(*body, "UpgradeCardEquipped", {220.0f, -760.0f}, kButtonSize)->GetGameObject();
  view->_closeButton = shared::UiButton(*body, "UpgradeCardClose", {430.0f, 830.0f}, {110.0f, 110.0f});
  view->_closeButtonImage = view->_closeButton->GetGameObject().GetComponent<ui::Image>();
  // Closing plays this same transition in reverse, so its length also decides how long the owner's
  // close handler waits.
  view->_enterTransition = shared::AddPopupEnterTransition(root, *body, "UpgradeCardEnter");
}

void BuildChangeDeckNameView(engine::GameObject& root) {
  auto* screen = shared::UiRect(root, {1125.0f, 2436.0f});
  auto* view = root.AddComponent<ChangeDeckNameView>();
  // Kept next to the window's rect because the keyboard lift works out the window's place from the
  // screen.
  view->_screenRect = screen;
  engine::GameObject* window =
      shared::UiChild(root, "ChangeDeckNameWindow", {0.0f, 0.0f}, {1000.0f, kChangeDeckNameWindowHeight});
  window->AddComponent<ui::Image>();
  ui::RectTransform* windowRect = ui::RectTransform::Of(*window);
  // Anchored at the screen's top, as the keyboard lift expects.
  windowRect->SetAnchorMin({0.5f, 1.0f});
  windowRect->SetAnchorMax({0.5f, 1.0f});
  windowRect->SetPivot({0.5f, 1.0f});
  // With anchor and pivot at the top centre, y runs from the screen's top edge to the window's top
  // edge. On the 2436 high root the window covers 900 to 1700 from the top, which leaves 736 below
  // it. With another pivot the same -900 would mean a different place.
  windowRect->SetAnchoredPosition({0.0f, kChangeDeckNameWindowY});
  view->_popupWindow = windowRect;
  view->_title = shared::UiLabel(*window, "ChangeDeckNameTitle", {0.0f, 280.0f}, kLabelSize);
  view->_description = shared::UiLabel(*window, "ChangeDeckNameDescription", {0.0f, -120.0f}, {900.0f, 70.0f});
  engine::GameObject* field = shared::UiChild(*window, "ChangeDeckNameInput", {0.0f, 80.0f}, {900.0f, 140.0f});
  auto* input = field->AddComponent<ui::InputField>();
  input->SetTargetGraphic(field->AddComponent<ui::Image>());
  // The field draws the typed text through this label, which is slightly smaller than the field so
  // the text keeps a margin.
  input->SetTextComponent(shared::UiLabel(*field, "ChangeDeckNameInputText", {0.0f, 0.0f}, {860.0f, 120.0f}));
  // Asks the platform to hide its own input box, so the text being typed shows in this field.
  input->SetShouldHideMobileInput(true);
  view->_nameInput = input;
  view->_confirmButton = shared::UiButton(*window, "ChangeDeckNameConfirm", {220.0f, -300.0f}, kButtonSize);
  // Lies exactly over the confirm button; the view has to show one or the other.
  view->_confirmButtonDisabled =
      shared::UiButton(*window, "ChangeDeckNameConfirmDisabled", {220.0f, -300.0f}, kButtonSize);
  view->_cancelButton = shared::UiButton(*window, "ChangeDeckNameCancel", {-220.0f, -300.0f}, kButtonSize);
  view->_enterEffect = shared::AddPopupEnterTransition(root, *window, "ChangeDeckNameEnter");
}

void BuildEquipCardView(engine::GameObject& root) {
  shared::UiRect(root, {1125.0f, 2436.0f});
  auto* view = root.AddComponent<EquipCardView>();
  // As large as the root but a separate object, so the enter transition has something to move
  // other than the root itself.
  engine::GameObject* panel = shared::UiChild(root, "EquipCardPanel", {0.0f, 0.0f}, {1125.0f, 2436.0f});
  panel->AddComponent<ui::Image>();
  view->_categoryName = shared::UiLabel(*panel, "EquipCardCategory", {-200.0f, 1000.0f}, kLabelSize);
  view->_completionLabel = shared::UiLabel(*panel, "EquipCardCompletion", {300.0f, 1000.0f}, {200.0f, 70.0f});
  engine::GameObject* cards = shared::UiChild(*panel, "EquipCardCards", {0.0f, -100.0f}, {1050.0f, 1900.0f});
  auto* grid = cards->AddComponent<ui::GridLayoutGroup>();
  // Three columns need 3 x 300 + 2 x 30 = 960 of the container's 1050. A fourth column or a wider
  // cell would run past its edge. The cell matches the 300 x 420 holder that the upgrade popup
  // gives the same card.
  grid->SetCellSize({300.0f, 420.0f});
  grid->SetSpacing({30.0f, 30.0f});
  grid->SetConstraint(ui::GridLayoutGroup::Constraint::kFixedColumnCount);
  grid->SetConstraintCount(kEquipCardColumns);
  view->_cardContainer = cards;
  view->_cardTemplate = economy::kItemCardViewBuilder;
  view->_closeButton = shared::UiButton(*panel, "EquipCardClose", {480.0f, 1100.0f}, {110.0f, 110.0f});
  view->_closeButtonImage = view->_closeButton->GetGameObject().GetComponent<ui::Image>();
  view->_enterTransition = shared::AddPopupEnterTransition(root, *panel, "EquipCardEnter");
  // The grid's own entrance, separate from the panel's: it grows from nothing to full size. The
  // linear curve keeps the pace even, reaching 0.5 after 0.15 of the 0.3 seconds.
  auto grow = std::make_shared<framework::effects::FxScaleEffect>();
  grow->StartScale = engine::Vector3::Zero();
  grow->FinalScale = engine::Vector3::One();
  grow->EaseCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
  framework::effects::FxAction content;
  // The effect is moved into the action, so grow is empty from here on and its fields have to be
  // set above.
  content.SingleEffect = std::move(grow);
  content.BoundTransform = cards;
  content.actionName = "EquipCardContentEnter";
  content.duration = kEquipCardContentSeconds;
  // The player sits on a small object of its own under the root, outside the grid it scales and
  // apart from the panel's transition.
  engine::GameObject* contentPlayer = shared::UiChild(root, "EquipCardContentPlayer", {0.0f, 0.0f}, {1.0f, 1.0f});
  view->_contentEnterTransition = contentPlayer->AddComponent<framework::effects::FxActionPlayer>();
  // Moves the finished action into the player, so duration, name and bound transform must be
  // filled in before this call.
  view->_contentEnterTransition->AddAction(std::move(content));
}

// Three cards to a row, slot order, the string card last.
engine::Vector2 DeckCardPosition(size_t index) {
  // The row comes from whole-number division, done before the cast to float. Index 0 lands at
  // (-350, 700), index 4 at (0, 200) and index 7 at (0, -300).
  return {-350.0f + 350.0f * static_cast<float>(index % 3), 700.0f - 500.0f * static_cast<float>(index / 3)};
}

// Places one item card per slot and then the string card. The slot number serves as array index,
// object name and grid position alike, so the three must stay in step.
void BuildDeckView(engine::GameObject& root) {
  shared::UiRect(root, {1125.0f, 1600.0f});
  auto* deck = root.AddComponent<DeckView>();
  engine::World& world = root.GetWorld();
  for (size_t slot = 0; slot < DeckView::kItemSlots; ++slot) {
    auto* card = world.Instantiate<economy::ItemCardView>(economy::kItemCardViewBuilder, &root);
    // Each instance gets its own name, since cards from one template could not be told apart by
    // name otherwise.
    card->GetGameObject().SetName("DeckCard" + std::to_string(slot));
    ui::RectTransform::Of(card->GetGameObject())->SetAnchoredPosition(DeckCardPosition(slot));
    deck->_itemCards[slot] = card;
  }
  auto* string = world.Instantiate<economy::ConsumableCardView>(economy::kConsumableCardViewBuilder, &root);
  string->GetGameObject().SetName("DeckStringCard");
  // One past the last item slot: with slots 0 to 6 the string card takes index 7, the middle of
  // the third row.
  ui::RectTransform::Of(string->GetGameObject())->SetAnchoredPosition(DeckCardPosition(DeckView::kItemSlots));
  deck->_stringCard = string;
  // The root is passed as both owner and moving part, because the deck has no body object between
  // itself and its cards.
  deck->_enterEffect = shared::AddPopupEnterTransition(root, root, "DeckEnter");
}

// Stacks two full-size containers, one per state, and the view shows one of them. Each has its own
// index label, so a new index must be written to both.
void BuildDeckTabItem(engine::GameObject& root) {
  shared::UiRect(root, {160.0f, 120.0f});
  auto* tab = root.AddComponent<DeckTabItem>();
  engine::GameObject* selected = shared::UiChild(root, "DeckTabSelected", {0.0f, 0.0f}, {160.0f, 120.0f});
  selected->AddComponent<ui::Image>();
  tab->_selectedContainer = selected;
  tab->_selectedIndexLabel = shared::UiLabel(*selected, "DeckTabSelectedIndex", {0.0f, 0.0f}, {120.0f, 80.0f});
  engine::GameObject* unselected = shared::UiChild(root, "DeckTabUnselected", {0.0f, 0.0f}, {160.0f, 120.0f});
  tab->_unselectedContainer = unselected;
  // The button exists in the unselected container alone, so a tab that is already selected offers
  // nothing to press.
  tab->_unselectedButton = shared::UiButton(*unselected, "DeckTabButton", {0.0f, 0.0f}, {160.0f, 120.0f});
  tab->_unselectedIndexLabel =
      shared::UiLabel(tab->_unselectedButton->GetGameObject(), "DeckTabUnselectedIndex", {0.0f, 0.0f}, {120.0f, 80.0f});
}

void BuildDeckStatsView(engine::GameObject& root) {
  shared::UiRect(root, {1000.0f, 400.0f});
  auto* stats = root.AddComponent<DeckStatsView>();
  stats->_mainBackground = Picture(root, "DeckStatsMain", {0.0f, 0.0f}, {1000.0f, 400.0f});
  // The two top pieces meet without gap or overlap: the left one spans x from -500 to -300 and
  // this one from -300 to 500, together the panel's full 1000. Moving or resizing one means
  // adjusting the other.
  stats->_topBackground = Picture(root, "DeckStatsTop", {100.0f, 160.0f}, {800.0f, 80.0f});
  stats->_topLeftBackground = Picture(root, "DeckStatsTopLeft", {-400.0f, 160.0f}, {200.0f, 80.0f});
}

// Assembles the Team tab from its own labels and containers plus nested deck and stats views,
// which are instantiated as children and then renamed so they can be found under the lineup's
// names.
void BuildLineupView(engine::GameObject& root) {
  shared::UiRect(root, {1125.0f, 2436.0f});
  auto* view = root.AddComponent<LineupView>();
  engine::World& world = root.GetWorld();
  view->labelDeckPower = shared::UiLabel(root, "LineupDeckPower", {300.0f, 1000.0f}, {300.0f, 70.0f});
  view->itemsIcon = engine::Sprite::Named("LineupIcon");
  auto* gradient = Picture(root, "LineupGradient", {0.0f, 600.0f}, {1125.0f, 800.0f});
  view->_characterGradient = gradient->GetGameObject().AddComponent<framework::widgets::CustomRotatedGradient>();
  view->_playStyleText = shared::UiLabel(root, "LineupPlayStyle", {-300.0f, 1000.0f}, kLabelSize);
  view->_downloadingCharacterPanel = shared::UiChild(root, "LineupDownloading", {0.0f, 600.0f}, {600.0f, 200.0f});
  // Instantiated by name, so the stats builder must already be registered with this world when the
  // lineup is built.
  view->_deckStatsView = world.Instantiate<DeckStatsView>(kDeckStatsViewBuilder, &root);
  view->_deckStatsView->GetGameObject().SetName("LineupDeckStats");
  engine::GameObject* rows = shared::UiChild(root, "LineupAttributes", {0.0f, -300.0f}, {1000.0f, 400.0f});
  auto* layout = rows->AddComponent<ui::VerticalLayoutGroup>();
  layout->SetChildControlWidth(false);
  layout->SetChildControlHeight(false);
  view->_attributesContainer = rows;
  view->_attributeTemplate = economy::kUpgradeableAttributeViewBuilder;
  // Covers the whole screen and stands apart from the rows, so that the rows' layout group does
  // not stack the tooltips as if they were rows.
  view->_tooltipContainer = shared::UiChild(root, "LineupTooltips", {0.0f, 0.0f}, {1125.0f, 2436.0f});
  // Kept in a local as well, because the enter transition at the end needs the deck's object.
  auto* deck = world.Instantiate<DeckView>(kDeckViewBuilder, &root);
  deck->GetGameObject().SetName("LineupDeck");
  view->_deckView = deck;
  engine::GameObject* tabs = shared::UiChild(root, "LineupDeckTabs", {0.0f, 850.0f}, {1000.0f, 120.0f});
  // The tabs get their places from this group, so the view can add any number of them without
  // computing positions.
  tabs->AddComponent<ui::HorizontalLayoutGroup>();
  view->_deckTabsContainer = tabs;
  view->_deckTabTemplate = kDeckTabItemBuilder;
  engine::GameObject* skins = shared::UiChild(root, "LineupSkins", {450.0f, 700.0f}, {140.0f, 140.0f});
  auto* skinsButton = skins->AddComponent<economy::DeckSkinsButton>();
  // The press area is the skins object itself; the component gets the button added to the object
  // it sits on.
  skinsButton->_button = shared::AddButton(*skins);
  view->_deckSkinsButton = skinsButton;
  view->_deckNameButton = shared::UiButton(root, "LineupDeckNameButton", {0.0f, 1000.0f}, {500.0f, 90.0f});
  // Name and pencil are children of the button, so they move and hide with it.
  view->_deckNameText =
      shared::UiLabel(view->_deckNameButton->GetGameObject(), "LineupDeckName", {0.0f, 0.0f}, {460.0f, 70.0f});
  view->_deckNamePencil =
      &Picture(view->_deckNameButton->GetGameObject(), "LineupDeckNamePencil", {230.0f, 0.0f}, {60.0f, 60.0f})
           ->GetGameObject();
  // The effect is attached to the root but moves the deck alone; the labels, stats and rows around
  // it stay in place.
  view->_enterEffect = shared::AddPopupEnterTransition(root, deck->GetGameObject(), "LineupEnter");
}

}  // namespace

// Must run before any team view is instantiated in this world. The order of the calls inside does
// not matter, because nested templates are looked up by name when a view is built.
void RegisterViewBuilders(engine::World& world) {
  // Both popup layouts share one builder and differ only in the card's height in the body: 420
  // here, 480 for the character. The lambdas supply that extra argument, which the world's
  // one-argument builder call cannot.
  world.RegisterTemplate(kUpgradeCardViewBuilder, [](engine::GameObject& root) { BuildUpgradeCardView(root, 420.0f); });
  world.RegisterTemplate(kUpgradeCharacterViewBuilder,
                         [](engine::GameObject& root) { BuildUpgradeCardView(root, 480.0f); });
  world.RegisterTemplate(kChangeDeckNameViewBuilder, BuildChangeDeckNameView);
  world.RegisterTemplate(kEquipCardViewBuilder, BuildEquipCardView);
  world.RegisterTemplate(kDeckViewBuilder, BuildDeckView);
  world.RegisterTemplate(kDeckTabItemBuilder, BuildDeckTabItem);
  world.RegisterTemplate(kDeckStatsViewBuilder, BuildDeckStatsView);
  world.RegisterTemplate(kLineupViewBuilder, BuildLineupView);
  RegisterCharacterViewBuilders(world);
  RegisterStringViewBuilders(world);
}

}  // namespace team
