// Bag prize records over the player-state fixture: what a prize reports of
// the cache, when it is new, and the order a bag's cards come out in.

#include "ui/screens/economy/bag_data.h"

#include <gtest/gtest.h>

#include "assets/items/item_attribute_test_support.h"
#include "platform/engine/world.h"
#include "testing/fixtures/fixture_login.h"
#include "testing/screens/fake_item_assets_factory.h"
#include "ui/screens/shared/ui_extensions.h"

namespace economy {
namespace {

using gameplay_data::ItemConfigCollection;

// Everything a record is built from sits in this fixture. CreatePrizeData writes to the player's
// state, so a test that asks for the same id twice may get two different answers.
class BagPrizeRecordTest : public ::testing::Test {
 protected:
  // The body runs after all members are built, so attributes_ receives the items config before
  // LoadAll is called.
  BagPrizeRecordTest() { login_.LoadAll(); }

  const gameplay_data::IItemConfigCollection& Catalogue() { return *login_.Configs().ItemsConfig(); }
  metagame::InventoryCache& Inventory() { return *login_.Caches().InventoryCache; }
  // With the default updatedCache, QuantityOwned is the whole cached count. Pass true only where
  // the test treats the quantity as already credited.
  std::optional<BagItemPrizeData> Prize(const std::string& id, int32_t quantity = 1, bool updatedCache = false) {
    return BagItemPrizeData::CreatePrizeData(id, quantity, login_.LifetimeEvents(), Catalogue(), Inventory(), art_,
                                             attributes_, updatedCache);
  }
  BagItemPrizeData Make(const std::string& id) {
    std::optional<BagItemPrizeData> prize = Prize(id);
    EXPECT_TRUE(prize) << id;
    return *prize;
  }

