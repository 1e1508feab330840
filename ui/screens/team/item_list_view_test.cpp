// The item grid's cell and list: the maximum level's text and full bar, the
// buttons wired only for an equipped item in a deck, the locked cell, and
// the list's count and cells from its provider.

#include "ui/screens/team/item_list_view.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/world.h"
#include "ui/screens/economy/card_parts.h"

namespace team {
namespace {

using gameplay_data::ItemType;
using ::testing::ElementsAre;

// Logs each call as text in the order it arrives, so a test can tell card clicks from info
// requests and spot extra ones. The item type and cell are not recorded.
class RecordingObserver final : public IItemViewCellObserver {
 public:
  std::vector<std::string> calls;
  void ItemClicked(const std::string& itemId, ItemType, ItemViewCell&) override { calls.push_back("item " + itemId); }
  void InfoClicked(const std::string& itemId, ItemType) override { calls.push_back("info " + itemId); }
};

class ItemViewCellTest : public ::testing::Test {
 protected:
  // Assigns the parts that the tests read or press and leaves the other template fields empty, so
  // the setup calls also run with parts missing.
  ItemViewCellTest() {
    engine::GameObject* root = world.CreateGameObject("Cell");
    cell = root->AddComponent<ItemViewCell>();
    cell->_quantityText = Part(*root, "Quantity")->AddComponent<ui::Text>();
    cell->_levelText = Part(*root, "Level")->AddComponent<ui::Text>();
    cell->_progressImage = Part(*root, "Progress")->AddComponent<ui::Image>();
    cell->_lockedPanel = Part(*root, "Locked");
    cell->_panelInfoUnlocked = Part(*root, "Info");
    cell->_equippedMark = Part(*root, "Equipped");
    cell->_newMark = Part(*root, "New");
    cell->_unlocksAtText = Part(*root, "UnlocksAt")->AddComponent<ui::Text>();
    cell->_cardButton = Part(*root, "CardButton")->AddComponent<ui::Button>();
    cell->_infoButton = Part(*root, "InfoButton")->AddComponent<ui::Button>();
    cell->_upgradeButton = Part(*root, "UpgradeButton")->AddComponent<ui::Button>();
    cell->SetObserver(&observer);
  }
  engine::GameObject* Part(engine::GameObject& root, const std::string& name) {
    return world.CreateGameObject(name, &root);
  }
  // Fixes the id, level and type so that each test varies only the copies and the flags that
  // choose the wiring and marks.
  void Unlocked(int32_t owned, int32_t needed, bool equipped, bool inDeck, bool isNew = false) {
    cell->SetupUnlocked("racket", "Racket", engine::Sprite::Named("racket"), 3, {1, 1, 1, 1}, owned, needed, equipped,
                        ItemType::Coach, inDeck, isNew);
  }
  // The order card, info, upgrade is the order expected in the recorded calls. No test unfolds the
  // cell first, so this checks the wiring alone.
  void PressAll() {
    cell->_cardButton->Press();
    cell->_infoButton->Press();
    cell->_upgradeButton->Press();
  }

