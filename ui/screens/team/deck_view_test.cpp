// The deck views on the screen bench: a deck laid out in the deck order
// whatever the template's order, taps reported by slot, hidden cards, the
// numbered tabs of which only an unselected one answers, and the tinted
// stats panel.

#include "ui/screens/team/deck_view.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "metagame/models/metagame_utils.h"
#include "ui/screens/economy/popup_test_support.h"
#include "ui/screens/economy/view_templates.h"
#include "ui/screens/shared/view_templates.h"
#include "ui/screens/team/view_templates.h"

namespace team {
namespace {

using gameplay_data::ItemType;
using ::testing::ElementsAre;

// Fixture with a deck root made by hand, so only the cards come from templates and the deck's own
// template isn't needed. The string card is the first child here, which means a test of the order
// can pass only if SetDeckOrder really moves it.
class DeckViewTest : public ::testing::Test {
 protected:
  DeckViewTest() {
    engine::World& world = rig.bench.World();
    engine::GameObject& parent = host->View()->GetGameObject();
    engine::GameObject* root = shared::UiChild(parent, "Deck", {0.0f, 0.0f}, {1125.0f, 2000.0f});
    // The enter effect and the pop-up animation stay unset in this fixture; the builder test below
    // covers PlayPopUpAnimation on the real template.
    deck = root->AddComponent<DeckView>();
    // The string card first, the item cards after it in slot order.
    deck->_stringCard = world.Instantiate<economy::ConsumableCardView>(economy::kConsumableCardViewBuilder, root);
    // Index 7 is the grid place after the seven item cards, although this card is created before
    // them.
    Place(deck->_stringCard->GetGameObject(), "StringCard", 7);
    for (size_t slot = 0; slot < DeckView::kItemSlots; ++slot) {
      deck->_itemCards[slot] = world.Instantiate<economy::ItemCardView>(economy::kItemCardViewBuilder, root);
      Place(deck->_itemCards[slot]->GetGameObject(), "Card" + std::to_string(slot), static_cast<int>(slot));
    }
  }
  // Cards in a 3-column grid, named so a test can tap them.
  static void Place(engine::GameObject& card, const std::string& name, int index) {
    // Tap and IsVisible find a card by this name, so each card needs its own.
    card.SetName(name);
    // Gives each card its own spot so that a tap on one doesn't land on another. Index 1 is column
    // 1, row 0, at (0, 700); index 7 is column 1, row 2, at (0, -300).
    ui::RectTransform::Of(card)->SetAnchoredPosition(
        {-350.0f + 350.0f * static_cast<float>(index % 3), 700.0f - 500.0f * static_cast<float>(index / 3)});
  }
  // Reads the sibling order straight from the transform, first child first. The deck root has no
  // children but the cards, so the names are exactly the deck order.
  std::vector<std::string> Order() const {
    std::vector<std::string> names;
    const engine::Transform& parent = deck->GetGameObject().GetTransform();
    for (int i = 0; i < parent.ChildCount(); ++i) names.push_back(parent.GetChild(i).GetGameObject().Name());
    return names;
  }
  // The returned action writes into this fixture's list, and several cards can share the list, so
  // a test sees the taps in the order they happened.
  DeckView::TapAction Record() {
    return [this](ItemType type) { taps.push_back(type); };
  }

