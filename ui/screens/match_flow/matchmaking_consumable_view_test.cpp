// The two template-only string widgets built by hand on the screen bench: the string card's five states with what
// each shows and reports, its icons waiting on a promise behind the loader, and the suggestion cell's looks, width
// and ids.

#include "ui/screens/match_flow/matchmaking_consumable_view.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "testing/screens/screen_bench.h"
#include "ui/screens/match_flow/consumable_suggestion_view_cell.h"
#include "ui/screens/shared/view_templates.h"

namespace match_flow {
namespace {

using State = MatchmakingConsumableView::CardState;
using assets::SpriteAsset;

// Every part sits at the origin with one common size. The tests find parts by name and read their
// text, sprite or visibility, so their layout does not matter.
ui::Text* Label(engine::GameObject& parent, const char* name) {
  return shared::UiLabel(parent, name, {0.0f, 0.0f}, {200.0f, 50.0f});
}
engine::GameObject* Child(engine::GameObject& parent, const char* name) {
  return shared::UiChild(parent, name, {0.0f, 0.0f}, {200.0f, 50.0f});
}
// The image sits on a child of its own, so it can be looked up and hidden by that child's name.
ui::Image* Picture(engine::GameObject& parent, const char* name) {
  return Child(parent, name)->AddComponent<ui::Image>();
}

// Passed to Instantiate as the card's template, so it has to fill each field the card's code
// reads. The names given here are the keys the tests hand to Shown and TextOf, and a renamed part
// must be renamed there too.
void BuildCard(engine::GameObject& root) {
  shared::UiRect(root, {300.0f, 400.0f});
  auto* card = root.AddComponent<MatchmakingConsumableView>();
  card->_background = root.AddComponent<ui::Image>();
  // Each background sprite has a different name, because Background() tells the states apart by
  // that name.
  card->_backgroundEmpty = engine::Sprite::Named("bg_empty");
  card->_backgroundNormal = engine::Sprite::Named("bg_normal");
  card->_backgroundSelected = engine::Sprite::Named("bg_selected");
  card->_backgroundBuy = engine::Sprite::Named("bg_buy");
  card->_button = shared::AddButton(root);
  card->_panelEmpty = Child(root, "cardEmpty");
  // Name, icon, quantity and the in-use mark hang below the string panel, as the price, gem and
  // confirm parts hang below the buy panel further down. Switching a panel therefore takes its
  // parts along.
  engine::GameObject* strings = Child(root, "cardString");
  card->_panelString = strings;
  card->_txName = Label(*strings, "cardName");
  card->_imgIcon = Picture(*strings, "cardIcon");
  card->_txQuantity = Label(*strings, "cardQuantity");
  card->_txStringUsing = Label(*strings, "cardUsing");
  engine::GameObject* buy = Child(root, "cardBuy");
  card->_panelBuy = buy;
  card->_imgBuyIcon = Picture(*buy, "cardBuyIcon");
  card->_txBuyQuantity = Label(*buy, "cardBuyQuantity");
  card->_txBuyPrice = Label(*buy, "cardBuyPrice");
  card->_imgGem = Child(*buy, "cardGem");
  card->_txConfirm = Label(*buy, "cardConfirm");
  // The loader is a child of the card's root and of neither panel, so it does not depend on which
  // panel is showing.
  card->_loader = Child(root, "cardLoader")->AddComponent<framework::widgets::CircularLoaderView>();
}

class ConsumableWidgetsTest : public ::testing::Test {
 protected:
  ConsumableWidgetsTest() {
    // The card belongs to the bench's world; the fixture keeps a plain pointer, good for as long
    // as that object lives.
    card = bench.World().Instantiate(&BuildCard, "Card")->GetComponent<MatchmakingConsumableView>();
  }
  // Sets up the same string with a pack of 5 copies for 40 gems and lets each test vary the count,
  // the equip flag and the icon. Taps are appended to `taps` with the id and the state the card
  // reported.
  void SetupCard(int32_t quantity, bool equipped, assets::SpritePromisePtr icon = nullptr) {
    // A caller that brings no promise gets one made from a ready sprite, so tests that are not
    // about loading need no frame to pass before they read the icon.
    if (!icon) icon = assets::AssetPromise<SpriteAsset>::From(engine::Sprite::Named("string_gold"));
    card->Setup("string_gold", "Gold", icon, quantity, equipped, 5, 40, [this](const std::string& id, State state) {
      taps.push_back({id, state});
    });
  }
  std::string Background() const { return card->_background.Get()->GetSprite()->name; }
  bool Shown(const char* name) { return bench.IsVisible(name); }

