/*
 * Drives the bag methods of AnalyticsWrapper against fake player data and compares the events that
 * come out, including their order, keys and text values. The fixture's service lives for one test,
 * and Take hands over the events recorded so far, so positions count from the previous Take. Two
 * tests stand outside the fixture: one rebuilds the whole service over the same stored preferences
 * to show that the counters last, the other checks the inventory arithmetic behind the
 * cards-before lists directly.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "telemetry/game_analytics/analytics_events_test_support.h"

namespace telemetry {
namespace {

using gameplay_data::PlayerItemInfo;
using metagame::BagItemPrize;
using testing::SeenEvent;
using Keys = std::vector<std::string>;

// Builds the service once in the constructor. Tests then change the inherited fakes, such as the
// player's gems or id, and the same service picks the new values up on its next call.
class BagEventsTest : public testing::AnalyticsEventsTest {
 protected:
  BagEventsTest() : service(Build()) {}

  // The prize reaches the inventory before the screens report the opening.
  void Earn(const std::vector<BagItemPrize>& prize) {
    // Key is optional and is dereferenced unchecked, so a prize passed here must have an id on
    // each card.
    for (const BagItemPrize& card : prize) inventory.cache.EarnItem(*card.Key(), card.Quantity());
  }

  std::unique_ptr<AnalyticsWrapper> service;
};

TEST_F(BagEventsTest, AFreeBagReportsCoinsThenTheOpeningThenTheCards) {
  const std::vector<BagItemPrize> prize = {{"itemA", 2}, {"itemC", 1}};
  // Must come before OpenFreeBag, which subtracts the prize from the current inventory. The
  // fixture holds 3 itemA and no itemC, so this leaves 5 and 1, and the subtraction leads back to
  // 3 and 0.
  Earn(prize);
  service->OpenFreeBag(50, 0, prize);
  const std::vector<SeenEvent> seen = Take();
  ASSERT_EQ(Names(seen), (Keys{"SoftCurrencyVar", "OpenFreeBag", "CardVar"}));
  // The balance is the fake player's coins as they stand, 1000, with the 50 reported beside it and
  // not added. No HardCurrencyVar follows because the bag held 0 gems.
  EXPECT_EQ(seen[0].parameters, (AnalyticsParameters{{"BalanceAfter", "1000"}, {"Delta", "50"}, {"Kind", "FreeBag"}}));
  EXPECT_EQ(seen[1].parameters, (AnalyticsParameters{{"SoftCurrency", "50"},
                                                     {"HardCurrency", "0"},
                                                     {"Cards", "itemA:2|itemC:1"},
                                                     {"TotalFreeBagsOpened", "1"},
                                                     {"HighestUnlockedTour", "2"},
                                                     {"PlayerLeague", "silver"},
                                                     {"PlayerLeagueId", "league-7"}}));
  // The card owned only through this opening is listed with 0 copies before it.
  EXPECT_EQ(seen[2].parameters,
            (AnalyticsParameters{{"HighestUnlockedTour", "Tour2"},
                                 {"PlayerTrophies", "420"},
                                 {"Kind", "FreeBag"},
                                 {"Delta", "itemA:2|itemC:1"},
                                 {"PlayerCards", R"({"character":"itemB:1:1","coach":"itemA:3:2|itemC:0:0"})"},
                                 {"PlayerCardsAfter", R"({"character":"itemB:1:1","coach":"itemA:5:2|itemC:1:0"})"}}));
}

TEST_F(BagEventsTest, VictoryBagsKeepTheirOwnCounterAndKind) {
  // The first bag has 3 gems and yields four events, the second has none and yields three. That
  // puts the two openings at positions 2 and 5.
  service->OpenVictoryBag(10, 3, {});
  service->OpenVictoryBag(10, 0, {});
  const std::vector<SeenEvent> seen = Take();
  ASSERT_EQ(Names(seen), (Keys{"SoftCurrencyVar", "HardCurrencyVar", "OpenVictoryBag", "CardVar", "SoftCurrencyVar",
                               "OpenVictoryBag", "CardVar"}));
  EXPECT_EQ(seen[1]["Kind"], "VictoryBag");
  EXPECT_EQ(seen[3]["Kind"], "VictoryBag");
  EXPECT_EQ(seen[2]["TotalVictoryBagsOpened"], "1");
  EXPECT_EQ(seen[5]["TotalVictoryBagsOpened"], "2");
  EXPECT_FALSE(seen[5].Has("TotalFreeBagsOpened"));
  // Two victory bags have been opened by now, yet the free total starts at 1, so the counters do
  // not share storage. Even with 0 coins the currency event comes first, which is why the opening
  // is at position 1.
  service->OpenFreeBag(0, 0, {});
  EXPECT_EQ(Take()[1]["TotalFreeBagsOpened"], "1");
}

TEST_F(BagEventsTest, OnlyTheIncrementRaisesTheMatchBagCounter) {
  // Three increments give a total of 3 and no events. Both openings that follow must still report
  // 3, since OpenBag reads the counter without raising it.
  for (int bag = 0; bag < 3; ++bag) {
    service->IncrementOpenedMatchBagCount();
    EXPECT_TRUE(Take().empty());
  }
  service->OpenBag("gold", "Tour2", 0, 20, {}, {}, 0, 3600);
  service->OpenBag("gold", "Tour2", 0, 20, {}, {}, 0, 3600);
  const std::vector<SeenEvent> seen = Take();
  ASSERT_EQ(Names(seen), (Keys{"SoftCurrencyVar", "OpenBag", "CardVar", "SoftCurrencyVar", "OpenBag", "CardVar"}));
  EXPECT_EQ(seen[1]["TotalBagsOpened"], "3");
  EXPECT_EQ(seen[4]["TotalBagsOpened"], "3");
  EXPECT_EQ(seen[0]["Kind"], "MatchBag");
  EXPECT_EQ(seen[2]["Kind"], "MatchBag");
  // Pins the stored key, made of the player id and the counter name. Renaming it would make
  // existing players start again from zero.
  EXPECT_EQ(env.world.GetPreferences().GetInt("me:MatchBagsOpened"), 3);
}

TEST_F(BagEventsTest, AMatchBagOpeningListsTheCacheAsItIsNow) {
  const std::vector<BagItemPrize> prize = {{"itemA", 2}};
  Earn(prize);
  // The prize holds 5 gems, so a HardCurrencyVar is sent and the opening moves to position 2.
  service->OpenBag("gold", "Tour2", 5, 50, prize, {{"itemA", 2}}, 0, 3600);
  const std::vector<SeenEvent> seen = Take();
  ASSERT_EQ(Names(seen), (Keys{"SoftCurrencyVar", "HardCurrencyVar", "OpenBag", "CardVar"}));
  EXPECT_EQ(seen[1].parameters, (AnalyticsParameters{{"BalanceAfter", "100"}, {"Delta", "5"}, {"Kind", "MatchBag"}}));
  const SeenEvent& open = seen[2];
  // Still 100 and 1000, not 105 and 1050: the service reports the balances it finds, and this test
  // does not credit the fake player.
  EXPECT_EQ(open["PlayerHardNew"], "100");
  EXPECT_EQ(open["PlayerSoftNew"], "1000");
  EXPECT_EQ(open["PlayerCardsNew"], R"({"character":"itemB:1:1","coach":"itemA:5:2"})");
  EXPECT_EQ(open["AcquiredCards"], "itemA:2");
  EXPECT_EQ(open["UnlockedCards"], "itemA:2");
  // Zero because IncrementOpenedMatchBagCount was never called in this test.
  EXPECT_EQ(open["TotalBagsOpened"], "0");
  // Worked back from the 5 copies held after the prize: 5 - 2 = 3.
  EXPECT_EQ(seen[3]["PlayerCards"], R"({"character":"itemB:1:1","coach":"itemA:3:2"})");
}

TEST_F(BagEventsTest, AForcedOpeningRebuildsTheGemsBeforeThePrice) {
  // The fake player holds 100 gems, taken as the balance after paying, so PlayerHardOld is 100 +
  // 30 = 130.
  service->BuyOpenBagNow("gold", "Tour2", 1800, 3600, 30, true);
  EXPECT_EQ(TakeOne().parameters, (AnalyticsParameters{{"BagType", "gold"},
                                                       {"Tour", "Tour2"},
                                                       {"SecondsRemaining", "1800"},
                                                       {"InitialSeconds", "3600"},
                                                       {"PlayerHardOld", "130"},
                                                       {"PlayerHardNew", "100"},
                                                       {"Price", "30"},
                                                       {"HighestUnlockedTour", "2"},
                                                       {"HasAnyOtherBagBeingOpened", "True"},
                                                       {"TotalBagsOpened", "0"},
                                                       {"PlayerLeague", "silver"},
                                                       {"PlayerLeagueId", "league-7"},
                                                       {"Currency", "hard"},
                                                       {"Successful", "True"}}));
  // Adding the price of 30 to the largest 32-bit value would overflow, so this checks that the sum
  // stops at 2147483647.
  player.gems = std::numeric_limits<int32_t>::max();
  service->CancelBuyOpenBagNow("gold", "Tour2", 1800, 3600, 30, false, "NotEnoughGems");
  const SeenEvent cancelled = TakeOne();
  EXPECT_EQ(cancelled.name, "BuyOpenBagNow");
  EXPECT_EQ(cancelled["PlayerHardOld"], "2147483647");  // held, not wrapped
  // Compares the keys in order: Reason has to come last, straight after Successful.
  const Keys keys = cancelled.Keys();
  EXPECT_EQ(Keys(keys.end() - 2, keys.end()), (Keys{"Successful", "Reason"}));
  EXPECT_EQ(cancelled["Successful"], "False");
  EXPECT_EQ(cancelled["Reason"], "NotEnoughGems");
}

TEST_F(BagEventsTest, BagsWonAndUnlockingNameTheBagAndThePlayer) {
  // Supplies the match id that IncrementVictoryBag reads later. It does not count as a played
  // match, hence MatchCount 0 below.
  service->SetMatchMemory(2, "m-1", "eu", "me", "rival");
  service->NewBag("gold", "Tour2");
  service->StartOpeningBag("gold", "Tour2");
  service->BagSlotsAreFull();
  service->IncrementVictoryBag(2, 4);
  service->ShowSpeedUpButton("MainMenu");
  service->BagSpeedUp("gold", "Tour2", 1800, 30, 2, 5);
  service->BagSpeedUpNoVideo("gold", "Tour2", 1800);
  // clang-format off
  ExpectEvents({
      {"NewBag", {{"BagType", "gold"}, {"Tour", "Tour2"}, {"HighestUnlockedTour", "2"}, {"PlayerLeague", "silver"},
                  {"PlayerLeagueId", "league-7"}}},
      {"StartOpeningBag", {{"BagType", "gold"}, {"Tour", "Tour2"}, {"HighestUnlockedTour", "2"},
                           {"PlayerLeague", "silver"}, {"PlayerLeagueId", "league-7"}}},
      {"BagSlotsFull", {}},
      {"IncrementVictoryBag", {{"MatchId", "m-1"}, {"MatchCount", "0"}, {"Tour", "2"},
                               {"RemainingNecessaryVictories", "4"}, {"HighestUnlockedTour", "2"}}},
      {"ShowSpeedUpButton", {{"Placement", "MainMenu"}, {"PlayerId", "me"}}},
      {"BagSpeedUp", {{"BagType", "gold"}, {"Tour", "Tour2"}, {"SecondsRemainingBeforeSpeedUp", "1800"},
                      {"SpeedUpMinutes", "30"}, {"ChestVideosRemaning", "2"}, {"DailyVideosRemaining", "5"},
                      {"PlayerId", "me"}, {"PlayerLeague", "silver"}, {"PlayerLeagueId", "league-7"}}},
      {"BagSpeedUpNoVideo", {{"BagType", "gold"}, {"Tour", "Tour2"}, {"SecondsRemaining", "1800"}, {"PlayerId", "me"},
                             {"PlayerLeague", "silver"}, {"PlayerLeagueId", "league-7"}}},
  });
  // clang-format on
}

TEST_F(BagEventsTest, TwoPlayersOnOneDeviceCountApart) {
  service->OpenFreeBag(0, 0, {});
  service->IncrementOpenedMatchBagCount();
  // The same service carries on under another player id, so the counters have to look the id up on
  // each call and not keep the one they were built with.
  player.player_id = "other";
  service->OpenFreeBag(0, 0, {});
  service->OpenBag("gold", "Tour2", 0, 0, {}, {}, 0, 0);
  const std::vector<SeenEvent> seen = Take();
  // Each opening sends three events and the increment sends none, so the three openings are at
  // positions 1, 4 and 7. The last one reads 0 because the match bag was counted for the first
  // player only.
  EXPECT_EQ(seen[1]["TotalFreeBagsOpened"], "1");
  EXPECT_EQ(seen[4]["TotalFreeBagsOpened"], "1");
  EXPECT_EQ(seen[7]["TotalBagsOpened"], "0");
  const engine::Preferences& preferences = env.world.GetPreferences();
  EXPECT_EQ(preferences.GetInt("me:FreeBagsOpened"), 1);
  EXPECT_EQ(preferences.GetInt("other:FreeBagsOpened"), 1);
  EXPECT_EQ(preferences.GetInt("me:MatchBagsOpened"), 1);
}

TEST(BagCounters, SurviveARebuiltServiceOverTheStoredPreferences) {
  const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
  // The test name and process id keep parallel runs out of each other's folder, and clearing it
  // first drops counters left by an earlier run, which would raise the expected totals.
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() /
      ("dp_analytics_" + std::string(test->name()) + "_" + std::to_string(static_cast<long long>(::getpid())));
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  // Declared outside the session because both sessions use them. The service is given a plain
  // pointer to the player cache, so the cache must outlive each service.
  testing::MemoryProtectedStore store;
  testing::FakePlayerCache player;

  // Each session: a world over the stored file and a service over it; what the sink saw.
  const auto session = [&](const std::function<void(AnalyticsWrapper&)>& play) {
    engine::WorldOptions options;
    options.persistent_data = folder;
    testing::AnalyticsWorld env(std::move(options));
    // A new sink for each session, so the returned list holds that session's events alone. It is
    // added before the service is used so that no event is missed.
    auto sink = std::make_shared<RecordingLogger>();
    Analytics::AddLogger(env.world, sink);
    metagame::Player account({env.world.GetPreferences(), store}, "test", "token", "me");
    AnalyticsWrapper::Dependencies dependencies;
    dependencies.playerCache = &player;
    AnalyticsWrapper service(env.world, account, std::move(dependencies));
    play(service);
    return sink->events;
  };
  // Leaves behind one free, one victory and two match bags. Its events are ignored; only the
  // stored counters matter to the next session.
  session([](AnalyticsWrapper& service) {
    service.OpenFreeBag(0, 0, {});
    service.OpenVictoryBag(0, 0, {});
    service.IncrementOpenedMatchBagCount();
    service.IncrementOpenedMatchBagCount();
  });
  const std::vector<RecordedEvent> events = session([](AnalyticsWrapper& service) {
    service.OpenFreeBag(0, 0, {});
    service.OpenVictoryBag(0, 0, {});
    service.OpenBag("gold", "Tour2", 0, 0, {}, {}, 0, 0);
  });
  // Three openings of three events each. The check stops the test before the fixed positions below
  // could run past the end.
  ASSERT_EQ(events.size(), 9u);
  // One free bag from the first session plus one from this session gives 2, and the victory bag
  // works out the same way. The match total of 2 comes wholly from the first session, as this one
  // never increments it.
  EXPECT_EQ(events[1].parameters[3], (std::pair<std::string, std::string>{"TotalFreeBagsOpened", "2"}));
  EXPECT_EQ(events[4].parameters[3], (std::pair<std::string, std::string>{"TotalVictoryBagsOpened", "2"}));
  const testing::SeenEvent open_bag{events[7].event_id, events[7].parameters};
  EXPECT_EQ(open_bag["TotalBagsOpened"], "2");
  std::filesystem::remove_all(folder);
}

TEST(InventoryBeforeItemId, TakesTheChangeFromCopiesAndLeavesTheInputAlone) {
  // itemA appears twice on purpose: a change applies to each entry with that id. Taking 2 off
  // gives 3 and -1, so counts may go below zero. An unknown id changes nothing and adds no entry.
  const std::vector<PlayerItemInfo> after = {{"itemA", 5, 2, true, false},
                                             {"itemB", 1, 1, false, true},
                                             {std::nullopt, 0, 0, false, false},
                                             {"itemA", 1, 3, false, false}};
  // Reduces each inventory to its copy counts. In the list case the two itemA changes add up to 3,
  // giving 5 - 3 = 2 and 1 - 3 = -2, and the entry without an id stays at 0. In the last case 1 +
  // 2147483648 does not fit and stops at the 32-bit maximum.
  const auto copies = [](const std::vector<PlayerItemInfo>& items) {
    std::vector<int32_t> counts;
    for (const PlayerItemInfo& item : items) counts.push_back(item.CopiesOwned());
    return counts;
  };
  // clang-format off
  const std::pair<std::vector<PlayerItemInfo>, std::vector<int32_t>> cases[] = {
      {AnalyticsWrapper::InventoryBeforeItemId(after, "itemA", 2),                     {3, 1, 0, -1}},
      {AnalyticsWrapper::InventoryBeforeItemId(after, "itemB", -1),                    {5, 2, 0, 1}},   // consumption
      {AnalyticsWrapper::InventoryBeforeItemId(after, "ghost", 7),                     {5, 1, 0, 1}},
      {AnalyticsWrapper::InventoryBeforeItemId(after, "itema", 1),                     {5, 1, 0, 1}},   // ordinal
      {AnalyticsWrapper::InventoryBeforeItemId(after, {{"itemA", 1}, {"itemB", 1}, {"itemA", 2}, {std::nullopt, 9}}),
                                                                                       {2, 0, 0, -2}},
      {AnalyticsWrapper::InventoryBeforeItemId(after, "itemB", std::numeric_limits<int32_t>::min()),
                                                                                       {5, std::numeric_limits<int32_t>::max(), 0, 1}},
  };
  // clang-format on
  for (const auto& [before, expected] : cases) EXPECT_EQ(copies(before), expected);
  // The helper works on a copy, so callers can go on to report the same list as the inventory
  // after the change.
  EXPECT_EQ(copies(after), (std::vector<int32_t>{5, 1, 0, 1}));
  // Level, equipped and new flags carry over unchanged; the copy count is the one value that
  // moves.
  const PlayerItemInfo& copy = cases[0].first[0];
  EXPECT_EQ(copy.ItemId(), "itemA");
  EXPECT_EQ(copy.Level(), 2);
  EXPECT_TRUE(copy.Equipped());
  EXPECT_TRUE(cases[1].first[1].IsNew());
}

}  // namespace
}  // namespace telemetry