  engine::World world;
  ItemViewCell* cell = nullptr;
  RecordingObserver observer;
};

TEST_F(ItemViewCellTest, CopiesTowardTheNextLevelOrTheMaximum) {
  Unlocked(4, 10, false, false);
  EXPECT_EQ(cell->_quantityText->GetText(), "4/10");
  EXPECT_FLOAT_EQ(cell->_progressImage->FillAmount(), 0.4f);
  // 14 / 10 is 1.4, which the cell caps at a full bar.
  Unlocked(14, 10, false, false);
  EXPECT_FLOAT_EQ(cell->_progressImage->FillAmount(), 1.0f);
  // A need of 0 means the maximum level: the text replaces the count, and the 25 owned copies
  // never reach a division.
  Unlocked(25, 0, false, false);
  EXPECT_EQ(cell->_quantityText->GetText(), ItemViewCell::kMaxLevelText);
  EXPECT_FLOAT_EQ(cell->_progressImage->FillAmount(), 1.0f);
  EXPECT_FALSE(cell->IsExpanded());
}

TEST_F(ItemViewCellTest, OnlyAnEquippedItemInADeckWiresItsThreeButtons) {
  struct Case {
    bool equipped, inDeck;
    std::vector<std::string> calls;
  };
  // The upgrade press reports through InfoClicked, hence the second info entry in the first case.
  // In the other two cases only the card is wired, and it asks for info.
  for (const Case& c : {Case{true, true, {"item racket", "info racket", "info racket"}},
                        Case{true, false, {"info racket"}}, Case{false, true, {"info racket"}}}) {
    // One observer and one cell serve all cases. The first case wires three buttons, so listeners
    // left over from it would show up as extra calls in the second.
    observer.calls.clear();
    Unlocked(4, 10, c.equipped, c.inDeck);
    PressAll();
    EXPECT_EQ(observer.calls, c.calls) << c.equipped << c.inDeck;
  }
  // The equipped mark: outside a deck and not new.
  Unlocked(4, 10, true, false);
  EXPECT_TRUE(cell->_equippedMark->ActiveSelf());
  // The same flags as above plus new: the new mark takes the place of the equipped one.
  Unlocked(4, 10, true, false, true);
  EXPECT_FALSE(cell->_equippedMark->ActiveSelf());
  EXPECT_TRUE(cell->_newMark->ActiveSelf());
}

TEST_F(ItemViewCellTest, ALockedCellShowsItsTourAndAnswersNothing) {
  // Starts from the state with all three buttons wired, so the silence at the end proves that
  // locking removed the listeners.
  Unlocked(4, 10, true, true);
  cell->SetupInventoryLocked("racket", ItemType::Coach, 5, engine::Sprite::Named("shadow"));
  EXPECT_TRUE(cell->_lockedPanel->ActiveSelf());
  EXPECT_FALSE(cell->_panelInfoUnlocked->ActiveSelf());
  EXPECT_FALSE(cell->_progressImage->GetGameObject().ActiveSelf());
  // Compared with the same lookup instead of a literal, so the check does not depend on the
  // wording of the translation.
  EXPECT_EQ(cell->_unlocksAtText->GetText(), economy::Localized(world, "card_unlocks_at", 5));
  PressAll();
  EXPECT_TRUE(observer.calls.empty());
}

TEST(ItemListViewTest, CountsOwnedOfAllAndAsksTheProviderForCells) {
  engine::World world;
  engine::GameObject* root = world.CreateGameObject("List");
  // Kept inactive while the fields are filled: Awake runs on activation and needs the grid in
  // place to become its delegate.
  root->SetActive(false);
  auto* list = root->AddComponent<ItemListView>();
  list->_quantityText = world.CreateGameObject("Quantity", root)->AddComponent<ui::Text>();
  engine::GameObject* gridObject = world.CreateGameObject("Grid", root);
  gridObject->AddComponent<ui::RectTransform>();
  auto* grid = gridObject->AddComponent<framework::widgets::CollectionView>();
  list->_collectionView = grid;
  root->SetActive(true);
  EXPECT_EQ(grid->Delegate(), list);
  std::vector<int32_t> asked;
  list->Setup("Coach", 3, 12, [&](framework::widgets::CollectionView&, framework::widgets::Index index) {
    // Packs row and column into one number, so index {1, 2} is recorded as 12. That it equals the
    // item count is a coincidence.
    asked.push_back(index.Row * 10 + index.Column);
    return nullptr;
  });
  // Setup reloads the grid, which may already have asked for cells; clearing leaves only the
  // direct request below.
  asked.clear();
  EXPECT_EQ(list->_quantityText->GetText(), "3/12");
  EXPECT_EQ(list->GetNumberOfItems(*grid), 12);
  EXPECT_EQ(list->CellForItemAtIndex(*grid, {1, 2}), nullptr);
  EXPECT_THAT(asked, ElementsAre(12));
  EXPECT_EQ(list->GetCellViewSize(*grid, 0), ItemListView::kCellSize);
}

}  // namespace
}  // namespace team
