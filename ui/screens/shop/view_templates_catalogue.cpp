// The builders of the catalogue sections and their popups: coins, strings,
// deal cards and skins.

#include "platform/ui/image.h"
#include "platform/ui/layout.h"
#include "ui/screens/economy/consumable_card_view.h"
#include "ui/screens/economy/item_card_view.h"
#include "ui/screens/economy/view_templates.h"
#include "ui/screens/shared/view_templates.h"
#include "ui/screens/shop/shop_buy_card_animation.h"
#include "ui/screens/shop/shop_buy_card_view_controller.h"
#include "ui/screens/shop/shop_buy_rookie_consumable_limited_view_controller.h"
#include "ui/screens/shop/shop_coins_view_controller.h"
#include "ui/screens/shop/shop_confirm_buy_currency_view_controller.h"
#include "ui/screens/shop/shop_consumable_view_controller.h"
#include "ui/screens/shop/shop_skin_cards_view_cell.h"
#include "ui/screens/shop/view_templates.h"
#include "ui/screens/team/upgrade_card_view_controller.h"

namespace shop {

namespace {

// The currency, deal-card and rookie popups give their roots this size and put a smaller panel
// inside. The section roots share only its width of 1125 and set their own heights.
constexpr engine::Vector2 kFullScreen{1125.0f, 2436.0f};
constexpr engine::Vector2 kLabelSize{600.0f, 80.0f};

// Hands back the Image rather than its object, so a builder can store it straight in a view field.
// Code that needs the object, such as the rarity label's parent, goes through GetGameObject().
ui::Image* Picture(engine::GameObject& parent, const std::string& name, engine::Vector2 position,
                   engine::Vector2 size) {
  return shared::UiChild(parent, name, position, size)->AddComponent<ui::Image>();
}

// A grid of cells of `cellSize` on a section's root.
engine::GameObject* SectionGrid(engine::GameObject& root, const std::string& name, engine::Vector2 size,
                                engine::Vector2 cellSize) {
  // The root gets its rect here, so a builder that calls this helper does not size the root
  // itself, as BuildShopCoinsView shows.
  shared::UiRect(root, size);
  engine::GameObject* grid = shared::UiChild(root, name, {0.0f, 0.0f}, size);
  // The layout group sizes the cells by this value, not by the cell template, so a caller passes
  // the size the cell builder lays its children out for.
  grid->AddComponent<ui::GridLayoutGroup>()->SetCellSize(cellSize);
  return grid;
}

// ---- Coins ----

void BuildShopCoinsViewCell(engine::GameObject& root) {
  // Has to stay equal to the cell size that BuildShopCoinsView gives its grid. Three such cells
  // take 1020 of the grid's 1125 units across and two rows take 840 of its 900, before any
  // spacing.
  constexpr engine::Vector2 kCellSize{340.0f, 420.0f};
  shared::UiRect(root, kCellSize);
  auto* cell = root.AddComponent<ShopCoinsViewCell>();
  // The grid places the root, while the pictures, the button and the enter transition's target sit
  // on this panel one level below. Layout and animation thus work on different objects.
  engine::GameObject* panel = shared::UiChild(root, "ShopCoinPanel", {0.0f, 0.0f}, kCellSize);
  panel->AddComponent<ui::Image>();
  cell->_image = Picture(*panel, "ShopCoinImage", {0.0f, 60.0f}, {260.0f, 220.0f});
  cell->_labelCoinPackValue = shared::UiLabel(*panel, "ShopCoinValue", {0.0f, -100.0f}, {320.0f, 50.0f});
  cell->_labelCoinPackGems = shared::UiLabel(*panel, "ShopCoinGems", {20.0f, -170.0f}, {260.0f, 50.0f});
  // The listener keeps only a weak reference and looks the cell up at every click, so a click that
  // comes after the cell is gone does nothing instead of reaching a dead object. The other buttons
  // here follow the same pattern.
  shared::AddButton(*panel)->AddListener([weak = engine::Weak<ShopCoinsViewCell>(cell)] {
    if (ShopCoinsViewCell* live = weak.Get()) live->Clicked();
  });
  cell->_transitionEnter = shared::AddPopupEnterTransition(root, *panel, "ShopCoinEnter");
}

// Leaves the grid empty. The view receives the key of the cell template and the grid object, so
// that key must be registered by the time the view makes its first cell.
void BuildShopCoinsView(engine::GameObject& root) {
  auto* view = root.AddComponent<ShopCoinsView>();
  view->_cellTemplate = kShopCoinsViewCellBuilder;
  view->_gridLayout = SectionGrid(root, "ShopCoinsGrid", {1125.0f, 900.0f}, {340.0f, 420.0f});
}

void BuildShopConfirmBuyCurrencyView(engine::GameObject& root) {
  shared::UiRect(root, kFullScreen);
  auto* view = root.AddComponent<ShopConfirmBuyCurrencyView>();
  engine::GameObject* panel = shared::UiChild(root, "ShopConfirmPanel", {0.0f, 0.0f}, {900.0f, 1000.0f});
  panel->AddComponent<ui::Image>();
  view->_image = Picture(*panel, "ShopConfirmImage", {0.0f, 150.0f}, {400.0f, 300.0f});
  view->_title = shared::UiLabel(*panel, "ShopConfirmTitle", {0.0f, 400.0f}, kLabelSize);
  view->_reward = shared::UiLabel(*panel, "ShopConfirmReward", {0.0f, -80.0f}, kLabelSize);
  // Both listeners below copy this one weak reference, so neither the buy nor the close button
  // keeps the view alive.
  const engine::Weak<ShopConfirmBuyCurrencyView> weak(view);
  framework::widgets::AnimatedButton* buy =
      shared::UiButton(*panel, "ShopConfirmBuy", {0.0f, -300.0f}, {400.0f, 140.0f});
  buy->AddListener([weak] {
    if (auto* live = weak.Get()) live->BuyBtnClicked();
  });
  // The price is a child of the buy button, so its position counts from the button and it moves
  // and hides together with it.
  view->_price = shared::UiLabel(buy->GetGameObject(), "ShopConfirmPrice", {30.0f, 0.0f}, {300.0f, 60.0f});
  shared::UiButton(*panel, "ShopConfirmClose", {400.0f, 450.0f}, {110.0f, 110.0f})->AddListener([weak] {
    if (auto* live = weak.Get()) live->CloseBtnCLicked();
  });
  view->_transitionEnter = shared::AddPopupEnterTransition(root, *panel, "ShopConfirmEnter");
}

// ---- Card flights and the deal-card popup ----

void BuildShopBuyCardAnimation(engine::GameObject& root) {
  shared::UiRect(root, {1125.0f, 1200.0f});
  auto* flight = root.AddComponent<ShopBuyCardAnimation>();
  // The marker and the card below start at the same point, (0, -300), so the card begins its
  // flight exactly on its source. Moving one without the other breaks that match.
  flight->_transformOriginSource = shared::UiChild(root, "ShopBuyFlightSource", {0.0f, -300.0f}, {10.0f, 10.0f});
  engine::GameObject* card = shared::UiChild(root, "ShopBuyFlightCard", {0.0f, -300.0f}, {200.0f, 280.0f});
  // A flight runs over an open popup, so its picture must not catch taps meant for the buttons
  // underneath.
  card->AddComponent<ui::Image>()->SetRaycastTarget(false);
  // Despite the similar field names, this one holds the card that the player animates, while
  // _transformOriginSource holds the plain marker without a picture.
  flight->_transformOrigin = card;
  flight->_animPlayer = shared::AddPopupEnterTransition(root, *card, "ShopBuyFlight");
}

// One builder serves two templates. The flag `character` changes nothing but the size of the item
// holder: 400 by 560 for a character and 300 by 420 otherwise, both in the ratio 5 to 7. Any other
// change made here shows in both popups.
void BuildShopBuyCardView(engine::GameObject& root, bool character) {
  constexpr engine::Vector2 kButtonSize{400.0f, 140.0f};
  shared::UiRect(root, kFullScreen);
  auto* view = root.AddComponent<ShopBuyCardView>();
  const engine::Weak<ShopBuyCardView> weak(view);
  engine::GameObject* panel = shared::UiChild(root, "ShopBuyCardPanel", {0.0f, 0.0f}, {1000.0f, 2000.0f});
  panel->AddComponent<ui::Image>();
  view->_cardName = shared::UiLabel(*panel, "ShopBuyCardName", {0.0f, 900.0f}, kLabelSize);
  engine::GameObject* holder =
      shared::UiChild(*panel, "ShopBuyCardItem", {-250.0f, 450.0f},
                      character ? engine::Vector2{400.0f, 560.0f} : engine::Vector2{300.0f, 420.0f});
  // The item card is created while this builder runs, not later by the view, so the economy
  // template must already be registered in the world when a deal-card popup is instantiated.
  view->_cardCellView = root.GetWorld().Instantiate<economy::ItemCardView>(economy::kItemCardViewBuilder, holder);
  view->_rarityBackground = Picture(*panel, "ShopBuyCardRarity", {250.0f, 650.0f}, {300.0f, 60.0f});
  view->_rarityText =
      shared::UiLabel(view->_rarityBackground->GetGameObject(), "ShopBuyCardRarityText", {0.0f, 0.0f}, {280.0f, 50.0f});
  view->_maxLevelText = shared::UiLabel(*panel, "ShopBuyCardMaxLevel", {250.0f, 550.0f}, {400.0f, 60.0f});
  engine::GameObject* seeMax = shared::UiChild(*panel, "ShopBuyCardSeeMax", {250.0f, 400.0f}, {300.0f, 100.0f});
  auto* seeMaxImage = seeMax->AddComponent<ui::Image>();
  // No release event has come yet when the popup opens, so the resting look is set by hand, from
  // the same constant the view class publishes for it.
  seeMaxImage->SetColor({0.0f, 0.0f, 0.0f, ShopBuyCardView::kReleasedAlpha});
  view->_seeMaxStatsImage = seeMaxImage;
  // A hold control reports press and release separately, which a click listener cannot do. The
  // view thus learns both when the finger goes down and when it lifts.
  auto* hold = seeMax->AddComponent<team::HoldControl>();
  hold->SetTargetGraphic(seeMaxImage);
  hold->onPress = [weak] {
    if (auto* live = weak.Get()) live->OnPointerDownSeeMaxStats();
  };
  hold->onRelease = [weak] {
    if (auto* live = weak.Get()) live->OnPointerUpSeeMaxStats();
  };
  engine::GameObject* rows = shared::UiChild(*panel, "ShopBuyCardAttributes", {0.0f, -150.0f}, {900.0f, 600.0f});
  auto* layout = rows->AddComponent<ui::VerticalLayoutGroup>();
  // With both switches off, the layout only stacks the attribute rows and leaves each at the width
  // and height of its own template. Turned on, it would resize them.
  layout->SetChildControlWidth(false);
  layout->SetChildControlHeight(false);
  view->_attributeHolder = rows;
  view->_attributeTemplate = economy::kUpgradeableAttributeViewBuilder;
  view->_cardsToDraw = shared::UiLabel(*panel, "ShopBuyCardLeft", {0.0f, -560.0f}, kLabelSize);
  framework::widgets::AnimatedButton* buy = shared::UiButton(*panel, "ShopBuyCardBuy", {0.0f, -720.0f}, kButtonSize);
  buy->AddListener([weak] {
    if (auto* live = weak.Get()) live->OnBuyCard();
  });
  // The field takes the button's object, not the button component, so the whole control, price
  // label included, can be switched on and off as one.
  view->_enabledBuyButton = &buy->GetGameObject();
  view->_cardPrice = shared::UiLabel(buy->GetGameObject(), "ShopBuyCardPrice", {30.0f, 0.0f}, {300.0f, 60.0f});
  // Takes the same place and size as the buy button, so the two are meant to be shown in turn. It
  // has a picture but no listener, so a tap on it buys nothing.
  engine::GameObject* soldOut = shared::UiChild(*panel, "ShopBuyCardSoldOut", {0.0f, -720.0f}, kButtonSize);
  soldOut->AddComponent<ui::Image>();
  // The popup starts in its buyable state. With both objects active, this one would cover the buy
  // button.
  soldOut->SetActive(false);
  view->_disabledBuyButton = soldOut;
  // A second price label is needed because the first is a child of the buy button and disappears
  // with it.
  view->_cardPriceDisabled = shared::UiLabel(*soldOut, "ShopBuyCardPriceDisabled", {30.0f, 0.0f}, {300.0f, 60.0f});
  shared::UiButton(*panel, "ShopBuyCardClose", {450.0f, 950.0f}, {110.0f, 110.0f})->AddListener([weak] {
    if (auto* live = weak.Get()) live->OnClose();
  });
  // No flight exists yet. The view gets the key of the flight template and, below, a holder as
  // large as the panel to put flights in.
  view->_animBuy = kShopBuyCardAnimationBuilder;
  view->_animBuyParent = shared::UiChild(*panel, "ShopBuyCardFlights", {0.0f, 0.0f}, {1000.0f, 2000.0f});
  view->_transitionEnter = shared::AddPopupEnterTransition(root, *panel, "ShopBuyCardEnter");
}

// ---- Strings ----

void BuildShopConsumableViewCell(engine::GameObject& root, const std::string& name) {
  // Matches the grid cells in BuildShopConsumableView, and the height of 460 also matches the row
  // there. Change all of them together.
  constexpr engine::Vector2 kCellSize{300.0f, 460.0f};
  shared::UiRect(root, kCellSize);
  auto* cell = root.AddComponent<ShopConsumableViewCell>();
  engine::GameObject* panel = shared::UiChild(root, name, {0.0f, 0.0f}, kCellSize);
  panel->AddComponent<ui::Image>();
  // Child names grow from `name`, which keeps the two registered variants apart: "ShopString"
  // gives "ShopStringCard" and "ShopRookieString" gives "ShopRookieStringCard". Apart from names,
  // both variants are built alike.
  engine::GameObject* holder = shared::UiChild(*panel, name + "Card", {0.0f, 40.0f}, {280.0f, 360.0f});
  cell->_consumableCardView =
      root.GetWorld().Instantiate<economy::ConsumableCardView>(economy::kConsumableCardViewBuilder, holder);
  cell->_priceText = shared::UiLabel(*panel, name + "Buy", {0.0f, -190.0f}, {260.0f, 60.0f});
  cell->_gemImage = shared::UiChild(*panel, name + "Gem", {-100.0f, -190.0f}, {50.0f, 50.0f});
  cell->_gemImage->AddComponent<ui::Image>();
  // The whole panel is the button. The child whose name ends in "Buy" is only the price label, so
  // a tap anywhere on the cell counts.
  auto* button = panel->AddComponent<framework::widgets::AnimatedButton>();
  button->AddListener([weak = engine::Weak<ShopConsumableViewCell>(cell)] {
    if (ShopConsumableViewCell* live = weak.Get()) live->Clicked();
  });
  cell->_button = button;
  cell->_transitionEnter = shared::AddPopupEnterTransition(root, *panel, name + "Enter");
}

void BuildShopConsumableView(engine::GameObject& root) {
  shared::UiRect(root, {1125.0f, 1400.0f});
  auto* view = root.AddComponent<ShopConsumablesView>();
  view->_cellTemplate = kShopConsumableViewCellBuilder;
  view->_rookieCellTemplate = kShopRookieConsumableViewCellBuilder;
  // Taking positions as centres, the row covers heights 220 to 680 and the grid below it -700 to
  // 200. They leave a gap of 20 and stay inside the root's 1400, which reaches from -700 to 700.
  engine::GameObject* row = shared::UiChild(root, "ShopStringsRookieRow", {0.0f, 450.0f}, {1125.0f, 460.0f});
  row->AddComponent<ui::HorizontalLayoutGroup>();
  view->_listHolder = row;
  engine::GameObject* grid = shared::UiChild(root, "ShopStringsGrid", {0.0f, -250.0f}, {1125.0f, 900.0f});
  grid->AddComponent<ui::GridLayoutGroup>()->SetCellSize({300.0f, 460.0f});
  view->_gridHolder = grid;
}

void BuildShopBuyRookieConsumableLimitedView(engine::GameObject& root) {
  shared::UiRect(root, kFullScreen);
  auto* view = root.AddComponent<ShopBuyRookieConsumableLimitedView>();
  const engine::Weak<ShopBuyRookieConsumableLimitedView> weak(view);
  engine::GameObject* panel = shared::UiChild(root, "ShopRookiePanel", {0.0f, 0.0f}, {900.0f, 1100.0f});
  panel->AddComponent<ui::Image>();
  view->_packQuantity = shared::UiLabel(*panel, "ShopRookieQuantity", {0.0f, 100.0f}, kLabelSize);
  framework::widgets::AnimatedButton* buy =
      shared::UiButton(*panel, "ShopRookieBuy", {0.0f, -350.0f}, {400.0f, 140.0f});
  buy->AddListener([weak] {
    if (auto* live = weak.Get()) live->OnBuyClicked();
  });
  // Here the view keeps the button component itself, unlike the deal-card popup, which keeps the
  // button's object.
  view->BuyButton = buy;
  view->_packPrice = shared::UiLabel(buy->GetGameObject(), "ShopRookiePrice", {30.0f, 0.0f}, {300.0f, 60.0f});
  shared::UiButton(*panel, "ShopRookieClose", {400.0f, 500.0f}, {110.0f, 110.0f})->AddListener([weak] {
    if (auto* live = weak.Get()) live->OnCloseClicked();
  });
  view->_animBuy = kShopBuyCardAnimationBuilder;
  // The holder repeats the panel's size, so a change to the panel belongs here too.
  view->_animBuyParent = shared::UiChild(*panel, "ShopRookieFlights", {0.0f, 0.0f}, {900.0f, 1100.0f});
  view->_player = shared::AddPopupEnterTransition(root, *panel, "ShopRookieEnter");
}

// ---- Skins ----

void BuildShopSkinCardsViewCell(engine::GameObject& root) {
  constexpr engine::Vector2 kCellSize{340.0f, 480.0f};
  constexpr engine::Vector2 kPictureSize{300.0f, 360.0f};
  constexpr engine::Vector2 kNameSize{320.0f, 60.0f};
  shared::UiRect(root, kCellSize);
  auto* cell = root.AddComponent<ShopSkinCardsViewCell>();
  engine::GameObject* panel = shared::UiChild(root, "ShopSkinPanel", {0.0f, 0.0f}, kCellSize);
  cell->_cardBackground = Picture(*panel, "ShopSkinBackground", {0.0f, 0.0f}, kCellSize);
  cell->_cardBackgroundGlow = Picture(*panel, "ShopSkinGlow", {0.0f, 40.0f}, kPictureSize);
  // Common, rare, epic, unique.
  cell->_bgColors = {{0.55f, 0.6f, 0.66f}, {0.2f, 0.45f, 0.85f}, {0.55f, 0.25f, 0.8f}, {0.9f, 0.6f, 0.1f}};
  // Runs parallel to _bgColors: the same index picks a background and its lighter glow, for
  // example index 1 pairs (0.2, 0.45, 0.85) with (0.45, 0.7, 1.0). A new rarity needs an entry at
  // the same place in both lists.
  cell->_bgGlowColors = {{0.75f, 0.8f, 0.85f}, {0.45f, 0.7f, 1.0f}, {0.8f, 0.5f, 1.0f}, {1.0f, 0.85f, 0.4f}};
  // Builds the two looks with one layout, so picture and name stay in the same spot when a skin
  // changes state. Background and glow lie outside both containers and are shared by them.
  for (const bool locked : {false, true}) {
    const std::string look = locked ? "ShopSkinLocked" : "ShopSkinUnlocked";
    engine::GameObject* container = shared::UiChild(*panel, look, {0.0f, 0.0f}, kCellSize);
    ui::Image* picture = Picture(*container, look + "Picture", {0.0f, 40.0f}, kPictureSize);
    ui::Text* name = shared::UiLabel(*container, look + "Name", {0.0f, -190.0f}, kNameSize);
    if (locked) {
      // A dark grey tint is what sets the locked picture apart. It is fixed here, so the cell only
      // has to supply the picture.
      picture->SetColor({0.3f, 0.3f, 0.3f});
      cell->_lockedContainer = container;
      cell->_imgLockedSkin = picture;
      cell->_labelLockedSkinName = name;
      // Both containers fill the same area, so one must be hidden. A fresh cell shows the unlocked
      // look until the cell's code switches them.
      container->SetActive(false);
    } else {
      cell->_unlockedContainer = container;
      cell->_imgUnlockedSkin = picture;
      cell->_labelUnlockedSkinName = name;
    }
  }
  // The button sits on the panel above both containers, so a tap reaches Clicked() whether the
  // skin is locked or not.
  shared::AddButton(*panel)->AddListener([weak = engine::Weak<ShopSkinCardsViewCell>(cell)] {
    if (ShopSkinCardsViewCell* live = weak.Get()) live->Clicked();
  });
  cell->_transitionEnter = shared::AddPopupEnterTransition(root, *panel, "ShopSkinEnter");
}

}  // namespace

// Connects each template key to its builder. Nothing is built here: a builder runs when its
// template is instantiated, so a view may name a cell template that is registered further down.
// Call this for a world before any of these screens is opened in it.
void RegisterCatalogueViewBuilders(engine::World& world) {
  world.RegisterTemplate(kShopCoinsViewBuilder, &BuildShopCoinsView);
  world.RegisterTemplate(kShopCoinsViewCellBuilder, &BuildShopCoinsViewCell);
  world.RegisterTemplate(kShopConfirmBuyCurrencyViewBuilder, &BuildShopConfirmBuyCurrencyView);
  world.RegisterTemplate(kShopBuyCardAnimationBuilder, &BuildShopBuyCardAnimation);
  // A template builder takes only the root, so the extra argument is fixed in a small lambda. The
  // character popup and the two string cells below do the same.
  world.RegisterTemplate(kShopBuyCardsViewBuilder, [](engine::GameObject& root) { BuildShopBuyCardView(root, false); });
  world.RegisterTemplate(kShopBuyCharacterViewBuilder,
                         [](engine::GameObject& root) { BuildShopBuyCardView(root, true); });
  world.RegisterTemplate(kShopConsumableViewBuilder, &BuildShopConsumableView);
  world.RegisterTemplate(kShopConsumableViewCellBuilder,
                         [](engine::GameObject& root) { BuildShopConsumableViewCell(root, "ShopString"); });
  world.RegisterTemplate(kShopRookieConsumableViewCellBuilder,
                         [](engine::GameObject& root) { BuildShopConsumableViewCell(root, "ShopRookieString"); });
  world.RegisterTemplate(kShopBuyRookieConsumableLimitedViewBuilder, &BuildShopBuyRookieConsumableLimitedView);
  world.RegisterTemplate(kShopSkinCardsViewCellBuilder, &BuildShopSkinCardsViewCell);
}

}  // namespace shop
