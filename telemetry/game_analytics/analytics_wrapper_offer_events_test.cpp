/*
 * Checks which events the offer and bag operations send, with what parameters and in what order. A
 * fake offer with fixed answers goes into the wrapper, and the fixture base supplies the player
 * and inventory caches and takes back the events that were sent. Tests that grant a reward put it
 * into a cache before the call, because the events report the state after the grant.
 * OfferParameters holds the block common to the offer events, and each test joins on what its own
 * event adds.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "telemetry/game_analytics/analytics_events_test_support.h"

namespace telemetry {
namespace {

using metagame::BagItemPrize;
using testing::Joined;
using testing::SeenEvent;
using Keys = std::vector<std::string>;

// Answers with constants, apart from the four public fields that a test may change before its
// call. Id, BuyInfo and Reward hand out references to those fields, so the offer has to outlive
// whatever reads them.
class FakeOffer final : public metagame::IOffer {
 public:
  const std::string& Id() const override { return id; }
  std::string Title() const override { return ""; }
  std::string HomeTitle() const override { return ""; }
  std::string StoreTitle() const override { return ""; }
  std::string Description() const override { return ""; }
  std::string Footnote() const override { return ""; }
  std::string PackId() const override { return "pack-3"; }
  std::string UniqueId() const override { return "summer-sale"; }
  std::string Kind() const override { return "Special"; }
  int32_t Value() const override { return 250; }
  int64_t RemainingTime() const override { return 5400; }
  int64_t ExpirationTime() const override { return 0; }
  core::DateTime ExpirationDate() const override { return {}; }
  int32_t PurchaseLimit() const override { return 1; }
  metagame::Asset CustomizationAsset() const override { return {std::nullopt, std::nullopt}; }
  const metagame::BuyInfo& BuyInfo() const override { return price; }
  const metagame::PackReward& Reward() const override { return reward; }
  // Null stands for an offer without segmentation; the events then carry empty text in both
  // OfferMetadata and Segmentation.
  const metagame::OfferSegmentation* Segmentation() const override { return segmentation ? &*segmentation : nullptr; }
  int32_t PurchaseCount() const override { return 0; }

  std::string id = "offer-1";
  // Gems come first, then coins: this price goes out as GemsCost 20 and SoftCost 300.
  metagame::BuyInfo price{20, 300};
  // The event writes this as "Hard:5|Soft:100|itemA:2", so the order of the text does not follow
  // the order of the keys here.
  metagame::PackReward reward{core::Json{{"softCurrency", 100}, {"hardCurrency", 5}, {"items", {{"itemA", 2}}}}};
  std::optional<metagame::OfferSegmentation> segmentation;
};

// The player holds 1000 coins, 100 gems and Tour2; itemA (3 copies, level 2) and itemB (1 copy, level 1).
class OfferEventsTest : public testing::AnalyticsEventsTest {
 protected:
  OfferEventsTest() : service(Build()) {}

  // The offer parameters at the given balances and cards.
  AnalyticsParameters OfferParameters(const std::string& gems, const std::string& coins, const std::string& cards,
                                      const std::string& location) const {
    // The offer's part is spelled out for an unchanged FakeOffer, so a test that alters the offer
    // cannot compare against this list as it stands. The tour is the number "2" here, while
    // CardVar carries the id "Tour2" under the same key.
    return {{"PlayerHardCurrency", gems},
            {"PlayerSoftCurrency", coins},
            {"HighestUnlockedTour", "2"},
            {"PlayerCards", cards},
            {"Location", location},
            {"OfferId", "offer-1"},
            {"OfferName", "summer-sale"},
            {"OfferPackId", "pack-3"},
            {"OfferContents", "Hard:5|Soft:100|itemA:2"},
            {"OfferMetadata", ""},
            {"SecondsRemaining", "5400"},
            {"GemsCost", "20"},
            {"SoftCost", "300"},
            {"Segmentation", ""},
            {"Value", "250"},
            {"PurchaseNumber", "0"},
            {"Kind", "Special"}};
  }

  std::unique_ptr<AnalyticsWrapper> service;
  FakeOffer offer;
};

// Each card reads id:copies:level, so "itemA:3:2" is 3 copies at level 2.
const std::string kCards = R"({"character":"itemB:1:1","coach":"itemA:3:2"})";

TEST_F(OfferEventsTest, APurchaseWithGemsAndCoinsReportsSpendsThenRewardsThenTheBuy) {
  // The server has taken the price and credited the reward.
  player.gems += 5 - 20;
  // Coins end at 1000 + 100 - 300 = 800 and gems at 100 + 5 - 20 = 85. The spend and the reward of
  // one currency both report that final balance, not a step in between.
  player.coins += 100 - 300;
  inventory.cache.EarnItem("itemA", 2);
  service->PurchasedOfferWithCurrency(offer, 20, 300, true, "MainScreen");
  // itemA goes from 3 to 5 copies and keeps its level; CardVar must still show the 3 in
  // PlayerCards.
  const std::string after = R"({"character":"itemB:1:1","coach":"itemA:5:2"})";
  // Spends go gems first, rewards go coins first, and cards follow both.
  ExpectEvents({
      {"HardCurrencyVar", {{"BalanceAfter", "85"}, {"Delta", "-20"}, {"Kind", "OfferPurchase"}}},
      {"SoftCurrencyVar", {{"BalanceAfter", "800"}, {"Delta", "-300"}, {"Kind", "OfferPurchase"}}},
      {"SoftCurrencyVar", {{"BalanceAfter", "800"}, {"Delta", "100"}, {"Kind", "OfferReward"}}},
      {"HardCurrencyVar", {{"BalanceAfter", "85"}, {"Delta", "5"}, {"Kind", "OfferReward"}}},
      {"CardVar",
       {{"HighestUnlockedTour", "Tour2"},
        {"PlayerTrophies", "420"},
        {"Kind", "OfferReward"},
        {"Delta", "itemA:2"},
        {"PlayerCards", kCards},
        {"PlayerCardsAfter", after}}},
      {"OfferBuy", Joined(OfferParameters("85", "800", after, "MainScreen"), {{"ForcedGems", "True"}})},
  });
}

TEST_F(OfferEventsTest, NoCostsAndAnEmptyRewardSendOnlyTheBuy) {
  // With zero costs as well, no currency or card event goes out, unlike a pending bag, which
  // reports zeros.
  offer.reward = {};
  service->PurchasedOfferWithCurrency(offer, 0, 0, false, "Shop");
  const SeenEvent buy = TakeOne();
  EXPECT_EQ(buy.name, "OfferBuy");
  EXPECT_EQ(buy["ForcedGems"], "False");
}

TEST_F(OfferEventsTest, DisplayEventsShareTheParametersAndTheContextualOfferAddsTheActionId) {
  service->ShownOffer(offer, "MainScreenForced");
  service->ShownOfferButton(offer, "MainScreen");
  service->ClickedOffer(offer, "Shop");
  service->ClickedOfferButton(offer, "MainScreen");
  service->ClosedOffer(offer, "Shop");
  // The number goes out as ActionId and the last argument as Location.
  service->ContextualOfferCreated(offer, 17, "RemoteActionExecutor");
  ExpectEvents({
      {"OfferShow", OfferParameters("100", "1000", kCards, "MainScreenForced")},
      {"OfferBannerShow", OfferParameters("100", "1000", kCards, "MainScreen")},
      {"OfferClick", OfferParameters("100", "1000", kCards, "Shop")},
      {"OfferBannerClick", OfferParameters("100", "1000", kCards, "MainScreen")},
      {"OfferClose", OfferParameters("100", "1000", kCards, "Shop")},
      {"ContextualOfferCreated",
       Joined(OfferParameters("100", "1000", kCards, "RemoteActionExecutor"), {{"ActionId", "17"}})},
  });
}

TEST_F(OfferEventsTest, TheSegmentationIsWrittenAsCompactJsonAndAsADictionary) {
  // The optional must hold a value before the lines below dereference it.
  offer.segmentation.emplace();
  (*offer.segmentation)["cohort"] = "whales";
  (*offer.segmentation)["level"] = 7;
  (*offer.segmentation)["tags"] = core::Json::array({"a", "b"});
  service->ShownOffer(offer, "Shop");
  const SeenEvent shown = TakeOne();
  EXPECT_EQ(shown["OfferMetadata"], R"({"cohort":"whales","level":7,"tags":["a","b"]})");
  // A plain string loses its quotes in the dictionary form, while a nested array stays JSON.
  EXPECT_EQ(shown["Segmentation"], R"(cohort:whales|level:7|tags:["a","b"])");
}

TEST_F(OfferEventsTest, APendingBagAlwaysSendsItsThreeEventsUnderThePrefix) {
  service->OpenPendingBag({0, 0, {}}, "PendingChest");
  const std::vector<SeenEvent> seen = Take();
  // An assert, since the indexing below needs all three events to be there.
  ASSERT_EQ(Names(seen), (Keys{"HardCurrencyVar", "SoftCurrencyVar", "CardVar"}));
  EXPECT_EQ(seen[0]["Delta"], "0");
  // The prefix gets "RewardOnChest" for the currencies and "Bag" for the cards.
  EXPECT_EQ(seen[0]["Kind"], "PendingChestRewardOnChest");
  EXPECT_EQ(seen[1]["Delta"], "0");
  EXPECT_EQ(seen[1]["Kind"], "PendingChestRewardOnChest");
  EXPECT_EQ(seen[2]["Kind"], "PendingChestBag");
  EXPECT_EQ(seen[2]["Delta"], "");
}

TEST_F(OfferEventsTest, AnOfferBagReportsTheOpeningThenTheReward) {
  const std::vector<BagItemPrize> cards = {{"itemC", 1}};
  inventory.cache.EarnItem("itemC", 1);
  // The prize is 40 coins and 3 gems. The player's balances are left alone, so the event still
  // shows 1000 and 100: the amounts come from the prize, not from a change in the cache.
  service->OpenOfferBagRewards(offer, {40, 3, cards}, "Shop");
  const std::vector<SeenEvent> seen = Take();
  ASSERT_EQ(Names(seen), (Keys{"HardCurrencyVar", "SoftCurrencyVar", "CardVar", "OpenOfferBagReward"}));
  EXPECT_EQ(seen[0]["Kind"], "OfferBagRewardOnChest");
  EXPECT_EQ(seen[2]["Kind"], "OfferBagBag");
  // A card earned for the first time is listed at level 0.
  const std::string after = R"({"character":"itemB:1:1","coach":"itemA:3:2|itemC:1:0"})";
  EXPECT_EQ(seen[3].parameters, Joined(OfferParameters("100", "1000", after, "Shop"), {{"PlayerLeague", "silver"},
                                                                                       {"PlayerLeagueId", "league-7"},
                                                                                       {"SoftCurrency", "40"},
                                                                                       {"HardCurrency", "3"},
                                                                                       {"Cards", "itemC:1"}}));
}

}  // namespace
}  // namespace telemetry
