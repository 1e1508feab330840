/*
 * Builds the object trees of the shop's screens, sections and cells in code. A builder typically
 * sizes its root, adds the view component and hangs named children under it, storing them in the
 * view's fields; lists get only the name of their cell template, so cells are made later. Taps
 * reach a view through listeners that hold it weakly. RegisterViewBuilders binds each builder to
 * its template name and has to run before the world is asked for one of them.
 */
#include "ui/screens/shop/view_templates.h"

#include "platform/ui/image.h"
#include "platform/ui/layout.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"
#include "ui/framework/widgets/circular_loader_view.h"
#include "ui/framework/widgets/flex_vertical_layout_group.h"
#include "ui/screens/economy/item_card_view.h"
#include "ui/screens/economy/view_templates.h"
#include "ui/screens/shared/view_templates.h"
#include "ui/screens/shop/buy_button_view.h"
#include "ui/screens/shop/locked_shop_view_controller.h"
#include "ui/screens/shop/offers_view_templates.h"
#include "ui/screens/shop/piggy_bank_view_templates.h"
#include "ui/screens/shop/shop_bags_view_controller.h"
#include "ui/screens/shop/shop_gems_view_controller.h"
#include "ui/screens/shop/shop_item_cards_view_controller.h"
#include "ui/screens/shop/shop_maxed_card_trade_view_controller.h"
#include "ui/screens/shop/shop_offers_view.h"
#include "ui/screens/shop/shop_season_card_view_controller.h"
#include "ui/screens/shop/shop_view.h"

