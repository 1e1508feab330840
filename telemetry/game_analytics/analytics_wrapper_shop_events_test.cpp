/*
 * Checks the events that shop, store, card and equip calls on the analytics service send, down to
 * key order and value texts. The base fixture supplies the player, inventory and shop the service
 * reads, and hands over the sent events through Take() and TakeOne(). A purchase call is not told
 * the earlier balances or card counts: they are expected to be worked back from the current state.
 * A test therefore brings the state to the point after the purchase or gift before it calls the
 * service.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "metagame/models/tournament_test_support.h"
#include "telemetry/game_analytics/analytics_encodings.h"
#include "telemetry/game_analytics/analytics_events_test_support.h"

namespace telemetry {
namespace {

using metagame::PackReward;
using metagame::PlayerStoreDeal;
using testing::SeenEvent;
using Keys = std::vector<std::string>;

// A deal of `item` for gems: limit 10, initial price 20, 5 more per purchase (bought twice), 3 times as much
// while locked.
PlayerStoreDeal CardDeal(const std::string& item) {
  PackReward reward;
  reward.Items()[item] = 1;
  // A locked item is priced from the initial 20, not from the raised 30, so 20 x 3 = 60 and not
  // 90.
  return PlayerStoreDeal("pack-" + item, 20, 20, 5, 10, 3, 2, reward, "Tour1");
}

// A deal at price 0 that can be taken once and has not been taken. Its reward mixes gems with
// cards, so one gift covers both kinds of entry in the gift text.
PlayerStoreDeal GiftDeal(int32_t gems) {
  PackReward reward;
  reward.SetHardCurrency(gems);
  reward.Items()["itemC"] = 2;
  return PlayerStoreDeal("gift", 0, 0, 0, 1, 1, 0, reward, "Tour1");
}

// The player holds 1000 coins, 100 gems, 420 trophies, Tour2 and the silver league; the inventory itemA
// (3 copies, level 2) and itemB (1, level 1) with one deck holding itemB.
class ShopEventsTest : public testing::AnalyticsEventsTest {
 protected:
  ShopEventsTest() : service(Build()) {}

  metagame::RemoteOffer Offer(const std::string& id, const std::string& group) {
    core::Json pack_info = {{"metadata", {{"group", group}}}};
    return metagame::RemoteOffer({{"id", id}, {"validUntil", "2026-12-27T12:00:00Z"}, {"packInfo", pack_info}}, clock,
                                 texts);
  }

  metagame::testing::KeyLocalization texts;
  // Declared last, so it is destroyed first, while texts and the base fixture's state still exist.
  std::unique_ptr<AnalyticsWrapper> service;
};

// The keys that close each BuyItem event, successful or cancelled. The gem price stands before the
// coin price, while the upgrade calls take coins first.
const Keys kTail = {"ItemId",       "PriceHard",     "PriceSoft", "Location", "HighestUnlockedTour",
                    "PlayerLeague", "PlayerLeagueId"};
// Expected only when a purchase succeeded; the balance after it stands before the older one.
const Keys kCurrencySet = {"PlayerHardNew", "PlayerHardOld", "PlayerSoftNew", "PlayerSoftOld"};

// Keeps the order of the parts, since the result is compared with an event's keys position by
// position.
Keys Concat(std::initializer_list<Keys> parts) {
  Keys keys;
  for (const Keys& part : parts) keys.insert(keys.end(), part.begin(), part.end());
  return keys;
}

TEST_F(ShopEventsTest, AConsumablePurchaseReportsTheItemThenTheCardsBeforeAndAfter) {
  // The shop reports after the cache holds the bought copies and the gems have been taken.
  inventory.cache.EarnItem("itemS", 2);
  // The two calls leave 5 copies. The purchase below accounts for 3 of them, so the card lists
  // must show 5 - 3 = 2 before and 5 after.
  inventory.cache.EarnItem("itemS", 3);
  service->BuyConsumable("itemS", 3, 30, "Shop", false);
  const std::vector<SeenEvent> seen = Take();
  ASSERT_EQ(Names(seen), (Keys{"BuyItem", "CardVar"}));
  // Gems are worked back as 100 + 30 = 130; the coin price is 0, so both coin values are 1000. The
  // tour is the bare number 2 here, while CardVar writes Tour2.
  EXPECT_EQ(seen[0].parameters, (AnalyticsParameters{{"IsNewCard", "False"},
                                                     {"Kind", "Consumable"},
                                                     {"PlayerHardNew", "100"},
                                                     {"PlayerHardOld", "130"},
                                                     {"PlayerSoftNew", "1000"},
                                                     {"PlayerSoftOld", "1000"},
                                                     {"Successful", "True"},
                                                     {"ItemId", "itemS"},
                                                     {"PriceHard", "30"},
                                                     {"PriceSoft", "0"},
                                                     {"Location", "Shop"},
                                                     {"HighestUnlockedTour", "2"},
                                                     {"PlayerLeague", "silver"},
                                                     {"PlayerLeagueId", "league-7"}}));
  // A card entry reads item:copies:level, so itemS:2:0 is 2 copies at level 0. Only itemS differs
  // between the two lists, and Delta gives that difference.
  EXPECT_EQ(seen[1].parameters,
            (AnalyticsParameters{
                {"HighestUnlockedTour", "Tour2"},
                {"PlayerTrophies", "420"},
                {"Kind", "BuyOnShop"},
                {"Location", "Shop"},
                {"PlayerCards", R"({"character":"itemB:1:1","coach":"itemA:3:2","string":"itemS:2:0"})"},
                {"PlayerCardsAfter", R"({"character":"itemB:1:1","coach":"itemA:3:2","string":"itemS:5:0"})"},
                {"Delta", "itemS:3"}}));
}

TEST_F(ShopEventsTest, PurchasesNameTheirKindAndRebuildTheBalancesBeforeThePrice) {
  // One row per purchase call, with its full key order. Successful stands right after Kind except
  // for Card, where IsNewCard leads and Successful follows the balances.
  struct Case {
    const char* kind;
    std::function<void(AnalyticsWrapper&)> buy;
    Keys keys;
  };
  // clang-format off
  const std::vector<Case> cases = {
      {"Upgrade", [](AnalyticsWrapper& s) { s.BuyUpgrade("itemA", 200, 0, "Inventory"); },
       Concat({{"Kind", "Successful"}, kCurrencySet, kTail})},
      {"Card", [](AnalyticsWrapper& s) { s.BuyCard("itemA", 30, "Shop", true); },
       Concat({{"IsNewCard", "Kind"}, kCurrencySet, {"Successful"}, kTail})},
      {"Bag", [](AnalyticsWrapper& s) { s.BuyBag("gold", 30, "Shop"); },
       Concat({{"Kind", "Successful"}, kCurrencySet, kTail})},
      {"ForceOpenBag", [](AnalyticsWrapper& s) { s.BuyBagForcedOpen("gold", 30, "Menu"); },
       Concat({{"Kind", "Successful"}, kCurrencySet, kTail})},
      {"Gold", [](AnalyticsWrapper& s) { s.BuyCoins("coins-1", 30, "Shop"); },
       Concat({{"Kind", "Successful"}, kCurrencySet, kTail})},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    c.buy(*service);
    // Only the first event is looked at, so a call may send more after BuyItem. Take() has to hand
    // over just the new events, or the Kind check would meet the previous row's event.
    const SeenEvent buy = Take().front();
    EXPECT_EQ(buy.name, "BuyItem");
    EXPECT_EQ(buy.Keys(), c.keys);
    EXPECT_EQ(buy["Kind"], c.kind);
    EXPECT_EQ(buy["Successful"], "True");
  }
  // The rows above check no amounts. Here 1000 coins left plus a price of 200 give 1200 before;
  // the gem price is 0, so the older gem balance equals the 100 held.
  service->BuyUpgrade("itemA", 200, 0, "Inventory");
  const SeenEvent upgrade = TakeOne();
  EXPECT_EQ(upgrade["PlayerSoftNew"], "1000");
  EXPECT_EQ(upgrade["PlayerSoftOld"], "1200");
  EXPECT_EQ(upgrade["PriceSoft"], "200");
  EXPECT_EQ(upgrade["PlayerHardOld"], "100");
}

TEST_F(ShopEventsTest, CoinsAboveTheIntRangeAreReportedWhole) {
  // The signed 32-bit maximum is 2,147,483,647, so a pass through int32_t would change this value.
  // The service already exists and must read the balance when it reports.
  player.coins = 5'000'000'000;
  service->BuyUpgrade("itemA", 200, 0, "Inventory");
  const SeenEvent upgrade = TakeOne();
  EXPECT_EQ(upgrade["PlayerSoftNew"], "5000000000");
  EXPECT_EQ(upgrade["PlayerSoftOld"], "5000000200");
  // Both balances start at the top of their types, int64_t for coins and int32_t for gems. Adding
  // back 200 and 5 would overflow, so each older balance has to stop at its type's maximum.
  player.coins = std::numeric_limits<int64_t>::max();
  player.gems = std::numeric_limits<int32_t>::max();
  service->BuyUpgrade("itemA", 200, 5, "Inventory");
  const SeenEvent held = TakeOne();
  EXPECT_EQ(held["PlayerSoftOld"], "9223372036854775807");  // held, not wrapped
  EXPECT_EQ(held["PlayerHardOld"], "2147483647");
}

TEST_F(ShopEventsTest, ACancelledPurchaseCarriesItsReasonAndNoBalances) {
  struct Case {
    const char* kind;
    std::function<void(AnalyticsWrapper&)> cancel;
    // The keys expected before kTail; Reason ends them, directly ahead of ItemId.
    Keys lead;
  };
  // clang-format off
  const std::vector<Case> cases = {
      {"Upgrade", [](AnalyticsWrapper& s) { s.CancelBuyUpgrade("itemA", 200, 4, "RejectBuyWithGems", "Inventory"); },
       {"Kind", "Successful", "Reason"}},
      {"Card", [](AnalyticsWrapper& s) { s.CancelBuyCard("itemA", 30, "NotEnoughGems", "Shop"); },
       {"IsNewCard", "Kind", "Successful", "Reason"}},
      {"Consumable", [](AnalyticsWrapper& s) { s.CancelBuyConsumable("itemS", 30, "NotEnoughGems", "Shop"); },
       {"IsNewCard", "Kind", "Successful", "Reason"}},
      {"Bag", [](AnalyticsWrapper& s) { s.CancelBuyBag("gold", 30, "NotEnoughGems", "Shop"); },
       {"Kind", "Successful", "Reason"}},
      {"ForceOpenBag", [](AnalyticsWrapper& s) { s.CancelBuyBagForcedOpen("gold", 30, "ServerError", "Menu"); },
       {"Kind", "Successful", "Reason"}},
      {"Gold", [](AnalyticsWrapper& s) { s.CancelBuyCoins("coins-1", 30, "NotEnoughGems", "Shop"); },
       {"Kind", "Successful", "Reason"}},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    c.cancel(*service);
    const SeenEvent cancelled = TakeOne();
    EXPECT_EQ(cancelled.name, "BuyItem");
    // Comparing the whole key list also proves that no kCurrencySet key is present.
    EXPECT_EQ(cancelled.Keys(), Concat({c.lead, kTail}));
    EXPECT_EQ(cancelled["Kind"], c.kind);
    EXPECT_EQ(cancelled["Successful"], "False");
    if (cancelled.Has("IsNewCard")) {
      EXPECT_EQ(cancelled["IsNewCard"], "False");
    }
  }
  // The two prices differ and neither is 0, so swapping coins and gems would show.
  service->CancelBuyUpgrade("itemA", 200, 4, "RejectBuyWithGems", "Inventory");
  const SeenEvent upgrade = TakeOne();
  EXPECT_EQ(upgrade["Reason"], "RejectBuyWithGems");
  EXPECT_EQ(upgrade["PriceSoft"], "200");
  EXPECT_EQ(upgrade["PriceHard"], "4");
}

TEST_F(ShopEventsTest, AFreeGiftReportsEachPartAndItsCardsAsAGift) {
  // The copies are added before reporting. Going back by 2 leaves 0, and the item stays in the
  // earlier list as itemC:0:0 instead of vanishing.
  inventory.cache.EarnItem("itemC", 2);
  service->ClaimFreeGift(0, 0, "itemC", "");
  // No location is passed, yet Kind and Location both come out as ShopFreeGift.
  service->GiftCardVar(Owned(), "itemC", 2);
  const std::vector<SeenEvent> seen = Take();
  ASSERT_EQ(Names(seen), (Keys{"ClaimFreeGift", "CardVar"}));
  EXPECT_EQ(
      seen[0].parameters,
      (AnalyticsParameters{
          {"SoftCurrency", "0"}, {"HardCurrency", "0"}, {"ItemId", "itemC"}, {"Chest", ""}, {"Kind", "ShopFreeGift"}}));
  EXPECT_EQ(seen[1].parameters,
            (AnalyticsParameters{{"HighestUnlockedTour", "Tour2"},
                                 {"PlayerTrophies", "420"},
                                 {"Kind", "ShopFreeGift"},
                                 {"Location", "ShopFreeGift"},
                                 {"PlayerCards", R"({"character":"itemB:1:1","coach":"itemA:3:2|itemC:0:0"})"},
                                 {"PlayerCardsAfter", R"({"character":"itemB:1:1","coach":"itemA:3:2|itemC:2:0"})"},
                                 {"Delta", "itemC:2"}}));
}

TEST_F(ShopEventsTest, StoreContentsAttributeEveryGroupedOfferInCacheOrder) {
  // The records hold maps that cannot be assigned: the lists are filled in place.
  for (PlayerStoreDeal deal : {CardDeal("itemA"), CardDeal("itemC"), GiftDeal(5)}) shop.deals.push_back(deal);
  // r2 stands between two grouped offers and yields no event, so the test shows that passing it
  // over does not stop the walk to r3.
  shop.remote_offers.push_back(Offer("r1", "groupA"));
  shop.remote_offers.push_back(Offer("r2", ""));
  shop.remote_offers.push_back(Offer("r3", "groupB"));
  service->StoreContents();
  const std::vector<SeenEvent> seen = Take();
  ASSERT_EQ(Names(seen), (Keys{"StoreContents", "ABTestAttribution", "ABTestAttribution"}));
  // A card entry reads item:limit:price under the item's rarity. The itemA deal was added first,
  // yet common is expected ahead of rare.
  EXPECT_EQ(seen[0].parameters,
            (AnalyticsParameters{{"PlayerHardCurrency", "100"},
                                 {"PlayerSoftCurrency", "1000"},
                                 {"AvailableGiftInStore", "Hard:5|itemC:2"},
                                 // itemA is owned (20 + 2 x 5), itemC is not (20 x 3); the gift is left out.
                                 {"AvailableCardsInStore", R"({"common":"itemC:10:60","rare":"itemA:10:30"})"},
                                 {"PlayerCards", R"({"character":"itemB:1:1","coach":"itemA:3:2"})"},
                                 {"HighestUnlockedTour", "2"},
                                 {"TotalTrophies", "420"},
                                 {"PlayerLeague", "silver"},
                                 {"PlayerLeagueId", "league-7"}}));
  EXPECT_EQ(seen[1].parameters, (AnalyticsParameters{{"name", "r1"}, {"version", "1"}, {"group", "groupA"}}));
  EXPECT_EQ(seen[2].parameters, (AnalyticsParameters{{"name", "r3"}, {"version", "1"}, {"group", "groupB"}}));
}

TEST_F(ShopEventsTest, AStoreWithoutGiftOrDealsSaysNoneAndAnEmptyObject) {
  // With no deals both store keys are still sent, so the event keeps its shape. Location comes
  // last; the StoreContents event has no such key.
  service->EnteredStore("Wallet");
  SeenEvent entered = TakeOne();
  EXPECT_EQ(entered["AvailableGiftInStore"], "None");
  EXPECT_EQ(entered["AvailableCardsInStore"], "{}");
  EXPECT_EQ(entered.Keys().back(), "Location");
  EXPECT_EQ(entered["Location"], "Wallet");
  // Only a gift: still no cards, and the gift is listed.
  shop.deals.push_back(GiftDeal(5));
  service->EnteredStore("Menu");
  entered = TakeOne();
  EXPECT_EQ(entered["AvailableCardsInStore"], "{}");
  EXPECT_EQ(entered["AvailableGiftInStore"], "Hard:5|itemC:2");
}

TEST_F(ShopEventsTest, CardInfoReadsTheOwnedRecordAndZerosForAnItemNotOwned) {
  service->ShowCardInfo("itemA");
  EXPECT_EQ(TakeOne().parameters, (AnalyticsParameters{{"CardName", "itemA"}, {"Quantity", "3"}, {"CardLevel", "2"}}));
  // The first argument becomes CardName and the second CurrentCardName, but the event lists the
  // current card first. itemX is not owned, so it reports zeros instead of leaving the keys out.
  service->ShowCompareCardInfo("itemX", "itemB");
  const SeenEvent compared = TakeOne();
  EXPECT_EQ(compared.name, "ShowCardInfo");
  EXPECT_EQ(compared.parameters, (AnalyticsParameters{{"CurrentCardName", "itemB"},
                                                      {"CurrentCardQuantity", "1"},
                                                      {"CurrentCardLevel", "1"},
                                                      {"CardName", "itemX"},
                                                      {"Quantity", "0"},
                                                      {"CardLevel", "0"}}));
  // A key the caller already set is replaced where it stands.
  AnalyticsObjectParameters given = {{"Quantity", 99}, {"Source", std::string("Deck")}};
  // Quantity 99 gives way to the owned count of 1 and keeps first place. Source is untouched, and
  // the two keys not given are added at the end.
  service->ShowCardInfo("itemB", given);
  EXPECT_EQ(TakeOne().parameters,
            (AnalyticsParameters{{"Quantity", "1"}, {"Source", "Deck"}, {"CardName", "itemB"}, {"CardLevel", "1"}}));
}

TEST_F(ShopEventsTest, EquippingNamesBothCardsAndTheDecks) {
  // The first argument is the equipped card, the second the one it replaces. itemC is not owned,
  // so its quantity and level are 0. The inventory has a single deck, which leaves
  // PlayerOtherDecks nothing to list.
  service->EquippedNewCard("itemA", "itemC", "Deck", false);
  EXPECT_EQ(TakeOne().parameters, (AnalyticsParameters{{"EquippedCardName", "itemA"},
                                                       {"EquippedCardQuantity", "3"},
                                                       {"EquippedCardLevel", "2"},
                                                       {"PlayerDeck", R"({"character":"itemB:1"})"},
                                                       {"PlayerSkin", AnalyticsEncodings::kEmptyId},
                                                       {"PlayerOtherDecks", ""},
                                                       {"OldCardName", "itemC"},
                                                       {"OldCardQuantity", "0"},
                                                       {"OldCardLevel", "0"},
                                                       {"Location", "Deck"},
                                                       {"Auto", "False"}}));
  service->EquippedNewSkin("", "Skins");
  service->ClickedSkinExtraButton("skin-9");
  const std::vector<SeenEvent> seen = Take();
  ASSERT_EQ(Names(seen), (Keys{"EquippedNewSkin", "ClickedSkinExtraButton"}));
  EXPECT_EQ(seen[0].parameters,
            (AnalyticsParameters{{"PlayerSkin", AnalyticsEncodings::kEmptyId}, {"Location", "Skins"}}));
  EXPECT_EQ(seen[1].parameters, (AnalyticsParameters{{"SkinId", "skin-9"}}));
}

}  // namespace
}  // namespace telemetry
