/*
 * Builds the object trees of the shop's offers in code and registers them as templates under
 * builder names. An offer frame has an empty contents holder, and a separate contents template,
 * either a fixed row or a fallback row, supplies the prizes. The builders create objects, store
 * pointers to them in the view components' fields and bind the button presses; prices, pictures
 * and most visibility are left to those components. RegisterOfferViewBuilders has to run before
 * any of the names is instantiated. The fixed rows instantiate the prize cell template themselves,
 * so that one must be registered by the time a row is built.
 */
#include <string>
#include <tuple>
#include <type_traits>

#include "platform/ui/image.h"
#include "platform/ui/layout.h"
#include "platform/ui/rect_transform.h"
#include "ui/framework/widgets/circular_loader_view.h"
#include "ui/framework/widgets/custom_rotated_gradient.h"
#include "ui/framework/widgets/ui_item_builders.h"
#include "ui/screens/shared/button_binding.h"
#include "ui/screens/shared/view_templates.h"
#include "ui/screens/shop/custom_offer_contents_view.h"
#include "ui/screens/shop/fallback_offer_contents_view.h"
#include "ui/screens/shop/offer_cells.h"
#include "ui/screens/shop/offer_view.h"
#include "ui/screens/shop/view_templates.h"

namespace shop {

namespace {

using shared::UiChild;
using shared::UiLabel;

// A big row has room for the largest fixed layout: three cells of 300 and two separators of 40
// take 980 of its 1000 units.
constexpr engine::Vector2 kCellSize{300.0f, 400.0f};
constexpr engine::Vector2 kBigContentsSize{1000.0f, 450.0f};
constexpr engine::Vector2 kSmallContentsSize{500.0f, 450.0f};

// Adds a picture as a child at offset zero from its parent. The returned component also gives
// access to its object, which callers use to add more components.
ui::Image* UiImage(engine::GameObject& parent, const std::string& name, engine::Vector2 size) {
  return UiChild(parent, name, {0.0f, 0.0f}, size)->AddComponent<ui::Image>();
}

// The prize cell: a button over the four sub-views "OfferHard", "OfferSoft",
// "OfferBag" and "OfferItem", each holding its parts ("OfferHardAmount",
// "OfferItemInfo" and the like).
void BuildOfferCell(engine::GameObject& root) {
  shared::UiRect(root, kCellSize);
  auto* cell = root.AddComponent<OfferCellView>();
  // The press is bound on the root, so the whole cell acts as the button whichever sub-view it
  // shows.
  shared::BindPress(shared::AddButton(root), cell, &OfferCellView::OnClick);
  // The hard and soft parts have the same shape, so the loop takes pointers to the cell's fields
  // and fills them in. For OfferHard it makes OfferHardImage and OfferHardAmount. Both tuples need
  // the same type, so the matching fields of the two parts must be declared alike.
  for (const auto& [name, view, image, amount] :
       {std::tuple{"OfferHard", &cell->_hardView, &cell->_hardImage, &cell->_hardAmount},
        std::tuple{"OfferSoft", &cell->_softView, &cell->_softImage, &cell->_softAmount}}) {
    engine::GameObject* part = UiChild(root, name, {0.0f, 0.0f}, kCellSize);
    *view = part;
    *image = UiImage(*part, std::string(name) + "Image", {200.0f, 200.0f});
    *amount = UiLabel(*part, std::string(name) + "Amount", {0.0f, -150.0f}, {280.0f, 60.0f});
  }
  engine::GameObject* bag = UiChild(root, "OfferBag", {0.0f, 0.0f}, kCellSize);
  cell->_bagView = bag;
  cell->_bagImage = UiImage(*bag, "OfferBagImage", {200.0f, 200.0f});
  cell->_bagName = UiLabel(*bag, "OfferBagName", {0.0f, 160.0f}, {280.0f, 60.0f});
  // The amount label is a child of the frame, so hiding the frame hides the number with it.
  engine::GameObject* frame = UiChild(*bag, "OfferBagAmountFrame", {100.0f, 80.0f}, {90.0f, 60.0f});
  cell->_bagAmountFrame = frame;
  cell->_bagAmount = UiLabel(*frame, "OfferBagAmount", {0.0f, 0.0f}, {90.0f, 60.0f});
  cell->_bagTour = UiLabel(*bag, "OfferBagTour", {0.0f, -150.0f}, {280.0f, 60.0f});
  engine::GameObject* item = UiChild(root, "OfferItem", {0.0f, 0.0f}, kCellSize);
  cell->_itemView = item;
  ui::Image* background = UiImage(*item, "OfferItemBackground", kCellSize);
  // The gradient sits on the same object as the background picture, and the cell keeps the
  // gradient rather than the picture.
  cell->_itemBackground = background->GetGameObject().AddComponent<framework::widgets::CustomRotatedGradient>();
  cell->_itemImage = UiImage(*item, "OfferItemImage", {220.0f, 260.0f});
  engine::GameObject* loader = UiChild(*item, "OfferItemLoader", {0.0f, 0.0f}, {80.0f, 80.0f});
  auto* circle = loader->AddComponent<framework::widgets::CircularLoaderView>();
  // The loader and its fill picture share one object, so switching that object on or off affects
  // both. It starts inactive.
  circle->_loadingFill = loader->AddComponent<ui::Image>();
  loader->SetActive(false);
  cell->_loaderView = circle;
  cell->_itemAmount = UiLabel(*item, "OfferItemAmount", {0.0f, -150.0f}, {280.0f, 60.0f});
  cell->_itemName = UiLabel(*item, "OfferItemName", {0.0f, 160.0f}, {280.0f, 60.0f});
  framework::widgets::AnimatedButton* info = shared::UiButton(*item, "OfferItemInfo", {110.0f, 160.0f}, {60.0f, 60.0f});
  // The listener holds the cell weakly and looks it up at the moment of the press, so a press
  // after the cell is destroyed does nothing instead of reaching a dead object.
  info->AddListener([weak = engine::Weak<OfferCellView>(cell)] {
    if (OfferCellView* live = weak.Get()) live->OnConsumableInfoClick();
  });
  // The cell keeps the button's object, not the button, so it can hide the button together with
  // the picture inside it.
  cell->_itemInfoButton = &info->GetGameObject();
  cell->_itemInfoImage = UiImage(info->GetGameObject(), "OfferItemInfoImage", {60.0f, 60.0f});
}

// The bag cell "OfferBagCell<n>": its picture, description and amount frame.
OfferCellBagView* AddBagCell(engine::GameObject& parent, const std::string& name) {
  // The parts are named after the cell, so OfferBagCell2 holds OfferBagCell2Image and
  // OfferBagCell2Description. This keeps the two bag cells of one row apart when looked up by
  // name.
  engine::GameObject* object = UiChild(parent, name, {0.0f, 0.0f}, kCellSize);
  auto* cell = object->AddComponent<OfferCellBagView>();
  cell->_bagImage = UiImage(*object, name + "Image", {220.0f, 220.0f});
  cell->_description = UiLabel(*object, name + "Description", {0.0f, -150.0f}, {280.0f, 80.0f});
  // The plain Amount name belongs to the frame and AmountText to the label inside it. The cell
  // switches the frame, so the number disappears with it.
  engine::GameObject* frame = UiChild(*object, name + "Amount", {100.0f, 80.0f}, {90.0f, 60.0f});
  cell->_amount = frame;
  cell->_amountDescription = UiLabel(*frame, name + "AmountText", {0.0f, 0.0f}, {90.0f, 60.0f});
  return cell;
}

// What a fixed layout holds besides its prize and bag cells.
enum class Extra { None, Skin, String };

// One row of the table of fixed layouts. The counts and the size drive BuildFixedContents, while
// extra selects the contents class it is instantiated with.
struct Layout {
  // Points at a string literal, so copies of a Layout held by the registered templates stay valid.
  const char* name;
  int prizes;
  int bags;
  Extra extra;
  bool small;
};

// Cells are added in a fixed order: the outfit or string, then the bags, then the prizes. The
// Contents type, not layout.extra, decides whether an outfit or string cell is made, so the caller
// has to pass a type that matches the table row.
template <typename Contents>
void BuildFixedContents(engine::GameObject& root, const Layout& layout) {
  shared::UiRect(root, layout.small ? kSmallContentsSize : kBigContentsSize);
  auto* contents = root.AddComponent<Contents>();
  // The layout group lines up the children in the order they are created, which is why cells and
  // separators are given a zero position. Width and height control is turned off so that they keep
  // their own sizes.
  auto* row = root.AddComponent<ui::HorizontalLayoutGroup>();
  row->SetChildControlWidth(false);
  row->SetChildControlHeight(false);
  int placed = 0;
  // Called before each cell. The first call only counts, and later ones add a plus sign, so n
  // cells get n - 1 separators. An outfit, a bag and a prize give OfferSeparator1 and
  // OfferSeparator2, and a row with a single cell gets none.
  const auto separate = [&] {
    if (placed++ == 0) return;
    contents->_separators.push_back(
        UiLabel(root, "OfferSeparator" + std::to_string(placed - 1), {0.0f, 0.0f}, {40.0f, 60.0f}));
    contents->_separators.back()->SetText("+");
  };
  // The choice is made at compile time, so the other contents types don't need a _skinView field.
  if constexpr (std::is_same_v<Contents, SkinOfferContentsView>) {
    separate();
    engine::GameObject* object = UiChild(root, "OfferSkinCell", {0.0f, 0.0f}, kCellSize);
    auto* skin = object->AddComponent<OfferCellSkinView>();
    engine::GameObject* stage = UiChild(*object, "OfferSkinStage", {0.0f, 0.0f}, kCellSize);
    auto* builder = stage->AddComponent<ShopCharacterBuilder>();
    // The character gets its own object under the stage, apart from the one that carries the
    // builder component.
    builder->_rootCharacterTransform = UiChild(*stage, "OfferSkinCharacter", {0.0f, 0.0f}, kCellSize);
    skin->_characterBuilder = builder;
    // The loading panel is a sibling of the stage, not its child, so either can be switched
    // without the other.
    skin->_loadingPanel = UiChild(*object, "OfferSkinLoading", {0.0f, 0.0f}, kCellSize);
    contents->_skinView = skin;
  }
  if constexpr (std::is_same_v<Contents, StringOfferContentsView>) {
    separate();
    engine::GameObject* object = UiChild(root, "OfferStringCell", {0.0f, 0.0f}, kCellSize);
    auto* string = object->AddComponent<OfferCellStringView>();
    engine::GameObject* holder = UiChild(*object, "OfferStringRacket", {0.0f, 0.0f}, kCellSize);
    auto* racket = holder->AddComponent<framework::widgets::UIRacketBuilder>();
    // The racket builder is given two separate containers, so a model placed in one leaves the
    // other untouched.
    racket->racketContainer = UiChild(*holder, "OfferStringRacketMain", {0.0f, 0.0f}, kCellSize);
    racket->racketContainer2 = UiChild(*holder, "OfferStringRacketAlternate", {0.0f, 0.0f}, kCellSize);
    string->_consumable3DImage = racket;
    string->_amount = UiLabel(*object, "OfferStringAmount", {0.0f, -150.0f}, {280.0f, 60.0f});
    contents->_stringView = string;
  }
  // Names count from 1 but the vector from 0, so OfferBagCell1 is _bagPrizeViews[0]. A layout with
  // no bags skips the loop.
  for (int i = 1; i <= layout.bags; ++i) {
    separate();
    contents->_bagPrizeViews.push_back(AddBagCell(root, "OfferBagCell" + std::to_string(i)));
  }
  for (int i = 1; i <= layout.prizes; ++i) {
    separate();
    // Prize cells come from the registered template, unlike the bag cells, which are built in
    // place. This is why kOfferCellBuilder must be known to the world before a fixed row is
    // instantiated.
    contents->_prizeViews.push_back(root.GetWorld().Instantiate<OfferCellView>(kOfferCellBuilder, &root));
    // Instances of one template are told apart by this number. Their inner parts still share names
    // such as OfferHardAmount, so reach them through the cell and not by name alone.
    contents->_prizeViews.back()->GetGameObject().SetName("OfferPrize" + std::to_string(i));
  }
}

// Makes a row without any cells. It leaves the contents view the template name to create cells
// from and the holder to put them in, so the row isn't tied to a fixed number of prizes.
void BuildFallbackContents(engine::GameObject& root, bool small) {
  shared::UiRect(root, small ? kSmallContentsSize : kBigContentsSize);
  auto* contents = root.AddComponent<FallbackOfferContentsView>();
  contents->_cellTemplate = kOfferCellBuilder;
  engine::GameObject* holder = UiChild(root, "OfferCells", {0.0f, 0.0f}, small ? kSmallContentsSize : kBigContentsSize);
  auto* row = holder->AddComponent<ui::HorizontalLayoutGroup>();
  row->SetChildControlWidth(false);
  row->SetChildControlHeight(false);
  contents->_cellHolder = holder;
}

// Each fixed layout holds at least as many cells as its name promises.
constexpr Layout kLayouts[] = {
    {"SkinTwoItemsBigOfferContents", 2, 0, Extra::Skin, false},
    {"SkinOneItemBigOfferContents", 1, 0, Extra::Skin, false},
    {"SkinBagItemsBigOfferContents", 1, 1, Extra::Skin, false},
    {"SkinTwoBagsBigOfferContents", 0, 2, Extra::Skin, false},
    {"StringTwoItemsBigOfferContents", 2, 0, Extra::String, false},
    {"StringOneItemBigOfferContents", 1, 0, Extra::String, false},
    {"StringBagItemsBigOfferContents", 1, 1, Extra::String, false},
    {"StringTwoBagsBigOfferContents", 0, 2, Extra::String, false},
    {"BagBigOfferContents", 0, 1, Extra::None, false},
    {"BagOneItemBigOfferContents", 1, 1, Extra::None, false},
    {"BagTwoItemsBigOfferContents", 2, 1, Extra::None, false},
    {"BagsBigOfferContents", 0, 2, Extra::None, false},
    {"BagsOneItemBigOfferContents", 1, 2, Extra::None, false},
    {"BagSmallOfferContents", 0, 1, Extra::None, true},
    {"BagOneItemSmallOfferContents", 1, 1, Extra::None, true},
    {"BagTwoItemsSmallOfferContents", 2, 1, Extra::None, true},
    {"BagsSmallOfferContents", 0, 2, Extra::None, true},
    {"BagsOneItemSmallOfferContents", 1, 2, Extra::None, true},
};

// View is OfferView or DoubleOfferView, and both get the same parts. Positions are worked out from
// size, measured from the centre of the frame, so one builder serves the store, half-row and info
// layouts.
template <typename View>
void BuildOfferView(engine::GameObject& root, engine::Vector2 size) {
  shared::UiRect(root, size);
  auto* view = root.AddComponent<View>();
  ui::Image* background = UiImage(root, "OfferBackground", size);
  view->_background = background;
  view->_backgroundFitter = background->GetGameObject().AddComponent<ui::AspectRatioFitter>();
  // Envelope mode makes the picture cover its parent and spill over where the proportions differ.
  // It starts disabled, so the background keeps the frame's size until the view turns the fitter
  // on.
  view->_backgroundFitter->SetAspectMode(ui::AspectRatioFitter::AspectMode::kEnvelopeParent);
  view->_backgroundFitter->SetEnabled(false);
  // Only the half-row view has this field, hence the compile-time check. It exposes the
  // background's rectangle so that the view can hang it on one side of the row.
  if constexpr (std::is_same_v<View, DoubleOfferView>)
    view->anchoredBg = ui::RectTransform::Of(background->GetGameObject());
  ui::Image* gradient = UiImage(root, "OfferGradient", size);
  view->_gradient = gradient->GetGameObject().AddComponent<framework::widgets::CustomRotatedGradient>();
  view->_themeAsset = UiImage(root, "OfferTheme", {300.0f, 300.0f});
  // Half the height, so top is the upper edge and -top the lower one. For the 700 high store frame
  // that is 350, which puts the title view at 290.
  const float top = size.y / 2.0f;
  engine::GameObject* titles = UiChild(root, "OfferTitleView", {0.0f, top - 60.0f}, {size.x, 100.0f});
  view->_titleView = titles;
  view->_title = UiLabel(*titles, "OfferTitle", {0.0f, 0.0f}, {size.x - 200.0f, 80.0f});
  // The view's type depends on the template parameter, so the template keyword is needed before
  // AddComponent here and in the similar calls below.
  view->_titleGradient =
      view->_title->GetGameObject().template AddComponent<framework::widgets::CustomRotatedGradient>();
  // The centred and left-aligned titles sit in the same holder as alternatives, and the view shows
  // one of them. This one is shifted 100 to the left.
  view->_leftAlignedTitle = UiLabel(*titles, "OfferLeftTitle", {-100.0f, 0.0f}, {size.x - 200.0f, 80.0f});
  view->_leftAlignedTitleGradient =
      view->_leftAlignedTitle->GetGameObject().template AddComponent<framework::widgets::CustomRotatedGradient>();
  // The lateral title takes the left half of the frame: at a width of 1100 it is centred on -275
  // and 550 wide, so it runs from the left edge to the middle.
  engine::GameObject* lateral = UiChild(root, "OfferLateralTitleView", {-size.x / 4.0f, 0.0f}, {size.x / 2.0f, 200.0f});
  view->_lateralTitleView = lateral;
  view->_lateralTitle = UiLabel(*lateral, "OfferLateralTitle", {0.0f, 40.0f}, {size.x / 2.0f, 80.0f});
  view->_lateralTitleGradient =
      view->_lateralTitle->GetGameObject().template AddComponent<framework::widgets::CustomRotatedGradient>();
  view->_lateralDescription = UiLabel(*lateral, "OfferLateralDescription", {0.0f, -40.0f}, {size.x / 2.0f, 80.0f});
  view->_logo = UiImage(root, "OfferLogo", {400.0f, 120.0f});
  // The logo starts hidden, so a frame whose art brings no logo shows a title instead.
  view->_logo->GetGameObject().SetActive(false);
  view->_description = UiLabel(root, "OfferDescription", {0.0f, top - 140.0f}, {size.x - 100.0f, 60.0f});
  view->_contentsHolder = UiChild(root, "OfferContents", {0.0f, 0.0f}, {size.x, size.y - 300.0f});
  ui::Text* timer = UiLabel(root, "OfferTimer", {-size.x / 2.0f + 150.0f, -top + 40.0f}, {250.0f, 50.0f});
  view->_remainingTime = timer;
  // The same label is the timer text and an entry in the list of timer parts, so whatever the view
  // does to the list also reaches the text.
  view->_remainingTimeComponents.push_back(timer);
  // This is the short count, such as 3/5, in the lower right corner. The full message goes to
  // _purchasesLeft, whose object is named OfferFootnote.
  view->_purchasesLeftShort =
      UiLabel(root, "OfferPurchasesLeft", {size.x / 2.0f - 100.0f, -top + 40.0f}, {150.0f, 50.0f});
  // Placed 30 below the lower edge, so the footnote hangs outside the frame: in a 700 high layout
  // it is at -380 while the frame ends at -350.
  view->_purchasesLeft = UiLabel(root, "OfferFootnote", {0.0f, -top - 30.0f}, {size.x, 50.0f});
  framework::widgets::AnimatedButton* buy = shared::UiButton(root, "OfferBuy", {0.0f, -top + 110.0f}, {400.0f, 120.0f});
  // The cast gives the view the class that the handler belongs to, so the same binding works for
  // DoubleOfferView too.
  shared::BindPress(buy, static_cast<OfferView*>(view), &OfferView::OnClicked);
  // The hard price, the soft price and the free label below fill the same area of the buy button,
  // so the view has to show no more than one at a time. As children of the button they move and
  // hide with it.
  for (const auto& [name, label, part, price] :
       {std::tuple{"OfferHardPriceView", "OfferHardPrice", &view->_hardCurrencyPriceView, &view->_hardPrice},
        std::tuple{"OfferSoftPriceView", "OfferSoftPrice", &view->_softCurrencyPriceView, &view->_softPrice}}) {
    engine::GameObject* holder = UiChild(buy->GetGameObject(), name, {0.0f, 0.0f}, {400.0f, 120.0f});
    *part = holder;
    *price = UiLabel(*holder, label, {40.0f, 0.0f}, {300.0f, 60.0f});
  }
  view->_freeView = UiChild(buy->GetGameObject(), "OfferFree", {0.0f, 0.0f}, {400.0f, 120.0f});
  // The badge's picture and number are children of this object, so hiding it when there is no
  // value to show removes both.
  engine::GameObject* value = UiChild(root, "OfferValueView", {size.x / 2.0f - 90.0f, top - 90.0f}, {150.0f, 150.0f});
  view->_valueView = value;
  view->_valueBackground = UiImage(*value, "OfferValueBackground", {150.0f, 150.0f});
  view->_value = UiLabel(*value, "OfferValue", {0.0f, 0.0f}, {140.0f, 60.0f});
  framework::widgets::AnimatedButton* info =
      shared::UiButton(root, "OfferInfo", {-size.x / 2.0f + 80.0f, top - 90.0f}, {120.0f, 80.0f});
  shared::BindPress(info, static_cast<OfferView*>(view), &OfferView::OnInfoClicked);
  // Keeping the button's object lets the view hide the label and both icons together with the
  // button when an offer has nothing to explain.
  view->_infoView = &info->GetGameObject();
  view->_info = UiLabel(info->GetGameObject(), "OfferInfoText", {0.0f, -50.0f}, {200.0f, 40.0f});
  // The string and outfit icons share one spot on the button, and the view picks the one that
  // matches what a press will open.
  view->_stringInfoView = UiChild(info->GetGameObject(), "OfferStringInfo", {0.0f, 0.0f}, {80.0f, 80.0f});
  view->_skinInfoView = UiChild(info->GetGameObject(), "OfferSkinInfo", {0.0f, 0.0f}, {80.0f, 80.0f});
  framework::widgets::AnimatedButton* close =
      shared::UiButton(root, "OfferClose", {size.x / 2.0f - 40.0f, top - 40.0f}, {70.0f, 70.0f});
  shared::BindPress(close, static_cast<OfferView*>(view), &OfferView::OnClosed);
  // Fetches the picture already on the button's object rather than adding one, so it relies on
  // UiButton having put it there.
  view->_close = close->GetGameObject().template GetComponent<ui::Image>();
  // Covers the whole frame and starts inactive, so a newly built offer looks available until the
  // view finds otherwise.
  view->_soldOut = UiChild(root, "OfferSoldOut", {0.0f, 0.0f}, size);
  view->_soldOut->SetActive(false);
}

}  // namespace

// Turns a layout's bare name into its registered name: BagsBigOfferContents becomes
// shop.BagsBigOfferContents. Registration below goes through it, so a change to the prefix also
// changes the names that contents must be looked up by.
std::string OfferContentsBuilder(const std::string& templateName) { return "shop." + templateName; }

// Registering only stores the builders; nothing is created until a template is instantiated. Any
// order works within this function, since the fixed rows look up the prize cell when they are
// built.
void RegisterOfferViewBuilders(engine::World& world) {
  world.RegisterTemplate(kOfferCellBuilder, &BuildOfferCell);
  world.RegisterTemplate(kOfferStoreLayoutViewBuilder, [](engine::GameObject& root) {
    BuildOfferView<OfferView>(root, {1100.0f, 700.0f});
  });
  // Half the width of the full store layout at the same height, so two of these fill one full row:
  // 2 x 550 = 1100.
  world.RegisterTemplate(kOfferStoreLayoutDoubleViewBuilder, [](engine::GameObject& root) {
    BuildOfferView<DoubleOfferView>(root, {550.0f, 700.0f});
  });
  // The info layout reuses the plain OfferView in a taller frame. With a height of 1200, top is
  // 600 and the contents holder is 900 high.
  world.RegisterTemplate(kOfferInfoLayoutViewBuilder, [](engine::GameObject& root) {
    BuildOfferView<OfferView>(root, {1000.0f, 1200.0f});
  });
  // The contents class has to be known at compile time, so the switch turns each table row's extra
  // value into a template argument.
  for (const Layout& layout : kLayouts) {
    switch (layout.extra) {
      case Extra::Skin:
        // The row is captured by value because the builder runs later, after this loop has ended.
        world.RegisterTemplate(OfferContentsBuilder(layout.name), [layout](engine::GameObject& root) {
          BuildFixedContents<SkinOfferContentsView>(root, layout);
        });
        break;
      case Extra::String:
        world.RegisterTemplate(OfferContentsBuilder(layout.name), [layout](engine::GameObject& root) {
          BuildFixedContents<StringOfferContentsView>(root, layout);
        });
        break;
      // Rows without an outfit or string use the bag contents; each such row in the table has at
      // least one bag.
      case Extra::None:
        world.RegisterTemplate(OfferContentsBuilder(layout.name), [layout](engine::GameObject& root) {
          BuildFixedContents<BagOfferContentsView>(root, layout);
        });
        break;
    }
  }
  // The fallback is registered in both sizes. The small one matters most for half rows, where the
  // table has only bag layouts, so an offer with a string and another item ends up here.
  world.RegisterTemplate(OfferContentsBuilder("FallbackBigOfferContents"),
                         [](engine::GameObject& root) { BuildFallbackContents(root, false); });
  world.RegisterTemplate(OfferContentsBuilder("FallbackSmallOfferContents"),
                         [](engine::GameObject& root) { BuildFallbackContents(root, true); });
}

}  // namespace shop