  testing_screens::ScreenBench bench;
  MatchmakingConsumableView* card = nullptr;
  std::vector<std::pair<std::string, State>> taps;
};

TEST_F(ConsumableWidgetsTest, TheCardsStateFollowsCopiesAndEquipAndEachTapReportsIt) {
  struct Case {
    const char* name;
    int32_t quantity;
    bool equipped;
    State state;
    const char* background;
    // The trailing underscore is there because `using` is a keyword.
    bool stringPanel, using_;
  };
  // With copies and no equip the card is Normal, with zero copies it offers the purchase, and with
  // the equip flag it is Selected. The panels follow: 3 copies show the string panel, 0 copies
  // show the buy panel instead.
  const Case cases[] = {
      {"owned", 3, false, State::Normal, "bg_normal", true, false},
      {"none owned", 0, false, State::Buy, "bg_buy", false, false},
      {"equipped", 2, true, State::Selected, "bg_selected", true, true},
  };
  for (const Case& c : cases) {
    // One card serves all the cases, so the earlier taps must go or the exact comparison below
    // would see them as well.
    taps.clear();
    SetupCard(c.quantity, c.equipped);
    EXPECT_EQ(card->State(), c.state) << c.name;
    EXPECT_EQ(Background(), c.background) << c.name;
    EXPECT_EQ(Shown("cardString"), c.stringPanel) << c.name;
    EXPECT_EQ(Shown("cardBuy"), !c.stringPanel) << c.name;
    EXPECT_EQ(Shown("cardUsing"), c.using_) << c.name;
    EXPECT_FALSE(Shown("cardEmpty")) << c.name;
    // The count is expected in the none-owned case too: the text reads "x0" although its panel is
    // hidden then.
    EXPECT_EQ(bench.TextOf("cardQuantity"), "x" + std::to_string(c.quantity)) << c.name;
    card->OnClick();
    EXPECT_EQ(taps, (std::vector<std::pair<std::string, State>>{{"string_gold", c.state}})) << c.name;
  }
  // The last case was the equipped card, whose buy panel is hidden. The pack size, price and icon
  // are still expected to be in place there.
  EXPECT_EQ(bench.TextOf("cardBuyQuantity"), "x5");
  EXPECT_EQ(bench.TextOf("cardBuyPrice"), "40");
  EXPECT_EQ(card->_imgBuyIcon.Get()->GetSprite()->name, "string_gold");

  // This starts from the equipped card, so SetupEmpty has to take down the string panel as well as
  // bring up the empty one.
  card->SetupEmpty();
  EXPECT_EQ(card->State(), State::Empty);
  EXPECT_EQ(Background(), "bg_empty");
  EXPECT_TRUE(Shown("cardEmpty"));
  EXPECT_FALSE(Shown("cardString"));
}

// Walks one card through its updates after a single SetupCard, so each step depends on the state
// the step before left: Buy, BuyConfirm, Buy, Normal, Selected and back to Normal.
TEST_F(ConsumableWidgetsTest, ConfirmSwapsTheBuyTextsAndUpdatesRewriteCountAndEquip) {
  SetupCard(0, false);
  card->BuyConfirm(true);
  EXPECT_EQ(card->State(), State::BuyConfirm);
  EXPECT_TRUE(Shown("cardConfirm"));
  EXPECT_FALSE(Shown("cardBuyPrice"));
  EXPECT_FALSE(Shown("cardGem"));
  card->BuyConfirm(false);
  EXPECT_EQ(card->State(), State::Buy);
  EXPECT_FALSE(Shown("cardConfirm"));
  EXPECT_TRUE(Shown("cardBuyQuantity"));

  // Five copies arrive while the card is in Buy, so the update has to change state and panel as
  // well as the number.
  card->QuantityUpdate(5);
  EXPECT_EQ(card->State(), State::Normal);
  EXPECT_EQ(bench.TextOf("cardQuantity"), "x5");
  EXPECT_TRUE(Shown("cardString"));
  EXPECT_FALSE(Shown("cardBuy"));
  card->EquipUpdate(true);
  EXPECT_EQ(card->State(), State::Selected);
  EXPECT_EQ(Background(), "bg_selected");
  EXPECT_TRUE(Shown("cardUsing"));
  card->EquipUpdate(false);
  EXPECT_EQ(Background(), "bg_normal");
  EXPECT_FALSE(Shown("cardUsing"));
}

TEST_F(ConsumableWidgetsTest, AWaitingIconShowsTheLoaderUntilItsPromiseCompletes) {
  // Made without a sprite, this promise stays open until Complete is called, which gives the test
  // a moment in which the icon is still missing.
  auto icon = std::make_shared<assets::AssetPromise<SpriteAsset>>();
  SetupCard(1, false, icon);
  // Reads the loader object's own active flag.
  EXPECT_TRUE(card->_loader.Get()->GetGameObject().ActiveSelf());
  icon->Complete(engine::Sprite::Named("late_icon"));
  // A frame runs before the checks, so the card is not required to react inside the Complete call
  // itself.
  bench.RunFrames(1);
  EXPECT_EQ(card->_imgIcon.Get()->GetSprite()->name, "late_icon");
  EXPECT_FALSE(card->_loader.Get()->GetGameObject().ActiveSelf());
}

void BuildCell(engine::GameObject& root) {
  auto* cell = root.AddComponent<ConsumableSuggestionViewCell>();
  cell->_rect = shared::UiRect(root, {300.0f, 200.0f});
  cell->_button = shared::AddButton(root);
  // The index in the name is the slot, so "cellAttribute2" is the third icon.
  for (size_t i = 0; i < ConsumableSuggestionViewCell::kAttributeIcons; ++i) {
    cell->_attributeIcons[i] = Picture(root, ("cellAttribute" + std::to_string(i)).c_str());
  }
  cell->_equippedButton = Child(root, "cellEquipped");
  cell->_equipButton = Child(root, "cellEquip");
  cell->_buyButton = Child(root, "cellBuy");
  cell->_notEnoughGemsButton = Child(root, "cellNoGems");
  cell->_txAmount = Label(root, "cellAmount");
  engine::GameObject* amount = Child(root, "cellAmountBackground");
  // Starts hidden, so that the later check proves the equipped setup switched it on.
  amount->SetActive(false);
  cell->_amountBackground = amount;
  cell->_txName = Label(root, "cellName");
  cell->_txBuy = Label(root, "cellBuyText");
  cell->_favorite = Child(root, "cellFavorite");
}

// One cell goes through all its setups in turn, so each step also checks that the button of the
// step before was switched off.
TEST_F(ConsumableWidgetsTest, TheSuggestionCellShowsOneActionItsCountAndReportsBothIds) {
  auto* cell = bench.World().Instantiate(&BuildCell, "Cell")->GetComponent<ConsumableSuggestionViewCell>();
  std::vector<std::string> reported;
  cell->SetupCallback(
      [&](const std::string& id, const std::string& suggested) {
        reported = {id, suggested};
      },
      "cell7", "string_gold");
  cell->OnClick();
  EXPECT_EQ(reported, (std::vector<std::string>{"cell7", "string_gold"}));

  cell->SetupCellEquipped(1234, "Gold");
  // The count is written with thousands separators: 1234 becomes "x1,234".
  EXPECT_EQ(bench.TextOf("cellAmount"), "x1,234");
  EXPECT_EQ(engine::Color32::From(cell->_txAmount.Get()->Color()), ConsumableSuggestionViewCell::kOwnedCountColor);
  EXPECT_TRUE(Shown("cellEquipped"));
  EXPECT_FALSE(Shown("cellEquip"));
  EXPECT_TRUE(Shown("cellAmountBackground"));
  EXPECT_EQ(bench.TextOf("cellName"), "Gold");
  cell->SetupCellToEquip(3, "Gold");
  EXPECT_TRUE(Shown("cellEquip"));
  EXPECT_FALSE(Shown("cellEquipped"));
  // A pack of 10 for 1500 gems reads "+10 for 1,500", while the owned count falls to "x0" and
  // changes to the missing colour.
  cell->SetupCellToBuyWithoutGems(10, 1500);
  EXPECT_TRUE(Shown("cellNoGems"));
  EXPECT_FALSE(Shown("cellBuy"));
  EXPECT_EQ(bench.TextOf("cellAmount"), "x0");
  EXPECT_EQ(engine::Color32::From(cell->_txAmount.Get()->Color()), ConsumableSuggestionViewCell::kMissingCountColor);
  EXPECT_EQ(bench.TextOf("cellBuyText"), "+10 for 1,500");
  cell->SetupCellToBuyHasGems(10, 20);
  EXPECT_TRUE(Shown("cellBuy"));
  EXPECT_FALSE(Shown("cellNoGems"));

  // No attributes narrows the cell and hides the icons; the two passed next widen it again and
  // fill slots 0 and 1, leaving slot 2 hidden.
  cell->SetAttributes({});
  EXPECT_FLOAT_EQ(cell->_rect.Get()->Size().x, ConsumableSuggestionViewCell::kWidthWithoutAttributes);
  EXPECT_FALSE(Shown("cellAttribute0"));
  std::vector<engine::Sprite> icons;
  for (const char* name : {"a", "b", "c", "d", "e"}) icons.push_back(engine::Sprite::Named(name));
  cell->SetAttributes({icons[0], icons[1]});
  EXPECT_FLOAT_EQ(cell->_rect.Get()->Size().x, ConsumableSuggestionViewCell::kWidthWithAttributes);
  EXPECT_TRUE(Shown("cellAttribute1"));
  EXPECT_FALSE(Shown("cellAttribute2"));
  // Five sprites go in. Slot 3 must hold "d", the fourth, and "e" finds no slot.
  cell->SetAttributes(icons);
  EXPECT_EQ(cell->_attributeIcons[3].Get()->GetSprite()->name, "d") << "four icons at most";

  cell->SetNotFavorite();
  EXPECT_FALSE(Shown("cellFavorite"));
  cell->SetFavorite();
  EXPECT_TRUE(Shown("cellFavorite"));
}

}  // namespace
}  // namespace match_flow