  assets::testing::LogCapture log_;
  testing_support::FixtureLogin login_;
  engine::World world_;
  testing_screens::FakeItemAssetsFactory art_{world_};
  assets::testing::FakeLocalization texts_;
  assets::testing::FakeAttributesConfig attributes_config_;
  // Built from login_, attributes_config_ and texts_, so it must stay declared after them: members
  // are built in declaration order.
  assets::ItemAttributeFactory attributes_{*login_.Configs().ItemsConfig(), attributes_config_, nullptr, texts_};
};

TEST(BagDataTest, EachConstructorFillsTheThreeFields) {
  const metagame::MatchBag bag(2, "gold_bag", "tour1");
  // Each row is a BagData and the look, economy type and rerolls expected of it. Three arguments
  // keep look and economy type apart, a single name or a match bag fills both, and a missing
  // reroll count means 0.
  const std::vector<std::tuple<BagData, std::string, std::optional<std::string>, int32_t>> cases = {
      {BagData("look", std::nullopt, 3), "look", std::nullopt, 3},
      {BagData("silver", 2), "silver", "silver", 2},
      {BagData("free"), "free", "free", 0},
      {BagData(bag, 1), "gold_bag", "gold_bag", 1},
  };
  for (const auto& [data, asset, metagame, rerolls] : cases) {
    EXPECT_EQ(data.AssetBagType(), asset);
    EXPECT_EQ(data.MetagameBagType(), metagame);
    EXPECT_EQ(data.MaxNumberOfRerolls(), rerolls);
  }
}

TEST_F(BagPrizeRecordTest, ACardReportsItsLevelsAndTheCopiesOwnedBeforeThePrize) {
  // coach_1: 5 copies at level 0 of one step needing 2; coach_2: at its last level.
  const BagItemPrizeData credited = *Prize("coach_1", 2, true);
  // The cache holds 5 copies and the prize of 2 is already among them, so 5 - 2 = 3 were owned
  // before. With updatedCache false, the next line gets all 5.
  EXPECT_EQ(credited.QuantityOwned(), 3);
  EXPECT_EQ(Prize("coach_1", 2, false)->QuantityOwned(), 5);
  EXPECT_EQ(credited.ItemID(), "coach_1");
  EXPECT_EQ(credited.Name(), "name_coach_1");
  EXPECT_EQ(credited.Quantity(), 2);
  // The stored level 0 is reported as 1, so levels on a prize count from one.
  EXPECT_EQ(credited.Level(), 1);
  EXPECT_EQ(credited.QuantityNextLevel(), 2);
  EXPECT_FALSE(credited.IsMaxLevel());
  EXPECT_EQ(credited.PrizeType(), PrizeTypeEnum::Card);
  EXPECT_EQ(credited.ColorRarity(), shared::UIExtensions::GetUIBorderColor(gameplay_data::ItemRarity::COMMON));
  ASSERT_TRUE(credited.Sprite());
  EXPECT_EQ(credited.Sprite()->AssetOrDefault(), engine::Sprite::Named("coach_1_card"));
  EXPECT_EQ(credited.CardBackground(), nullptr);

  const BagItemPrizeData maxed = *Prize("coach_2");
  EXPECT_TRUE(maxed.IsMaxLevel());
  EXPECT_EQ(maxed.QuantityNextLevel(), -1);
  EXPECT_EQ(maxed.Level(), 2);
  EXPECT_EQ(maxed.Rarity(), gameplay_data::ItemRarity::RARE);
}

TEST_F(BagPrizeRecordTest, ACardIsNewOnlyTheFirstTime) {
  // char_b is flagged new in the inventory; band is not owned (a fresh record, always new).
  for (const char* id : {"char_b", "band"}) {
    SCOPED_TRACE(id);
    // Order matters in these three lines: the first call finds the event unseen, reports the card
    // as new and marks the event, and that mark alone makes the last call answer false.
    EXPECT_TRUE(Prize(id)->IsNewCard());
    EXPECT_TRUE(login_.LifetimeEvents().HasSeen(std::string("new_") + id));
    EXPECT_FALSE(Prize(id)->IsNewCard()) << "its event is seen now";
  }
  EXPECT_TRUE(Inventory().GetPlayerItemInfo("char_b")->IsNew()) << "the card's own flag is the card screen's";
  EXPECT_FALSE(Prize("coach_1")->IsNewCard());
  // Marking the event for an old record would use up the one time the card may be shown as new.
  EXPECT_FALSE(login_.LifetimeEvents().HasSeen("new_coach_1")) << "only a new record marks its event";
}

TEST_F(BagPrizeRecordTest, AStringIsMarkedSeenAtOnceAndNeverNew) {
  // Flagged by hand, so that the cleared flag below can only come from building the prize.
  Inventory().GetPlayerItemInfo("string_silver")->SetIsNew(true);
  const BagItemPrizeData string = *Prize("string_silver", 3, true);
  EXPECT_FALSE(Inventory().GetPlayerItemInfo("string_silver")->IsNew());
  EXPECT_FALSE(string.IsNewCard());
  EXPECT_EQ(string.PrizeType(), PrizeTypeEnum::String);
  EXPECT_EQ(string.QuantityOwned(), 3);
  EXPECT_EQ(string.RelevantAttributes().size(), 6u) << "its rows against the active deck";
  EXPECT_TRUE(string.IsAnimatedString());
  // The rookie string is still a string; IsAnimatedString excludes it by its id.
  EXPECT_TRUE(Prize(ItemConfigCollection::ROOKIE_STRING_ID)->IsRookieString());
  EXPECT_FALSE(Prize(ItemConfigCollection::ROOKIE_STRING_ID)->IsAnimatedString());
}

TEST_F(BagPrizeRecordTest, CardsComeOutOldByRarityThenOldCharactersNewCardsNewCharactersAndStrings) {
  // Puts coach_2 among the new cards. Unflagged, it would be an old card and come out before
  // char_a.
  Inventory().GetPlayerItemInfo("coach_2")->SetIsNew(true);
  // Given in a shuffled order; the two common cards that no key separates keep theirs.
  std::vector<BagItemPrizeData> prizes = {Make("string_gold"),   Make("char_b"), Make("coach_2"), Make("glasses"),
                                          Make("string_silver"), Make("char_a"), Make("coach_1")};
  SortPrizes(prizes);
  std::vector<std::string> order;
  for (const BagItemPrizeData& prize : prizes) order.push_back(prize.ItemID());
  // glasses and coach_1 tie and keep their given order. string_gold was given before string_silver
  // but comes out after it, so a key separates the strings too.
  EXPECT_EQ(order, (std::vector<std::string>{"glasses", "coach_1", "char_a", "coach_2", "char_b", "string_silver",
                                             "string_gold"}));
  // Both directions are checked because sorting needs a consistent comparison: equal prizes give 0
  // either way, and unequal ones change sign when swapped.
  EXPECT_EQ(prizes[0].CompareTo(prizes[1]), 0) << "equal both ways";
  EXPECT_EQ(prizes[1].CompareTo(prizes[0]), 0);
  EXPECT_LT(prizes[0].CompareTo(prizes[3]), 0);
  EXPECT_GT(prizes[3].CompareTo(prizes[0]), 0);
}

TEST_F(BagPrizeRecordTest, APrizeOutsideTheCatalogueOrItsTypesIsLeftOutWithOneError) {
  // Drops whatever was logged during set-up, so the count below covers this one call.
  log_.Clear();
  EXPECT_FALSE(Prize("no_such_item"));
  // An ASSERT, because the next line reads the first event and must not run on an empty list.
  ASSERT_EQ(log_.Events().size(), 1u);
  EXPECT_EQ(log_.Events()[0].level, core::LogEventLevel::Error);

  ItemConfigCollection odd;
  // Type 9 lies outside 0-7, while the item itself is in the catalogue, so this reaches the type
  // check and not the missing id case above.
  odd.UpdateConfig(core::Json::parse(R"({"hash": "h", "content": {
    "hover": {"physics": [{}], "metagame": {"rarity": 0, "type": 9, "category": 1, "upgrades": []}}}})"));
  log_.Clear();
  // Called directly because Prize always uses the login's catalogue.
  EXPECT_FALSE(BagItemPrizeData::CreatePrizeData("hover", 1, login_.LifetimeEvents(), odd, Inventory(), art_,
                                                 attributes_, false));
  EXPECT_EQ(log_.Events().size(), 1u);
  // An item the player does not own counts as new, so a mark would appear here if the event were
  // marked before the type was checked.
  EXPECT_FALSE(login_.LifetimeEvents().HasSeen("new_hover"));
}

TEST(BagPrizeDataTest, PlainPicturesBecomeCompletedPromisesAndNoAttributesAnEmptyList) {
  const BagItemPrizeData gems(engine::Sprite::Named("gems"), std::nullopt,
                              {.Name = "Gems", .Quantity = 40, .PrizeType = PrizeTypeEnum::Currency});
  EXPECT_TRUE(gems.ItemID().empty());
  ASSERT_TRUE(gems.Sprite());
  EXPECT_TRUE(gems.Sprite()->HasCompleted());
  EXPECT_EQ(gems.CardBackground(), nullptr);
  // The content gave no list. The accessor dereferences the optional without a check, so the
  // constructor has to fill it.
  EXPECT_TRUE(gems.RelevantAttributes().empty());
  EXPECT_TRUE(gems.IsCurrency());
  // 8 is the first value past the last item type, 7.
  EXPECT_EQ(BagItemPrizeData::PrizeTypeOf(static_cast<gameplay_data::ItemType>(8)), std::nullopt);
}

}  // namespace
}  // namespace economy