  // Declared before the host, which is created from it: members are built in this order and
  // destroyed in reverse, so the host handle goes before the rig.
  economy::testing::PopupRig rig;
  std::shared_ptr<economy::testing::PopupRig::Host> host = rig.NewHost();
  DeckView* deck = nullptr;
  std::vector<ItemType> taps;
};

TEST_F(DeckViewTest, TheDeckOrderPutsTheStringCardLast) {
  // The children start as StringCard, Card0 to Card6. Moving each listed card to the end in turn
  // leaves them in list order.
  deck->SetDeckOrder(metagame::MetagameUtils::DeckOrder);
  // Character, Coach, KneePad, Sunglasses, Wristband, Diet, Workout, String.
  EXPECT_THAT(Order(), ElementsAre("Card0", "Card1", "Card3", "Card2", "Card4", "Card5", "Card6", "StringCard"));
  // String has a slot value but no item card, while GetCardTransform does answer for it. A value
  // outside the enum must give null too, not an index past the array.
  EXPECT_EQ(deck->GetItemCardByType(ItemType::String), nullptr);
  EXPECT_EQ(deck->GetItemCardByType(static_cast<ItemType>(42)), nullptr);
  EXPECT_EQ(deck->GetCardTransform(ItemType::String), &deck->_stringCard->GetGameObject().GetTransform());
  EXPECT_EQ(deck->GetCardHighLightImage(ItemType::Coach), deck->_itemCards[1]->CardHighlight());
}

TEST_F(DeckViewTest, TapsNameTheSlotAndADisabledCardIsHidden) {
  // Null art and empty attributes are enough here, as only the tap and its slot are checked.
  deck->SetupDeckHomeCard(true, ItemType::Coach, nullptr, std::nullopt, gameplay_data::ItemRarity::RARE, 3, 4, 10,
                          false, "Coach", Record());
  deck->SetupConsumableDeckHomeCard(true, "Rookie", 12, true, nullptr, nullptr, Record());
  rig.bench.RunFrames(1);
  rig.bench.Tap("Card1");
  rig.bench.Tap("StringCard");
  EXPECT_THAT(taps, ElementsAre(ItemType::Coach, ItemType::String));

  // The same string card was set up enabled above, so this shows that a later setup with enabled
  // false hides a card already on screen, through the profile layout as well.
  deck->SetupConsumableProfileCard(false, "Rookie", 12, true, nullptr, nullptr, Record());
  EXPECT_FALSE(rig.bench.IsVisible("StringCard"));
  deck->SetupProfileCard(false, ItemType::Workout, nullptr, std::nullopt, gameplay_data::ItemRarity::EPIC, 2, true,
                         Record());
  EXPECT_FALSE(rig.bench.IsVisible("Card6"));
}

TEST(DeckTabItemTest, ShowsItsNumberAndOnlyAnUnselectedTabAnswers) {
  economy::testing::PopupRig rig;
  auto host = rig.NewHost();
  engine::GameObject& parent = host->View()->GetGameObject();
  engine::GameObject* root = shared::UiChild(parent, "Tab", {0.0f, 0.0f}, {200.0f, 200.0f});
  // The tab stays inactive while its fields are filled in, so that it wakes with its parts in
  // place.
  root->SetActive(false);
  auto* tab = root->AddComponent<DeckTabItem>();
  tab->_selectedContainer = shared::UiChild(*root, "Selected", {0.0f, 0.0f}, {200.0f, 200.0f});
  tab->_selectedIndexLabel = shared::UiLabel(*tab->_selectedContainer, "SelectedIndex", {0.0f, 0.0f}, {100.0f, 60.0f});
  tab->_unselectedContainer = shared::UiChild(*root, "Unselected", {0.0f, 0.0f}, {200.0f, 200.0f});
  tab->_unselectedButton =
      shared::UiButton(*tab->_unselectedContainer, "UnselectedButton", {0.0f, 0.0f}, {200.0f, 200.0f});
  tab->_unselectedIndexLabel =
      shared::UiLabel(*tab->_unselectedContainer, "UnselectedIndex", {0.0f, 0.0f}, {100.0f, 60.0f});
  root->SetActive(true);
  std::vector<int32_t> clicks;
  // Index 2 is shown as "3" on both labels, but the click must report the index itself, 2.
  tab->Setup(2, [&](int32_t index) { clicks.push_back(index); });
  EXPECT_EQ(rig.bench.TextOf("SelectedIndex"), "3");
  EXPECT_EQ(rig.bench.TextOf("UnselectedIndex"), "3");
  tab->SetSelected(true);
  // The tap goes to the tab's place under the same name in both states, so the selection alone
  // decides whether it is answered.
  rig.bench.Tap("Tab");
  EXPECT_TRUE(clicks.empty());
  tab->SetSelected(false);
  rig.bench.Tap("Tab");
  EXPECT_THAT(clicks, ElementsAre(2));
}

TEST(DeckStatsViewTest, EachBackgroundTakesItsColour) {
  engine::World world;
  engine::GameObject* root = world.CreateGameObject("Stats");
  auto* stats = root->AddComponent<DeckStatsView>();
  stats->_topLeftBackground = world.CreateGameObject("TopLeft", root)->AddComponent<ui::Image>();
  stats->_topBackground = world.CreateGameObject("Top", root)->AddComponent<ui::Image>();
  stats->_mainBackground = world.CreateGameObject("Main", root)->AddComponent<ui::Image>();
  // Three different colours, so that two backgrounds swapped by mistake would fail the checks.
  const engine::Color main{0.1f, 0.2f, 0.3f, 1.0f}, dark{0.0f, 0.1f, 0.1f, 1.0f}, light{0.9f, 0.8f, 0.7f, 1.0f};
  stats->SetColors(main, dark, light);
  EXPECT_EQ(stats->_topLeftBackground->Color(), light);
  EXPECT_EQ(stats->_topBackground->Color(), dark);
  EXPECT_EQ(stats->_mainBackground->Color(), main);
}

TEST(DeckViewBuilders, WireEveryPartOfTheDeckTheTabAndTheStats) {
  economy::testing::PopupRig rig;
  // Instantiate below looks the builders up in this world, so they have to be registered first.
  RegisterViewBuilders(rig.bench.World());
  auto host = rig.NewHost();
  engine::World& world = rig.bench.World();
  engine::GameObject& parent = host->View()->GetGameObject();

  auto* deck = world.Instantiate<DeckView>(kDeckViewBuilder, &parent);
  // ASSERT stops the test here with the slot number, before the setup calls below would use a card
  // the template left out.
  for (size_t slot = 0; slot < DeckView::kItemSlots; ++slot) ASSERT_NE(deck->_itemCards[slot].Get(), nullptr) << slot;
  ASSERT_NE(deck->_stringCard.Get(), nullptr);
  std::vector<ItemType> taps;
  const auto record = [&](ItemType type) { taps.push_back(type); };
  deck->SetupDeckHomeCard(true, ItemType::Coach, nullptr, std::nullopt, gameplay_data::ItemRarity::RARE, 3, 4, 10,
                          false, "Coach", record);
  deck->SetupConsumableDeckHomeCard(true, "Rookie", 12, true, nullptr, nullptr, record);
  deck->PlayPopUpAnimation(0.0);
  // Lets the pop-up finish, with 0.05 s to spare, before the cards are tapped.
  rig.bench.RunSeconds(shared::kPopupEnterSeconds + 0.05f);
  rig.bench.Tap("DeckCard1");
  rig.bench.Tap("DeckStringCard");
  EXPECT_THAT(taps, ElementsAre(ItemType::Coach, ItemType::String));

  auto* tab = world.Instantiate<DeckTabItem>(kDeckTabItemBuilder, &parent);
  std::vector<int32_t> clicks;
  // The first tab: index 0 is shown as "1" and reported as 0.
  tab->Setup(0, [&](int32_t index) { clicks.push_back(index); });
  tab->SetSelected(false);
  EXPECT_EQ(rig.bench.TextOf("DeckTabUnselectedIndex"), "1");
  rig.bench.Tap("DeckTabButton");
  EXPECT_THAT(clicks, ElementsAre(0));
  tab->SetSelected(true);
  EXPECT_TRUE(rig.bench.IsVisible("DeckTabSelectedIndex"));

  auto* stats = world.Instantiate<DeckStatsView>(kDeckStatsViewBuilder, &parent);
  const engine::Color main{0.1f, 0.2f, 0.3f, 1.0f}, dark{0.0f, 0.1f, 0.1f, 1.0f}, light{0.9f, 0.8f, 0.7f, 1.0f};
  stats->SetColors(main, dark, light);
  EXPECT_EQ(stats->_topLeftBackground->Color(), light);
  EXPECT_EQ(stats->_mainBackground->Color(), main);
}

}  // namespace
}  // namespace team
