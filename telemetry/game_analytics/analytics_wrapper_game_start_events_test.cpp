/*
 * Checks the start, tour and card events from the outside: each test sets up the fake caches,
 * player or device of the fixture, calls one wrapper method and compares what TakeOne returns.
 * Whole-list comparisons pin the names, order and text form of the parameters, so reordering an
 * emplace_back in the wrapper breaks them. Expected values such as the silver league, tour 2 and
 * 420 trophies come from the shared fixture's defaults.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "telemetry/game_analytics/analytics_events_test_support.h"

namespace telemetry {
namespace {

using testing::SeenEvent;
using Keys = std::vector<std::string>;

class GameStartEventsTest : public testing::AnalyticsEventsTest {
 protected:
  // The service is built once per test, before the body runs, so the bodies change the fakes
  // afterwards and rely on the wrapper reading them at call time.
  GameStartEventsTest() : service(Build()) {}

  std::unique_ptr<AnalyticsWrapper> service;
};

TEST_F(GameStartEventsTest, AllPlayerCardsIsASnapshotOfEverythingOwned) {
  // This deck has the active flag set and is placed second of three below, so the test shows that
  // PlayerDeck follows the flag and not the position.
  testing::DeckPayload active{{{"character", "itemB"}, {"coach", "itemA"}}, "skin-1", true};
  // In each item the second number is the level: itemA with 3 and 2 appears as "itemA:3:2" among
  // all cards, but as "itemA:2" in a deck.
  inventory.cache.UpdateCache(
      testing::InventoryPayload({{"itemA", 3, 2}, {"itemB", 1, 1}, {"itemS", 7, 0}},
                                {{{{"character", "itemB"}, {"string", "itemS"}}}, active, {{{"coach", "itemA"}}}}));
  auto quest = std::make_shared<metagame::Quest>();
  quest->Id = "q1";
  quest->TemplateId = "winMatches";
  quest->Difficulty = metagame::QuestDifficulty::Easy;
  quest->Rewards.Reward.SetSoftCurrency(100);
  quest->TargetScore = 5;
  // The same quest is listed twice to show that entries are joined with a bar and that duplicates
  // are kept.
  quests.quests = {quest, quest};
  bags.empty_slots = 1;
  bags.unlocking = true;
  service->AllPlayerCards();
  // Booleans are expected as "True" and "False" and numbers as plain text, since the parameters
  // are compared after conversion to strings.
  EXPECT_EQ(
      TakeOne().parameters,
      (AnalyticsParameters{
          {"AllCards", R"({"character":"itemB:1:1","coach":"itemA:3:2","string":"itemS:7:0"})"},
          {"PlayerDeck", R"({"character":"itemB:1","coach":"itemA:2"})"},
          {"PlayerSkin", "skin-1"},
          {"PlayerOtherDecks", R"({"character":"itemB:1","string":"itemS:0"};{"coach":"itemA:2"})"},
          {"PlayerLeague", "silver"},
          {"PlayerLeagueId", "league-7"},
          {"AvailableBagSlots", "1"},
          {"HasAnyBagBeingOpened", "True"},
          {"BagsReadyToBeOpened", "2"},
          {"TotalTrophies", "420"},
          {"HighestUnlockedTour", "2"},
          {"QuestStatus", "q1:winMatches:easy:soft:100:0:5:False:False|q1:winMatches:easy:soft:100:0:5:False:False"},
      }));
}

// The absent active deck drops its two keys, while PlayerOtherDecks stays present with an empty
// value. A reader of the event has to tell these two cases apart.
TEST_F(GameStartEventsTest, WithoutAnyDeckTheDeckAndItsSkinAreLeftOut) {
  inventory.cache.UpdateCache(testing::InventoryPayload({{"itemA", 3, 2}}, {}));
  service->AllPlayerCards();
  const SeenEvent cards = TakeOne();
  EXPECT_FALSE(cards.Has("PlayerDeck"));
  EXPECT_FALSE(cards.Has("PlayerSkin"));
  EXPECT_EQ(cards["PlayerOtherDecks"], "");
  EXPECT_EQ(cards["AllCards"], R"({"coach":"itemA:3:2"})");
}

// The cases cover both ends, all four slots empty and none empty, and show that an unlocking bag
// takes exactly one off the ready count.
TEST_F(GameStartEventsTest, BagsReadyToBeOpenedAreTheSlotsNeitherEmptyNorUnlocking) {
  // clang-format off
  const struct { bool unlocking; int32_t empty; const char* ready; } cases[] = {
      {true, 1, "2"}, {false, 4, "0"}, {false, 0, "4"}, {true, 0, "3"},
  };
  // clang-format on
  for (const auto& c : cases) {
    bags.unlocking = c.unlocking;
    bags.empty_slots = c.empty;
    service->AllPlayerCards();
    EXPECT_EQ(TakeOne()["BagsReadyToBeOpened"], c.ready) << c.unlocking << " " << c.empty;
  }
}

TEST_F(GameStartEventsTest, SessionAndUpdateEventsCarryTheLocale) {
  service->StartSession();
  // The ratings 25.5 and 8.25 are exact in binary, so their text has no rounding digits.
  EXPECT_EQ(TakeOne().parameters, (AnalyticsParameters{{"Locale", "FR"}, {"Mu", "25.5"}, {"Sigma", "8.25"}}));
  service->AskedToUpdate();
  EXPECT_EQ(TakeOne().parameters, (AnalyticsParameters{{"Locale", "FR"}}));
  service->RemoteConfigDownloaded();
  const SeenEvent downloaded = TakeOne();
  EXPECT_EQ(downloaded.name, "RemoteConfigDownloaded");
  EXPECT_TRUE(downloaded.parameters.empty());
}

// A failure of the region lookup must not lose the event: it is still sent, with the Locale key
// kept and its value empty.
TEST_F(GameStartEventsTest, AFailingRegionBridgeGivesAnEmptyLocale) {
  device->fail_region_calls = true;
  service->AskedToUpdate();
  EXPECT_EQ(TakeOne().parameters, (AnalyticsParameters{{"Locale", ""}}));
}

TEST_F(GameStartEventsTest, OnlyToursTwoToFiveReachTheAttributionAfterTheirEvent) {
  // Runs one tour past each end of the range, so that a shifted bound on either side fails.
  for (int32_t tour = 1; tour <= 6; ++tour) {
    service->TourUnlocked(tour, 400, 450);
    const bool attributed = tour >= 2 && tour <= 5;
    // An ASSERT, because tokens[0] is read next and must exist. Finding one token on each of tours
    // 2 to 5 also relies on the list being emptied between rounds, so TakeOne stays at the end of
    // the loop.
    ASSERT_EQ(tokens.size(), attributed ? 1u : 0u) << tour;
    if (attributed) {
      EXPECT_EQ(tokens[0].first, AnalyticsWrapper::kDefaultTourUnlockedAdjustToken);
      // The second member is the number of events already sent when the token arrived; 1 proves
      // that the tour event went first.
      EXPECT_EQ(tokens[0].second, 1u) << "after the event";
    }
    EXPECT_EQ(TakeOne().parameters, (AnalyticsParameters{{"Tour", std::to_string(tour)},
                                                         {"TrophiesRequired", "400"},
                                                         {"TotalTrophies", "450"},
                                                         {"PlayerLeague", "silver"},
                                                         {"PlayerLeagueId", "league-7"}}));
  }
  // Tour 2 lies inside the attributed range, so the empty token list shows that locking a tour
  // never reports one.
  service->TourLocked(2, 400, 380);
  EXPECT_EQ(TakeOne().name, "TourLocked");
  EXPECT_TRUE(tokens.empty());
}

// The player's balance is taken as already charged, so the old balance is the current one plus the
// price: 1000 + 200 = 1200.
TEST_F(GameStartEventsTest, UpgradesRebuildTheBalancesBeforeThePrice) {
  inventory.cache.UpdateCache(testing::InventoryPayload({{"itemA", 1, 4}}, {{{{"coach", "itemA"}}, "", true}}));
  service->UpgradeCard("itemA", 200, 0);
  EXPECT_EQ(TakeOne().parameters, (AnalyticsParameters{{"PlayerSoftCurrencyOld", "1200"},
                                                       {"PlayerSoftCurrencyNew", "1000"},
                                                       {"PlayerHardCurrencyOld", "100"},
                                                       {"PlayerHardCurrencyNew", "100"},
                                                       {"CardName", "itemA"},
                                                       {"SoftCurrencyPrice", "200"},
                                                       {"HardCurrencyPrice", "0"},
                                                       {"HighestUnlockedTour", "2"},
                                                       {"PlayerLeague", "silver"},
                                                       {"PlayerLeagueId", "league-7"},
                                                       {"Successful", "True"},
                                                       {"CardLevelOld", "3"},
                                                       {"CardLevelNew", "4"}}));
  service->CancelUpgradeCard("itemA", 200, 15, "NotEnoughGems");
  const SeenEvent cancelled = TakeOne();
  EXPECT_EQ(cancelled.name, "UpgradeCard");
  // The gem price is added back in the same way: 100 + 15 = 115.
  EXPECT_EQ(cancelled["PlayerHardCurrencyOld"], "115");
  const Keys keys = cancelled.Keys();
  // Only the last four keys are checked, which fixes the place of Reason between the outcome and
  // the levels.
  EXPECT_EQ(Keys(keys.end() - 4, keys.end()), (Keys{"Successful", "Reason", "CardLevelOld", "CardLevelNew"}));
  EXPECT_EQ(cancelled["CardLevelOld"], "4");
  EXPECT_EQ(cancelled["CardLevelNew"], "4");

  // At the largest balance, adding back a price of 1 would overflow, so the old balance has to
  // stay at the maximum.
  player.coins = std::numeric_limits<int64_t>::max();
  // The card "ghost" is not in the inventory, so its level reads as 0 and the derived old level is
  // -1.
  service->UpgradeCard("ghost", 1, 0);
  const SeenEvent unowned = TakeOne();
  EXPECT_EQ(unowned["CardLevelOld"], "-1");
  EXPECT_EQ(unowned["CardLevelNew"], "0");
  EXPECT_EQ(unowned["PlayerSoftCurrencyOld"], "9223372036854775807");  // held, not wrapped
}

}  // namespace
}  // namespace telemetry
