/*
 * Exercises Deck against a real catalogue loaded from the shared test items file, mostly by
 * comparing object addresses: whether two decks share a slot list, share the items in it or hold
 * copies decides how far a change spreads. The last test covers parsing of an owned item on its
 * own.
 */
#include "gameplay_data/deck.h"

#include <gtest/gtest.h>

#include "gameplay_data/item_test_support.h"

namespace gameplay_data {
namespace {

class DeckTest : public ::testing::Test {
 protected:
  DeckTest() : catalogue_(std::make_shared<ItemConfigCollection>()) { catalogue_->UpdateConfig(testing::ItemsFile()); }

  // Each info is copied into a new shared object, so decks built from equal values never share
  // items by accident.
  Deck DeckOf(std::vector<std::pair<ItemType, PlayerItemInfo>> slots) {
    auto items = std::make_shared<DeckSlots>();
    for (auto& [type, info] : slots) items->Set(type, std::make_shared<PlayerItemInfo>(info));
    return Deck(items, catalogue_);
  }

  std::shared_ptr<ItemConfigCollection> catalogue_;
};

TEST_F(DeckTest, FreshDeckHasEightEmptySlotsInTypeOrder) {
  const Deck deck(catalogue_);
  ASSERT_EQ(deck.Items().size(), 8u);
  EXPECT_EQ(deck.Items().begin()->first, ItemType::Character);
  EXPECT_EQ(deck.ItemIds().size(), 8u);
  const auto equipped = deck.EquippedItemsIds();
  ASSERT_EQ(equipped.size(), 7u);
  for (const auto& id : equipped) EXPECT_FALSE(id.has_value());
  EXPECT_EQ(deck.Skin(), "");
}

TEST_F(DeckTest, CapBelowOneSharesTheSlotObjects) {
  Deck deck = DeckOf({{ItemType::Character, {"char", 1, 2, true, false}}});
  for (int cap : {0, -3}) {
    const Deck capped = deck.Cap(cap);
    EXPECT_FALSE(capped.Capped());
    EXPECT_EQ(capped[ItemType::Character].get(), deck[ItemType::Character].get());
  }
}

// Caps are on the shown scale, levels on the stored one. For "char2" with base 3, level 1 shows as
// 4; capping at 2 gives 2 - 3 = -1, raised to 0. In the last case the stored level is 0 already,
// so nothing is lowered and the flag stays false, although the shown 3 is above the cap.
TEST_F(DeckTest, CapLowersShownLevelsOnCopies) {
  struct Case {
    const char* id;
    int level, cap, expected;
    bool lowered;
  } cases[] = {
      {"char", 2, 4, 2, false},  // shown 3 <= 4
      {"char", 2, 2, 1, true},   // shown 3 -> 2
      {"char2", 1, 2, 0, true},  // base 3 above the cap: stored 0
      {"char2", 0, 2, 0, false},
  };
  for (const Case& c : cases) {
    Deck deck = DeckOf({{ItemType::Character, {c.id, 7, c.level, true, true}}});
    deck.SetSkin("skin");
    const Deck capped = deck.Cap(c.cap);
    const auto& slot = capped[ItemType::Character];
    EXPECT_EQ(slot->Level(), c.expected) << c.id << " " << c.level;
    EXPECT_EQ(capped.Capped(), c.lowered) << c.id << " " << c.level;
    // The capped slot must be another object, or lowering it would lower the inventory's item too.
    EXPECT_NE(slot.get(), deck[ItemType::Character].get());
    EXPECT_EQ(slot->CopiesOwned(), 7);
    EXPECT_TRUE(slot->Equipped());
    EXPECT_TRUE(slot->IsNew());
    EXPECT_EQ(capped.Skin(), "skin");
    EXPECT_EQ(deck[ItemType::Character]->Level(), c.level);
  }
}

// Empty slots have no id to look up, so a positive cap passes without asking the catalogue.
TEST_F(DeckTest, CapCopiesEmptySlotsOfAFreshDeck) {
  const Deck capped = Deck(catalogue_).Cap(3);
  EXPECT_EQ(capped.Items().size(), 8u);
  EXPECT_FALSE(capped.Capped());
}

TEST_F(DeckTest, CapFailsForAnItemTheCatalogueLacks) {
  Deck deck = DeckOf({{ItemType::Coach, {"nope", 0, 0, true, false}}});
  EXPECT_THROW(deck.Cap(2), std::out_of_range);
}

TEST_F(DeckTest, CloneSharesSlotsAndResetsFlags) {
  Deck deck(catalogue_);
  deck.SetLocked(true);
  deck.SetCapped(true);
  deck.SetName("mine");
  const Deck clone = deck.Clone();
  // Compares addresses: both decks must hold the very same slot list, not equal ones.
  EXPECT_EQ(&clone.Items(), &deck.Items());
  EXPECT_FALSE(clone.Locked());
  EXPECT_FALSE(clone.Capped());
  EXPECT_EQ(clone.Name(), "mine");
  EXPECT_EQ(clone.TryGetItemInfo(ItemType::String), deck[ItemType::String]);
  EXPECT_EQ(DeckOf({}).TryGetItemInfo(ItemType::String), nullptr);
  EXPECT_THROW(DeckOf({})[ItemType::String], std::out_of_range);
}

TEST(PlayerItemInfo, ParsesOwnedItemAndRequiresItsMembers) {
  const PlayerItemInfo item(
      core::Json::parse(R"({"id": "a", "quantity": 3, "level": 2, "equipped": true, "new": false})"));
  EXPECT_EQ(item.ItemId(), "a");
  EXPECT_EQ(item.CopiesOwned(), 3);
  EXPECT_EQ(item.Level(), 2);
  EXPECT_TRUE(item.Equipped());
  // The "new" member is missing here, and parsing must fail rather than assume false.
  EXPECT_THROW(PlayerItemInfo(core::Json::parse(R"({"id": "a", "quantity": 3, "level": 2, "equipped": true})")),
               core::JsonError);
}

}  // namespace
}  // namespace gameplay_data
