/*
 * Exercises InventoryCache over fixture catalogues and a fixture inventory: loading, earning,
 * equipping, upgrading, taking predictions back and choosing a replacement string. Most cases
 * drive one cache through its public calls, then compare record pointers between the item map and
 * the deck slots, because sharing one record is what makes a change visible in both decks. A
 * counting observer checks how often listeners hear of a change; Take reads the count since the
 * previous Take, so its place among the calls matters. Failure cases check that a rejected load or
 * lookup leaves items, decks and the count as they were.
 */
#include "metagame/caches/inventory_cache.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "metagame/caches/metagame_cache_utils.h"
#include "metagame/caches/season_bag_test_support.h"
#include "metagame/caches/shop_cache.h"
#include "metagame/models/player_config.h"
#include "metagame/models/skin_config_collection.h"

namespace metagame {
namespace {

using gameplay_data::ItemType;
using testing::CacheFixture;
using testing::ModelsFixture;

constexpr const char* kRookie = gameplay_data::ItemConfigCollection::ROOKIE_STRING_ID;

// Each call builds a new catalogue from the fixture, so no two caches here share one. It is filled
// before being handed over, since the cache takes it as a pointer to const.
std::shared_ptr<gameplay_data::ItemConfigCollection> Catalogue() {
  auto catalogue = std::make_shared<gameplay_data::ItemConfigCollection>();
  catalogue->UpdateConfig(CacheFixture("items.json"));
  return catalogue;
}

// The fixture inventory (decks 0 and 1 both hold char_a and coach_1) over
// the real item and skin catalogues, with 2 + 2 initial decks configured.
class InventoryCacheTest : public testing::SeasonWorld {
 protected:
  InventoryCacheTest() {
    skins_.UpdateConfig(ModelsFixture("skins.json"));
    player_config_.UpdateConfig(ModelsFixture("player.json"));
    premium_file_.UpdateConfig(ModelsFixture("premium.json"));
    cache_.UpdateCache(CacheFixture("inventory.json"));
    // The load above has already notified once. Taking that count here lets a test expect only the
    // notifications its own calls cause.
    observer_.Take();
  }

  // Reads the slot as it is now. A test that needs the record from before a change copies the
  // pointer first, which also keeps the replaced record alive.
  const gameplay_data::PlayerItemInfoPtr& Slot(int deck, ItemType type) const { return cache_.Decks()[deck][type]; }
  const gameplay_data::PlayerItemInfoPtr& Record(const std::string& id) const {
    // REQUIRES: the id is owned, since the result of find is dereferenced without a check. Tests
    // of items not owned ask HasItem or GetCopiesOwned instead.
    return cache_.Inventory().find(id)->second;
  }
  // Ids in the map's own order, which is insertion order: an item earned for the first time
  // appears at the end, while one already owned keeps its place.
  std::vector<std::string> ItemOrder() const {
    std::vector<std::string> ids;
    for (const auto& [id, record] : cache_.Inventory()) ids.push_back(id);
    return ids;
  }