namespace shop {

namespace {

// The size of a whole shop tab, used for the roots of the open and the locked page and for the
// scroll area.
constexpr engine::Vector2 kFullWidth{1125.0f, kShopViewportHeight};

// A child anchored along the top edge of its parent.
engine::GameObject* TopChild(engine::GameObject& parent, const std::string& name, engine::Vector2 size) {
  engine::GameObject* object = shared::UiChild(parent, name, {0.0f, 0.0f}, size);
  ui::RectTransform* rect = ui::RectTransform::Of(*object);
  rect->SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
  rect->SetPivot({0.5f, 1.0f});
  // Set after the anchors and the pivot, because the position is measured from one to the other;
  // zero then means flush with the parent's top.
  rect->SetAnchoredPosition({0.0f, 0.0f});
  return object;
}

void BuildShopView(engine::GameObject& root) {
  shared::UiRect(root, kFullWidth);
  auto* view = root.AddComponent<ShopView>();
  // Only the template names are stored here. The bars themselves are made when sections are added,
  // plain or with a clock.
  view->_titleView = kShopSectionTitleBuilder;
  view->_titleClockView = kShopSectionClockTitleBuilder;
  view->_tabName = "tab_shop_label";
  view->_tabIcon = engine::Sprite::Named("tab_shop");
  engine::GameObject* area = shared::UiChild(root, "ShopScroll", {0.0f, 0.0f}, kFullWidth);
  area->AddComponent<ShopViewScroll>();
  // The height starts at 0 and is left to the fitter below. The width matches the scroll area's
  // 1125, as the page scrolls only vertically.
  engine::GameObject* page = TopChild(*area, "ShopPage", {1125.0f, 0.0f});
  auto* scroll = area->AddComponent<ui::ScrollRect>();
  scroll->SetContent(ui::RectTransform::Of(*page));
  scroll->SetHorizontal(false);
  // Clamped keeps the page from being dragged past its first or last section.
  scroll->SetMovementType(ui::ScrollRect::MovementType::kClamped);
  view->_scrollRect = scroll;
  auto* column = page->AddComponent<framework::widgets::FlexVerticalLayoutGroup>();
  // The third value is the top padding. Scrolling to a section leaves this same inset above its
  // bar, so the two must keep using one constant.
  column->SetPadding({0.0f, 0.0f, kShopPageTopInset, 0.0f});
  // The column neither stretches its children nor sets their height, so each bar keeps the height
  // it has with its section.
  column->SetChildForceExpandHeight(false);
  column->SetChildControlHeight(false);
  auto* fitter = page->AddComponent<ui::ContentSizeFitter>();
  // The page takes the height its column asks for: two bars of 600 give 20 + 1200 = 1220. The
  // scroll range is what exceeds the viewport, so this page, under 1800, would not scroll.
  fitter->SetVerticalFit(ui::ContentSizeFitter::FitMode::kPreferredSize);
  view->_scrollLayoutGroup = column;
  // The bars become children of this object, and their order among its children is their order on
  // the page.
  view->_layoutComponent = page;
}

// Carries the same tab label as the open shop and differs in its icon, so the tab keeps its name
// when the shop unlocks.
void BuildLockedShopView(engine::GameObject& root) {
  shared::UiRect(root, kFullWidth);
  auto* view = root.AddComponent<LockedShopView>();
  view->_tabName = "tab_shop_label";
  view->_tabIcon = engine::Sprite::Named("tab_shop_locked");
  shared::UiChild(root, "LockedShopPanel", {0.0f, 0.0f}, {1000.0f, 1000.0f})->AddComponent<ui::Image>();
}

void BuildShopGemsView(engine::GameObject& root) {
  shared::UiRect(root, {1125.0f, 900.0f});
  auto* view = root.AddComponent<ShopGemsView>();
  // The gem cell belongs to the economy screens, so their builders must be registered as well
  // before this section can make its cells.
  view->_cellTemplate = economy::kShopGemsViewCellBuilder;
  engine::GameObject* grid = shared::UiChild(root, "ShopGemsGrid", {0.0f, 0.0f}, {1125.0f, 900.0f});
  auto* layout = grid->AddComponent<ui::GridLayoutGroup>();
  // Three cells take 900 of the grid's 1125; a fourth would need 1200.
  layout->SetCellSize({300.0f, 420.0f});
  view->_gridLayout = grid;
}

void BuildShopBagsViewCell(engine::GameObject& root) {
  shared::UiRect(root, {340.0f, 460.0f});
  auto* cell = root.AddComponent<ShopBagsViewCell>();
  engine::GameObject* panel = shared::UiChild(root, "ShopBagPanel", {0.0f, 0.0f}, {340.0f, 460.0f});
  cell->_bagImage = shared::UiChild(*panel, "ShopBagImage", {0.0f, 60.0f}, {260.0f, 260.0f})->AddComponent<ui::Image>();
  cell->_labelBagName = shared::UiLabel(*panel, "ShopBagName", {0.0f, 200.0f}, {320.0f, 50.0f});
  cell->_labelBagDescription = shared::UiLabel(*panel, "ShopBagDescription", {0.0f, -110.0f}, {320.0f, 50.0f});
  cell->_labelBagValue = shared::UiLabel(*panel, "ShopBagPrice", {0.0f, -180.0f}, {320.0f, 50.0f});
  // The listener holds the cell weakly, so a tap that arrives after the cell is destroyed does
  // nothing.
  shared::AddButton(*panel)->AddListener([weak = engine::Weak<ShopBagsViewCell>(cell)] {
    if (ShopBagsViewCell* live = weak.Get()) live->Clicked();
  });
  cell->_transitionEnter = shared::AddPopupEnterTransition(root, *panel, "ShopBagEnter");
}

void BuildShopBagsView(engine::GameObject& root) {
  shared::UiRect(root, {1125.0f, 600.0f});
  auto* view = root.AddComponent<ShopBagsView>();
  view->_cellTemplate = kShopBagsViewCellBuilder;
  engine::GameObject* grid = shared::UiChild(root, "ShopBagsGrid", {0.0f, 0.0f}, {1125.0f, 600.0f});
  auto* layout = grid->AddComponent<ui::GridLayoutGroup>();
  // The same size as the bag cell's own root and panel; change them together. Three cells take
  // 1020 of the 1125.
  layout->SetCellSize({340.0f, 460.0f});
  view->_gridLayout = grid;
}

// The parts both deal cells share, named after the cell: the tap target over
// the whole cell, the buy button's two looks, the veil and the loading panel.
engine::GameObject* BuildDealCell(engine::GameObject& root, ShopDealCardsViewCell& cell, const std::string& name) {
  constexpr engine::Vector2 kCellSize{300.0f, 460.0f};
  shared::UiRect(root, kCellSize);
  engine::GameObject* panel = shared::UiChild(root, name, {0.0f, 0.0f}, kCellSize);
  panel->AddComponent<ui::Image>();
  // The two looks share one place, so only one should be active at a time. A new cell starts with
  // the buy look, and the sold-out look and the veil are off.
  cell._enabledButton = shared::UiChild(*panel, name + "Buy", {0.0f, -190.0f}, {260.0f, 70.0f});
  cell._disabledButton = shared::UiChild(*panel, name + "SoldOut", {0.0f, -190.0f}, {260.0f, 70.0f});
  cell._disabledButton->SetActive(false);
  cell._disabledOverlay = shared::UiChild(*panel, name + "Veil", {0.0f, 0.0f}, kCellSize);
  cell._disabledOverlay->SetActive(false);
  // Hangs under the root and not under the panel, so it stays apart from the cell's contents.
  engine::GameObject* loading = shared::UiChild(root, name + "Loading", {0.0f, 0.0f}, kCellSize);
  auto* modal = loading->AddComponent<framework::widgets::PurchaseLoadingModal>();
  engine::GameObject* loadingPanel = shared::UiChild(*loading, name + "LoadingPanel", {0.0f, 0.0f}, kCellSize);
  modal->_loadingPanel = loadingPanel;
  modal->_ball = shared::UiChild(*loadingPanel, name + "LoadingBall", {0.0f, 0.0f}, {80.0f, 80.0f});
  // Only the inner panel is hidden. The object with the modal component stays active and can
  // switch the panel on when a purchase starts.
  loadingPanel->SetActive(false);
  cell._loadingOverlay = modal;
  ui::Button* button = shared::AddButton(*panel);
  // Bound to the base type, so one listener serves both the card and the gift cell.
  button->AddListener([weak = engine::Weak<ShopDealCardsViewCell>(&cell)] {
    if (auto* live = weak.Get()) live->Clicked();
  });
  cell._cellButton = button;
  cell._transition = shared::AddPopupEnterTransition(root, *panel, name + "Enter");
  // The caller gets the panel back to hang its own parts on.
  return panel;
}

void BuildShopItemCardsViewCell(engine::GameObject& root) {
  // The component has to exist first, since BuildDealCell writes the shared parts into its fields.
  // That call also sizes the root, which is why it is not done here.
  auto* cell = root.AddComponent<ShopItemCardsViewCell>();
  engine::GameObject* panel = BuildDealCell(root, *cell, "DealCard");
  engine::GameObject* holder = shared::UiChild(*panel, "DealCardItem", {0.0f, 30.0f}, {300.0f, 420.0f});
  // The item card comes from its own template and is made while this cell is being built, so the
  // economy builder must already be registered by then.
  cell->_itemCardView = root.GetWorld().Instantiate<economy::ItemCardView>(economy::kItemCardViewBuilder, holder);
  // A child of the buy look, so the price disappears with it when the cell is sold out.
  cell->_textPrice = shared::UiLabel(*cell->_enabledButton.Get(), "DealCardPrice", {20.0f, 0.0f}, {200.0f, 60.0f});
  cell->_lockedCard = shared::UiChild(*panel, "DealCardLocked", {0.0f, 30.0f}, {300.0f, 420.0f});
  cell->_lockedCard->SetActive(false);
  // Takes exactly the place of the buy and sold-out looks, so showing it means hiding those. It
  // starts hidden with the locked card, and its label goes with it.
  cell->_lockedButton = shared::UiChild(*panel, "DealCardLockedButton", {0.0f, -190.0f}, {260.0f, 70.0f});
  cell->_lockedButton->SetActive(false);
  cell->_minTourLabel = shared::UiLabel(*cell->_lockedButton.Get(), "DealCardMinTour", {0.0f, 0.0f}, {240.0f, 60.0f});
}

void BuildShopGiftCardsViewCell(engine::GameObject& root) {
  auto* cell = root.AddComponent<ShopGiftCardsViewCell>();
  engine::GameObject* panel = BuildDealCell(root, *cell, "DealGift");
  // Nothing made from here on is switched off: the two backgrounds lie on each other, as do the
  // gem and coin marks, and the cell has to choose which of them show.
  cell->_itemBackground = shared::UiChild(*panel, "DealGiftItemBackground", {0.0f, 30.0f}, {280.0f, 380.0f});
  cell->_nonItemBackground = shared::UiChild(*panel, "DealGiftPlainBackground", {0.0f, 30.0f}, {280.0f, 380.0f});
  auto* picture =
      shared::UiChild(*panel, "DealGiftPicture", {0.0f, 60.0f}, {220.0f, 220.0f})->AddComponent<ui::Image>();
  // Keeps the picture out of hit tests, leaving the tap to the button on the panel beneath.
  picture->SetRaycastTarget(false);
  cell->_giftSprite = picture;
  // Centred on the same point as the picture, (0, 60), so the loader turns where the picture will
  // appear.
  cell->_loaderView = shared::UiChild(*panel, "DealGiftLoader", {0.0f, 60.0f}, {100.0f, 100.0f})
                          ->AddComponent<framework::widgets::CircularLoaderView>();
  cell->_giftTextTitle = shared::UiLabel(*panel, "DealGiftTitle", {0.0f, -80.0f}, {280.0f, 50.0f});
  cell->_giftDescription = shared::UiLabel(*panel, "DealGiftDescription", {0.0f, -130.0f}, {280.0f, 40.0f});
  cell->_giftQuantity = shared::UiLabel(*panel, "DealGiftQuantity", {100.0f, 170.0f}, {100.0f, 50.0f});
  cell->_giftCurrencyTitle = shared::UiLabel(*panel, "DealGiftCurrency", {30.0f, 40.0f}, {200.0f, 60.0f});
  cell->_hardCurrencyIcon = shared::UiChild(*panel, "DealGiftGemsIcon", {-90.0f, 40.0f}, {60.0f, 60.0f});
  cell->_hardCurrencySprite = shared::UiChild(*panel, "DealGiftGemsPicture", {0.0f, 130.0f}, {160.0f, 120.0f});
  cell->_softCurrencyIcon = shared::UiChild(*panel, "DealGiftCoinsIcon", {-90.0f, 40.0f}, {60.0f, 60.0f});
  cell->_softCurrencySprite = shared::UiChild(*panel, "DealGiftCoinsPicture", {0.0f, 130.0f}, {160.0f, 120.0f});
  cell->_giftTag = shared::UiChild(*panel, "DealGiftTag", {0.0f, 210.0f}, {260.0f, 40.0f});
}

void BuildShopCardsView(engine::GameObject& root) {
  shared::UiRect(root, {1125.0f, 1000.0f});
  auto* view = root.AddComponent<ShopItemCardsView>();
  // Cards and gifts share one grid, so the section needs both cell templates. Both are built by
  // BuildDealCell at 300 by 460, the size the grid is given below.
  view->_cardCellTemplate = kShopItemCardsViewCellBuilder;
  view->_giftCellTemplate = kShopGiftCardsViewCellBuilder;
  engine::GameObject* grid = shared::UiChild(root, "ShopCardsGrid", {0.0f, 0.0f}, {1125.0f, 1000.0f});
  auto* layout = grid->AddComponent<ui::GridLayoutGroup>();
  layout->SetCellSize({300.0f, 460.0f});
  view->_gridLayout = grid;
}

void BuildShopMaxedCardTradeView(engine::GameObject& root) {
  constexpr engine::Vector2 kButtonSize{700.0f, 160.0f};
  shared::UiRect(root, {1125.0f, 500.0f});
  auto* view = root.AddComponent<ShopMaxedCardTradeView>();
  const engine::Weak<ShopMaxedCardTradeView> weak(view);
  // Connects a button to one of the view's tap methods and returns the button's object, so it can
  // be stored in the same statement. The listener copies the weak reference and the method pointer
  // because it outlives this function.
  const auto bind = [&](framework::widgets::AnimatedButton* button, void (ShopMaxedCardTradeView::*tap)()) {
    button->AddListener([weak, tap] {
      if (auto* live = weak.Get()) (live->*tap)();
    });
    return &button->GetGameObject();
  };
  view->tradeButton = bind(shared::UiButton(root, "MaxedTradeButton", {0.0f, -100.0f}, kButtonSize),
                           &ShopMaxedCardTradeView::TradeClicked);
  view->refreshTradeButton = bind(shared::UiButton(root, "MaxedTradeRefreshButton", {0.0f, -100.0f}, kButtonSize),
                                  &ShopMaxedCardTradeView::BuyRefreshClicked);
  view->refreshGemsQuantity =
      shared::UiLabel(*view->refreshTradeButton.Get(), "MaxedTradeRefreshGems", {60.0f, 0.0f}, {300.0f, 60.0f});
  // The third look at the same place and size as the trade and refresh buttons, so the view must
  // show one at a time. It is a plain object without a listener, so a tap on it starts nothing.
  view->unavailableTradeButton = shared::UiChild(root, "MaxedTradeUnavailableButton", {0.0f, -100.0f}, kButtonSize);
  bind(shared::UiButton(root, "MaxedTradeInfo", {450.0f, 150.0f}, {110.0f, 110.0f}),
       &ShopMaxedCardTradeView::InfoClicked);
}

// A bare row with no view component. The layout places the offers side by side but leaves their
// sizes alone, so each keeps the width of its own layout.
void BuildShopOffersRow(engine::GameObject& root) {
  shared::UiRect(root, {1125.0f, 600.0f});
  auto* layout = root.AddComponent<ui::HorizontalLayoutGroup>();
  layout->SetChildControlWidth(false);
  layout->SetChildControlHeight(false);
}

void BuildShopOffersView(engine::GameObject& root) {
  shared::UiRect(root, {1125.0f, 1200.0f});
  auto* view = root.AddComponent<ShopOffersView>();
  view->_rowTemplate = kShopOffersRowBuilder;
  engine::GameObject* rows = shared::UiChild(root, "ShopOffersRows", {0.0f, 0.0f}, {1125.0f, 1100.0f});
  auto* column = rows->AddComponent<ui::VerticalLayoutGroup>();
  // The rows keep the size their template gives them, 1125 by 600; the column only stacks them.
  column->SetChildControlWidth(false);
  column->SetChildControlHeight(false);
  view->_rows = rows;
  // Centred at -570 and 50 high, it ends at -595, just inside the root's lower edge at -600.
  view->_limitedOfferText = shared::UiLabel(root, "ShopOffersFootnote", {0.0f, -570.0f}, {1000.0f, 50.0f});
}

void BuildShopSeasonCardView(engine::GameObject& root) {
  constexpr engine::Vector2 kCardSize{1045.0f, 520.0f};
  shared::UiRect(root, kCardSize);
  auto* view = root.AddComponent<ShopSeasonCardView>();
  engine::GameObject* card = shared::UiChild(root, "ShopSeasonCardButton", {0.0f, 0.0f}, kCardSize);
  view->_background = card->AddComponent<ui::Image>();
  view->_character =
      shared::UiChild(*card, "ShopSeasonCardCharacter", {300.0f, 0.0f}, {400.0f, 500.0f})->AddComponent<ui::Image>();
  view->_logo =
      shared::UiChild(*card, "ShopSeasonCardLogo", {-200.0f, 60.0f}, {500.0f, 250.0f})->AddComponent<ui::Image>();
  // Shares its centre with the logo, so the two would overlap if both were shown; neither is
  // hidden here.
  view->_seasonName = shared::UiLabel(*card, "ShopSeasonCardName", {-200.0f, 60.0f}, {500.0f, 120.0f});
  shared::AddButton(*card)->AddListener([weak = engine::Weak<ShopSeasonCardView>(view)] {
    if (ShopSeasonCardView* live = weak.Get()) live->HandleClicked();
  });
}

void BuildBuyButtonView(engine::GameObject& root) {
  shared::UiRect(root, {400.0f, 140.0f});
  auto* view = root.AddComponent<BuyButtonView>();
  framework::widgets::AnimatedButton* button = shared::UiButton(root, "BuyButton", {0.0f, 0.0f}, {400.0f, 140.0f});
  button->AddListener([weak = engine::Weak<BuyButtonView>(view)] {
    if (auto* live = weak.Get()) live->HandleOnClick();
  });
  engine::GameObject* visuals =
      shared::UiChild(button->GetGameObject(), "BuyButtonVisuals", {0.0f, 0.0f}, {400.0f, 140.0f});
  // The root above all three price looks, so they can be moved or hidden together without touching
  // the button itself.
  view->_visualRoot = visuals;
  // The soft, hard and free looks fill the same rectangle and all start active, so the view has to
  // pick one. Each cost label lies inside its own look and goes with it; the free look has none.
  view->_softVisual = shared::UiChild(*visuals, "BuyButtonSoft", {0.0f, 0.0f}, {400.0f, 140.0f});
  view->_softCost = shared::UiLabel(*view->_softVisual, "BuyButtonSoftCost", {40.0f, 0.0f}, {280.0f, 60.0f});
  view->_hardVisual = shared::UiChild(*visuals, "BuyButtonHard", {0.0f, 0.0f}, {400.0f, 140.0f});
  view->_hardCost = shared::UiLabel(*view->_hardVisual, "BuyButtonHardCost", {40.0f, 0.0f}, {280.0f, 60.0f});
  view->_freeVisual = shared::UiChild(*visuals, "BuyButtonFree", {0.0f, 0.0f}, {400.0f, 140.0f});
}

}  // namespace

// Registering stores the functions under their names and builds nothing, so the order matters only
// where a name is registered twice: the later one wins.
void RegisterViewBuilders(engine::World& world) {
  world.RegisterTemplate(kShopViewBuilder, &BuildShopView);
  world.RegisterTemplate(kLockedShopViewBuilder, &BuildLockedShopView);
  world.RegisterTemplate(kShopGemsViewBuilder, &BuildShopGemsView);
  world.RegisterTemplate(kShopBagsViewBuilder, &BuildShopBagsView);
  world.RegisterTemplate(kShopBagsViewCellBuilder, &BuildShopBagsViewCell);
  world.RegisterTemplate(kShopCardsViewBuilder, &BuildShopCardsView);
  world.RegisterTemplate(kShopItemCardsViewCellBuilder, &BuildShopItemCardsViewCell);
  world.RegisterTemplate(kShopGiftCardsViewCellBuilder, &BuildShopGiftCardsViewCell);
  world.RegisterTemplate(kShopMaxedCardTradeViewBuilder, &BuildShopMaxedCardTradeView);
  world.RegisterTemplate(kShopOffersViewBuilder, &BuildShopOffersView);
  world.RegisterTemplate(kShopOffersRowBuilder, &BuildShopOffersRow);
  world.RegisterTemplate(kBuyButtonViewBuilder, &BuildBuyButtonView);
  world.RegisterTemplate(kShopSeasonCardViewBuilder, &BuildShopSeasonCardView);
  // This call and the one two lines below differ by a single letter in their names but are
  // separate functions, and both are needed.
  RegisterOfferViewBuilders(world);
  RegisterCatalogueViewBuilders(world);
  RegisterOffersViewBuilders(world);
  RegisterPiggyBankViewBuilders(world);
}

}  // namespace shop