  std::shared_ptr<gameplay_data::ItemConfigCollection> catalogue_ = Catalogue();
  SkinConfigCollection skins_;
  PlayerConfig player_config_;
  PremiumConfig premium_file_{runtime_};
  // Declared after the catalogue, skins and configs it is given, and before the observer that
  // watches it. Members are destroyed in reverse order, so the skins and configs outlive the cache
  // as its constructor requires, and the observer goes before the cache.
  InventoryCache cache_{catalogue_, skins_, &player_config_, &premium_file_};
  testing::CountingObserver<IInventoryCacheReadonly> observer_{cache_};
};

TEST_F(InventoryCacheTest, ALoadFillsItemsSkinsAndDecksWithTheMapsOwnRecords) {
  ASSERT_EQ(cache_.Decks().size(), 2u);  // the payload's two, not the four configured
  EXPECT_EQ(cache_.ActiveDeckId(), 0);
  // Compares pointers, not contents: both decks must hold the map's very record, or a later change
  // in place would show in one deck and not the other.
  EXPECT_EQ(Slot(0, ItemType::Coach), Record("coach_1"));
  EXPECT_EQ(Slot(1, ItemType::Coach), Record("coach_1"));
  EXPECT_EQ(cache_.ActiveString(), Record(kRookie));
  EXPECT_FALSE(Slot(0, ItemType::KneePad)->ItemId());  // the empty id leaves the fresh record
  EXPECT_EQ(cache_.ActiveDeck().Skin(), "skin_red");
  EXPECT_EQ(cache_.Decks()[0].Name(), "Main");
  EXPECT_EQ(cache_.Decks()[1].Skin(), "");
  EXPECT_EQ(cache_.Decks()[1].Name(), std::nullopt);
  ASSERT_EQ(cache_.UnlockedDecks().size(), 1u);
  // Address equality shows that UnlockedDecks points into the cache's own list and not at copies,
  // which is why its result is valid only until the next load.
  EXPECT_EQ(cache_.UnlockedDecks()[0], &cache_.Decks()[0]);
  EXPECT_TRUE(cache_.HasSkin("skin_red"));
  // The sum of copies, not the number of kinds: 2 rookie, 4 gold and 6 silver make 12, and the
  // fourth string owned adds none.
  EXPECT_EQ(cache_.StringsCount(), 12);
  EXPECT_EQ(cache_.GetStrings().size(), 4u);
  EXPECT_EQ(cache_.GetNewCardsCount(), 1);
  EXPECT_EQ(cache_.GetNewCardsCount(ItemType::Coach), 0);
  // char_a has 3 of the 2 copies it needs; coach_1 5 of 2; char_b 1 of 1.
  EXPECT_EQ(cache_.GetUpgradesAvailable(), 3);
  EXPECT_EQ(cache_.GetUpgradesAvailable(ItemType::Character), 2);
  EXPECT_EQ(cache_.GetEquippedItemIds()[1], (gameplay_data::ServerItem{"coach_1", 0}));
  EXPECT_EQ(cache_.GetEquippedItemIds()[3], (gameplay_data::ServerItem{"", 0}));
}

TEST_F(InventoryCacheTest, EarningCopiesReplacesTheRecordInTheMapAndInEveryDeckHoldingIt) {
  // Copied by value so that the old record survives its replacement. EarnItem builds a new record
  // with 5 + 3 = 8 copies, while this one stays at 5.
  const gameplay_data::PlayerItemInfoPtr kept = Record("coach_1");
  cache_.EarnItem("coach_1", 3);
  EXPECT_EQ(observer_.Take(), 1);
  EXPECT_NE(Record("coach_1"), kept);
  EXPECT_EQ(Record("coach_1")->CopiesOwned(), 8);
  EXPECT_TRUE(Record("coach_1")->Equipped());
  EXPECT_EQ(Slot(0, ItemType::Coach), Record("coach_1"));
  EXPECT_EQ(Slot(1, ItemType::Coach), Record("coach_1"));
  EXPECT_EQ(kept->CopiesOwned(), 5);  // a screen holding the old record sees the old copies

  // Changes in place show in both decks at once.
  cache_.AddItemAmount("coach_1", 2);
  // 8 + 2 = 10, read through deck 1 although the call named only the item. AddItemAmount leaves
  // notifying to its caller, hence the count of 0 below.
  EXPECT_EQ(Slot(1, ItemType::Coach)->CopiesOwned(), 10);
  EXPECT_EQ(observer_.Take(), 0);

  cache_.ForceItemLevel("char_a", 2, ItemType::Character);
  EXPECT_EQ(Slot(0, ItemType::Character), Record("char_a"));
  EXPECT_EQ(Slot(1, ItemType::Character)->Level(), 2);
  // ForceItemLevel also stores a new record, so the copies must be carried over: char_a still has
  // its 3.
  EXPECT_EQ(Record("char_a")->CopiesOwned(), 3);
}

TEST_F(InventoryCacheTest, ANewItemEntersNoDeckAndOnlyANewCardIsMarkedNew) {
  const gameplay_data::PlayerItemInfoPtr wristband = Slot(0, ItemType::Wristband);
  cache_.EarnItem("band", 1);
  cache_.EarnItem("string_new", 2);
  EXPECT_EQ(observer_.Take(), 2);
  EXPECT_TRUE(Record("band")->IsNew());
  EXPECT_FALSE(Record("string_new")->IsNew());
  EXPECT_EQ(Record("band")->Level(), 0);
  // The slot still holds the same blank record as before: earning a first wristband does not equip
  // it, even into an empty slot.
  EXPECT_EQ(Slot(0, ItemType::Wristband), wristband);
  EXPECT_FALSE(Slot(0, ItemType::Wristband)->ItemId());
}

TEST_F(InventoryCacheTest, EquippedBelongsToTheRecordSoEquippingOverAClearsAForEveryDeck) {
  cache_.EquipItem("coach_2", 1);
  EXPECT_EQ(observer_.Take(), 1);
  EXPECT_EQ(Slot(1, ItemType::Coach), Record("coach_2"));
  EXPECT_TRUE(Record("coach_2")->Equipped());
  EXPECT_EQ(Slot(0, ItemType::Coach), Record("coach_1"));  // deck 0 still holds it
  EXPECT_FALSE(Record("coach_1")->Equipped());
  // Equipping the record already in the slot keeps it equipped.
  cache_.EquipItem("coach_2", 1);
  // The replaced record and the new one are the same object here. Setting the flag first and
  // clearing the replaced record afterwards would leave it unequipped.
  EXPECT_TRUE(Record("coach_2")->Equipped());
}

TEST_F(InventoryCacheTest, ACharacterBringsItsLastSkinOrNone) {
  cache_.EquipItem("char_b");
  EXPECT_EQ(cache_.GetEquippedSkinId(), "");
  cache_.EquipItem("char_a");
  EXPECT_EQ(cache_.GetEquippedSkinId(), "skin_red");
  cache_.EquipSkin("skin_gold", 1);
  EXPECT_EQ(cache_.Decks()[1].Skin(), "skin_gold");
  // EquipSkin changed deck 1 and the skin remembered for char_a, not deck 0. Deck 0 picks up the
  // remembered skin only when char_a is equipped there again, hence the change to char_b and back.
  cache_.EquipItem("char_b");
  cache_.EquipItem("char_a");
  EXPECT_EQ(cache_.GetEquippedSkinId(), "skin_gold");  // deck 1 wrote char_a's last skin
}

TEST_F(InventoryCacheTest, EarningASkinEquipsItOnlyForTheActiveCharacter) {
  EXPECT_FALSE(cache_.EarnSkin("skin_red"));
  EXPECT_EQ(observer_.Take(), 0);
  // The skin becomes owned without a notification, so an observer alone cannot tell that the
  // collection grew; the returned true is the signal.
  EXPECT_TRUE(cache_.EarnSkin("skin_blue"));  // char_b's: owned, not worn
  EXPECT_EQ(observer_.Take(), 0);
  EXPECT_EQ(cache_.GetEquippedSkinId(), "skin_red");
  EXPECT_TRUE(cache_.EarnSkin("skin_gold"));  // char_a's
  EXPECT_EQ(observer_.Take(), 1);
  EXPECT_EQ(cache_.GetEquippedSkinId(), "skin_gold");
  EXPECT_TRUE(cache_.HasSkin("skin_blue"));
}

// Two predicted earnings of one card not owned, taken back in either order
// or accepted: the record goes only with the last copy no accepted earning holds.
TEST_F(InventoryCacheTest, APredictedCardIsForgottenOnlyWhenNoCopyOfItRemains) {
  struct Case {
    const char* name;
    std::function<void(InventoryCache&)> after_both;
    int32_t copies;  // -1: not owned
  };
  // Both earnings together give 1 + 2 = 3 copies. Taking back 1 and 2 in either order reaches 0
  // while the item is still marked as predicted, so the record goes; taking back only the first
  // leaves 2.
  const std::vector<Case> cases = {
      {"first taken back, then second",
       [](InventoryCache& c) {
         c.TakeBackPredictedItem("band", 1);
         c.TakeBackPredictedItem("band", 2);
       },
       -1},
      {"second taken back, then first",
       [](InventoryCache& c) {
         c.TakeBackPredictedItem("band", 2);
         c.TakeBackPredictedItem("band", 1);
       },
       -1},
      {"first taken back only", [](InventoryCache& c) { c.TakeBackPredictedItem("band", 1); }, 2},
      {"first accepted, second taken back",
       [](InventoryCache& c) {
         // Confirming removes the mark, not copies: 3 - 2 leaves 1.
         c.ConfirmPredictedItem("band");
         c.TakeBackPredictedItem("band", 2);
       },
       1},
      // The backend holds the accepted card's record, copies spent or not.
      {"first accepted, copies spent, second taken back",
       [](InventoryCache& c) {
         // 3 - 1 - 2 = 0 copies, yet the record stays, because without the mark a take-back no
         // longer forgets it.
         c.ConfirmPredictedItem("band");
         c.Consume("band", 1);
         c.TakeBackPredictedItem("band", 2);
       },
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Reloading drops a band record left by the previous case, so each case starts with the card
    // not owned.
    cache_.UpdateCache(CacheFixture("inventory.json"));
    ASSERT_FALSE(cache_.HasItem("band"));
    cache_.EarnPredictedItem("band", 1);
    cache_.EarnPredictedItem("band", 2);
    c.after_both(cache_);
    // GetCopiesOwned answers 0 both for a record without copies and for an item not owned. HasItem
    // separates the two, which is the difference between the last two cases and the first two.
    EXPECT_EQ(cache_.HasItem("band") ? cache_.GetCopiesOwned("band") : -1, c.copies);
  }
  // A card owned before keeps its record at no copies.
  cache_.UpdateCache(CacheFixture("inventory.json"));
  const int32_t held = cache_.GetCopiesOwned("coach_1");
  cache_.EarnPredictedItem("coach_1", 1);
  // 5 + 1 - 6 = 0 copies. coach_1 was owned before the earning, so it was not marked as predicted,
  // and decks hold it as well; either is enough to keep the record.
  cache_.TakeBackPredictedItem("coach_1", held + 1);
  EXPECT_TRUE(cache_.HasItem("coach_1"));
}

TEST_F(InventoryCacheTest, SkinsTakenBackInEitherOrderLeaveNoDeckWearingASkinNotOwned) {
  for (const bool newest_first : {false, true}) {
    SCOPED_TRACE(newest_first ? "newest first" : "oldest first");
    cache_.UpdateCache(CacheFixture("inventory.json"));
    cache_.EquipItem("char_a");
    ASSERT_EQ(cache_.GetEquippedSkinId(), "skin_red");
    // skin_red and then skin_gold earned ahead of the answers, each worn as it came.
    cache_.ForgetSkin("skin_red", "");
    // Earning skin_red again must end its standing as taken back. Otherwise the newest-first run,
    // on forgetting skin_gold, would pass over skin_red and land on "" at once.
    ASSERT_TRUE(cache_.EarnSkin("skin_red"));
    ASSERT_TRUE(cache_.EarnSkin("skin_gold"));
    ASSERT_EQ(cache_.GetEquippedSkinId(), "skin_gold");
    if (newest_first) {
      cache_.ForgetSkin("skin_gold", "skin_red");
      EXPECT_EQ(cache_.GetEquippedSkinId(), "skin_red");
      cache_.ForgetSkin("skin_red", "");
    } else {
      // The deck wears skin_gold, so this changes no deck's skin but leaves a note that skin_red
      // had replaced "". The next call names skin_red as the previous skin, finds it taken back
      // and follows the note to "".
      cache_.ForgetSkin("skin_red", "");
      cache_.ForgetSkin("skin_gold", "skin_red");
    }
    EXPECT_EQ(cache_.GetEquippedSkinId(), "");
  }
}

TEST_F(InventoryCacheTest, ARewardEarnsCardsInAscendingIdOrderAndAnswersTheNewSkins) {
  PackReward reward(core::Json::parse(
      R"({"items": {"diet": 1, "band": 2, "coach_1": 1}, "skins": ["skin_red", "skin_gold", "skin_blue"]})"));
  EXPECT_EQ(cache_.AddReward(reward), (std::vector<std::string>{"skin_gold", "skin_blue"}));
  EXPECT_EQ(observer_.Take(), 4);  // three cards and the worn skin
  // The cards are earned as band, coach_1, diet. coach_1 is already owned and keeps its place in
  // the map, so the two new ids end up last, in ascending order.
  const std::vector<std::string> order = ItemOrder();
  EXPECT_EQ(std::vector<std::string>(order.end() - 2, order.end()), (std::vector<std::string>{"band", "diet"}));
  EXPECT_EQ(cache_.GetCopiesOwned("coach_1"), 6);
  EXPECT_TRUE(cache_.AddReward(PackReward()).empty());
}

TEST_F(InventoryCacheTest, UpgradingSpendsTheStepsCopiesAndTheLastLevelChangesNothing) {
  cache_.UpgradeItem("coach_1");
  // The step costs 2 of the 5 copies.
  EXPECT_EQ(Record("coach_1")->CopiesOwned(), 3);
  EXPECT_EQ(Slot(1, ItemType::Coach)->Level(), 1);
  EXPECT_EQ(observer_.Take(), 1);
  cache_.UpgradeItem("coach_1");  // coach_1 has one step only
  // The 3 copies left would cover the earlier price of 2, so it is the missing step, not a
  // shortage, that stops this upgrade.
  EXPECT_EQ(Record("coach_1")->CopiesOwned(), 3);
  EXPECT_EQ(Record("coach_1")->Level(), 1);
  EXPECT_EQ(observer_.Take(), 0);
  EXPECT_THROW(cache_.UpgradeItem("band"), std::out_of_range);
}

TEST_F(InventoryCacheTest, LookupsOfItemsNotOwned) {
  EXPECT_EQ(cache_.GetCopiesOwned("band"), 0);
  const gameplay_data::PlayerItemInfoPtr unowned = cache_.GetPlayerItemInfo("band");
  EXPECT_FALSE(unowned->ItemId());
  EXPECT_TRUE(unowned->IsNew());
  // GetPlayerItemInfo answered with a blank record that it did not store, so asking about an item
  // must not make it owned.
  EXPECT_FALSE(cache_.HasItem("band"));
  EXPECT_THROW(cache_.EquipItem("band"), std::out_of_range);
  EXPECT_THROW(cache_.MarkCardAsSeen("band"), std::out_of_range);
  // Two decks are loaded, so 0 and 1 are valid and 2 is the first id outside the list.
  EXPECT_THROW(cache_.EquipDeck(2), std::out_of_range);
  EXPECT_EQ(observer_.Take(), 0);
}

TEST_F(InventoryCacheTest, ConsumingMayLeaveANegativeCount) {
  cache_.Consume(kRookie, 5);
  // The fixture holds 2 rookie strings, and 2 - 5 is kept as -3, not held at 0. Code that asks
  // whether a string is left must therefore test for fewer than 1, not for equality with 0.
  EXPECT_EQ(cache_.GetCopiesOwned(kRookie), -3);
  EXPECT_TRUE(cache_.CannotConsume(*cache_.GetRookieString()));
  EXPECT_FALSE(cache_.CanConsume(*cache_.GetRookieString()));
}

TEST_F(InventoryCacheTest, TheReplacementStringIsTheRookieElseTheDearestWithoutAPackFirst) {
  ShopCache shop(player_cache_, tours_, clock_, runtime_, localization_);
  // One consumable pack: five copies of the item for the given price in gems, the figure the
  // replacement choice compares.
  const auto pack = [](const char* id, const char* item, int gems) {
    return core::Json{
        {"packInfo", {{"packId", id}, {"buyInfo", {{"hardCurrency", gems}}}, {"reward", {{"items", {{item, 5}}}}}}}};
  };
  shop.UpdateCache({{"itemPacksValidUntil", "2026-12-28T00:00:00Z"},
                    {"consumablePacks", {pack("gold_5", "string_gold", 30), pack("silver_5", "string_silver", 20)}}});
  // The rookie string still has 2 copies, so it wins before pack prices are looked at.
  EXPECT_EQ(cache_.GetReplacementString(shop), Record(kRookie));

  cache_.UpdateItemAmount(kRookie, 0);
  EXPECT_EQ(cache_.GetReplacementString(shop), Record("string_gold"));
  cache_.EarnItem("string_new", 1);  // no pack: preferred to every priced one
  EXPECT_EQ(cache_.GetReplacementString(shop), Record("string_new"));
  cache_.Consume("string_new", 1);
  cache_.Consume("string_gold", 4);
  cache_.Consume("string_silver", 6);
  // The three Consume calls use up the copies of the other strings, and the rookie was set to 0,
  // so no candidate remains and the answer is null, not a record without copies.
  EXPECT_EQ(cache_.GetReplacementString(shop), nullptr);
}

TEST_F(InventoryCacheTest, TheStarterItemPopupIsAskedForOncePerRun) {
  EXPECT_TRUE(cache_.ShouldShowStartItemEquippedPopup());  // deck 0 wears the starter glasses
  EXPECT_FALSE(cache_.ShouldShowStartItemEquippedPopup());
  cache_.UpdateCache(CacheFixture("inventory.json"));
  // The flag lies outside the state a load replaces, so a reload does not bring the popup back.
  EXPECT_FALSE(cache_.ShouldShowStartItemEquippedPopup());
}

// Returns a reference into the payload, so assigning through it edits the payload. The index is
// the place in the JSON list, which need not equal the deck's "position".
core::Json& DeckObject(core::Json& inventory, int index) { return inventory["decks"][index]; }

TEST_F(InventoryCacheTest, AReloadShrinksAppendsAndKeepsSlotsNamedByTheEmptyId) {
  core::Json payload = CacheFixture("inventory.json");
  const gameplay_data::PlayerItemInfoPtr old_coach = Slot(1, ItemType::Coach);
  // A copy, so the edits below shape a third deck and leave deck 1 of the payload alone until it
  // is changed separately.
  core::Json deck = DeckObject(payload, 1);
  deck["coach"] = InventoryCache::kEmptyId;
  deck["position"] = 2;
  deck["equipped"] = true;
  DeckObject(payload, 1)["coach"] = InventoryCache::kEmptyId;
  payload["decks"].push_back(deck);
  cache_.UpdateCache(payload);
  EXPECT_EQ(observer_.Take(), 1);
  ASSERT_EQ(cache_.Decks().size(), 3u);
  EXPECT_EQ(cache_.ActiveDeckId(), 2);
  // The empty id leaves an existing slot untouched, while the load built new records for the map.
  // Deck 1 thus keeps a coach record that is no longer the map's.
  EXPECT_EQ(Slot(1, ItemType::Coach), old_coach);  // the earlier record stays
  EXPECT_NE(Slot(1, ItemType::Coach), Record("coach_1"));
  EXPECT_FALSE(Slot(2, ItemType::Coach)->ItemId());  // a fresh deck's slot

  payload["decks"].erase(1);
  // The first erase moved the third deck down to index 1, so the same index removes it too and one
  // deck remains.
  payload["decks"].erase(1);
  DeckObject(payload, 0)["equipped"] = false;
  cache_.UpdateCache(payload);
  EXPECT_EQ(cache_.Decks().size(), 1u);
  EXPECT_EQ(cache_.ActiveDeckId(), 0);  // deck 2 is gone and none is equipped
  EXPECT_EQ(&cache_.ActiveDeck(), &cache_.Decks()[0]);
}

TEST_F(InventoryCacheTest, AMalformedInventoryFailsTheLoadAndChangesNothing) {
  struct Case {
    const char* name;
    std::function<void(core::Json&)> spoil;
  };
  const std::vector<Case> cases = {
      {"a deck names an item not owned", [](core::Json& p) { DeckObject(p, 1)["coach"] = "band"; }},
      {"a position past the count", [](core::Json& p) { DeckObject(p, 1)["position"] = 3; }},
      {"a negative position", [](core::Json& p) { DeckObject(p, 1)["position"] = -1; }},
      {"a missing slot", [](core::Json& p) { DeckObject(p, 1).erase("diet"); }},
      {"a deck without locked", [](core::Json& p) { DeckObject(p, 0).erase("locked"); }},
      {"an item without level",
       [](core::Json& p) {
         p["items"]["band"] = {{"id", "band"}, {"quantity", 1}};
       }},
      {"a skin that is no text", [](core::Json& p) { p["skins"].push_back(3); }},
      {"no decks", [](core::Json& p) { p.erase("decks"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    core::Json payload = CacheFixture("inventory.json");
    // Dropping char_b and adding a third deck make the payload differ from the cache, so a load
    // applied halfway would show in the checks below.
    payload["items"].erase("char_b");
    payload["decks"].push_back(DeckObject(payload, 1));
    DeckObject(payload, 2)["position"] = 2;
    // Runs after deck 1 was copied, so an edit to deck 1 spoils that deck alone.
    c.spoil(payload);
    const gameplay_data::PlayerItemInfoPtr coach = Slot(1, ItemType::Coach);
    EXPECT_THROW(cache_.UpdateCache(payload), core::JsonError);
    EXPECT_EQ(observer_.Take(), 0);
    EXPECT_TRUE(cache_.HasItem("char_b"));
    EXPECT_EQ(cache_.Decks().size(), 2u);
    EXPECT_EQ(Slot(1, ItemType::Coach), coach);
  }
}

TEST(InventoryCacheDecks, TheInitialDeckCountComesFromBothConfigs) {
  struct Case {
    std::optional<int32_t> initial;  // none: the config is absent
    std::optional<int32_t> extra;
    size_t decks;
  };
  // 2 + 3 = 5 equals kDefaultDeckCount, so {1, 0} is the case that shows the configs are read.
  // With either one absent the other is ignored and 5 results; -4 + 2 = -2 gives no decks.
  const std::vector<Case> cases = {{2, 3, 5}, {1, 0, 1}, {std::nullopt, 3, 5}, {2, std::nullopt, 5},
                                   {0, 0, 0}, {-4, 2, 0}};
  core::ReleaseRuntimeConfiguration runtime;
  SkinConfigCollection skins;
  for (const Case& c : cases) {
    PlayerConfig player;
    if (c.initial) player.SetInitialDecksQty(*c.initial);
    PremiumConfig premium(runtime);
    if (c.extra) {
      premium.UpdateConfig({{"hash", "p"},
                            {"content",
                             {{"perks",
                               {{"freeEntryEnabled", false},
                                {"bagRerollEnabled", false},
                                {"questRerollEnabled", false},
                                {"questPremiumEnabled", false},
                                {"extraDeckEnabled", true}}},
                              {"extraDecksQty", *c.extra}}}});
    }
    InventoryCache cache(Catalogue(), skins, c.initial ? &player : nullptr, c.extra ? &premium : nullptr);
    EXPECT_EQ(cache.Decks().size(), c.decks);
    for (const gameplay_data::Deck& deck : cache.Decks()) {
      EXPECT_EQ(deck.Items().size(), 8u);
      EXPECT_EQ(deck.Skin(), "");
    }
  }
}

TEST_F(InventoryCacheTest, NewCardsOfABagAreThoseOwnedAtLevelZeroWithExactlyThePrizesCopies) {
  // char_b: 1 copy at level 0; coach_1: 5 copies; coach_2: level 1; band: not owned.
  const std::vector<BagItemPrize> prizes = {{"char_b", 1}, {"coach_1", 2},    {"coach_2", 0},
                                            {"band", 1},   {std::nullopt, 1}, {"coach_1", 5}};
  // Prizes are judged one by one, in list order. coach_1 appears twice: 2 against 5 owned fails, 5
  // against 5 passes. coach_2 fails on its level, and the prize without an id is passed over.
  const std::vector<BagItemPrize> fresh = MetagameCacheUtils::GetNewAcquiredCardsOnAddedDeck(cache_, prizes);
  ASSERT_EQ(fresh.size(), 2u);
  EXPECT_EQ(fresh[0].Key(), "char_b");
  EXPECT_EQ(fresh[1].Key(), "coach_1");
  EXPECT_EQ(fresh[1].Quantity(), 5);
}

}  // namespace
}  // namespace metagame
