/*
 * Drives a BagCache on a clock that the tests set by hand and checks slot states, queue contents,
 * points, thrown errors and the number of notifications. The fixture builds the cache over shared
 * player, premium, season and config objects, attaches an observer and a victory-points handler,
 * and leaves loading to each test. A test loads a chests payload, clears the observer's count with
 * Take where the load should not count, calls a write and reads the result back. Times are offsets
 * from kNewYear, where the clock starts, so a slot's state depends on both the payload and the
 * clock. The last test runs a whole session and compares a single log of everything raised.
 */
#include "metagame/caches/bag_cache.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "metagame/caches/season_bag_test_support.h"
#include "metagame/models/config_test_support.h"

namespace metagame {
namespace {

using core::Json;
using testing::CountingObserver;
using testing::kNewYear;

// Makes an occupied slot whose state follows from locked_until: the zero date reads ReadyToOpen, a
// time after the clock's Opening, and a time at or before it Collect.
Json Slot(const char* locked_until, const char* sub_type = "silver") {
  return {{"occupied", true}, {"tour", "Tour1"},   {"lockedUntil", locked_until}, {"subType", sub_type},
          {"isNew", false},   {"speedUpCount", 0}, {"todaySpeedUpCount", 0}};
}
// An empty slot still carries its daily speed-up counter, but needs neither a type nor a tour to
// be read.
const Json kEmptySlot = {{"occupied", false}, {"todaySpeedUpCount", 0}};
// The zero date marks a bag whose unlock has not been started; it is not treated as a time long
// past, which would read as Collect.
constexpr const char* kNotStarted = "0001-01-01T00:00:00Z";

// Member order matters here: the cache is built before the observer and the subscription that
// attach to it, and is destroyed after them.
class BagCacheTest : public testing::SeasonWorld {
 protected:
  // The handler copies the unlock time and the points instead of keeping the bag's address,
  // because a record is valid only until the next write of its collection.
  BagCacheTest() {
    victory_subscription_ = cache_.AddVictoryBagPointsChangedObserver([this](const VictoryBag& bag, int32_t points) {
      victory_events_.push_back({bag.UnlockAt(), points});
    });
  }

  // Puts the cache back to the fixture's state, whatever a test did before, and adds one
  // notification to the observer's count.
  void Load() { cache_.UpdateCache(testing::CacheFixture("chests.json")); }
  // The fixture with its slots replaced.
  void LoadSlots(std::vector<Json> slots) {
    // The slots must not be empty, since front() needs an element. They are taken by value, so the
    // date added below does not reach the caller's table rows.
    Json chests = testing::CacheFixture("chests.json");
    // The refresh time for the whole cache is read from the first slot, and a load without it
    // fails, so it is added here even when that slot is empty.
    slots.front()["speedUpRefreshTime"] = "2026-01-02T00:00:00Z";
    chests["matchChests"] = slots;
    cache_.UpdateCache(chests);
  }
  // States are worked out against the clock at the moment of the call, so the same slots can give
  // another answer after the clock moves, without any write.
  std::vector<MatchBagState> States() const {
    std::vector<MatchBagState> states;
    for (const MatchBag& bag : cache_.MatchBags()) states.push_back(bag.GetBagState(clock_));
    return states;
  }

  // The unlock time tells which victory bag raised the event, as the fixture's two bags have
  // different ones. The defaulted comparison lets a test compare whole event lists.
  struct VictoryEvent {
    int64_t bag_unlock_at;
    int32_t points;
    bool operator==(const VictoryEvent&) const = default;
  };

  BagCache cache_{player_cache_, premium_cache_, season_cache_, bags_, runtime_, quests_, tours_, clock_};
  // Attached before any load, so Count includes the loads themselves. Take returns the count and
  // sets it back to zero.
  CountingObserver<IBagCacheReadonly> observer_{cache_};
  std::vector<VictoryEvent> victory_events_;
  // Declared last and so destroyed first: the handler is gone before the vector it writes to and
  // the cache it listens to.
  core::Subscription victory_subscription_;
};

TEST_F(BagCacheTest, TheChestsPayloadFillsEveryCollection) {
  Load();
  EXPECT_EQ(observer_.Count(), 1);
  using S = MatchBagState;
  EXPECT_EQ(States(), (std::vector<S>{S::ReadyToOpen, S::Empty, S::Opening, S::Empty}));
  // Slot 1 is empty and still keeps its count of 2, which a bag put there later takes over.
  EXPECT_EQ(cache_.MatchBags()[1].TodaySpeedUpCount(), 2);
  EXPECT_EQ(cache_.EmptyMatchBagSlots(), 2);
  EXPECT_EQ(cache_.GetFirstEmptyMatchBagSlot(), 1);
  EXPECT_TRUE(cache_.IsAlreadyUnlocking());
  // Comparing addresses shows that the query hands out the record inside the slot list, not a
  // copy.
  EXPECT_EQ(cache_.GetUnlockingMatchBag(), &cache_.MatchBags()[2]);
  // Slot 2 is the only Opening one, so it is not "another" for itself but is for slot 0.
  EXPECT_FALSE(cache_.IsAnotherAlreadyUnlocking(2));
  EXPECT_TRUE(cache_.IsAnotherAlreadyUnlocking(0));
  EXPECT_EQ(cache_.SecondsToNextMatchBagUnlock(), 3600);

  // This bag's waiting time ended a day before the clock's, so only its 2 missing points hold it
  // back: it is neither available nor in cooldown.
  EXPECT_EQ(cache_.ClosestToOpenVictoryBag()->Points(), 8);
  EXPECT_EQ(cache_.ClosestToOpenVictoryBag()->PointsToUnlock(), 10);
  EXPECT_EQ(cache_.FarthestToOpenVictoryBag()->UnlockAt(), kNewYear + 7200);
  EXPECT_EQ(cache_.AvailableVictoryChests(), 0);
  EXPECT_FALSE(cache_.IsVictoryChestInCooldown());
  EXPECT_EQ(cache_.AvailableFreeChests(), 1);
  EXPECT_TRUE(cache_.ClosestToOpenFreeBag()->IsNew());
  EXPECT_EQ(cache_.FarthestToOpenFreeBag()->UnlockAt(), kNewYear + 1800);

  EXPECT_EQ(cache_.CountPendingChests(), 1);
  EXPECT_EQ(cache_.NextPendingBag()->Type(), "gold");
  ASSERT_TRUE(cache_.HasInterruptedBagToOpen());
  EXPECT_EQ(cache_.NextOpeningBagInQueue()->ContentType(), "sponsor");
  EXPECT_EQ(cache_.GetQuestChest()->PointsFilled(), 40);
  EXPECT_EQ(cache_.GetQuestChest()->PointsToClaim(), 50);
}

TEST_F(BagCacheTest, SlotQueriesFollowTheSlotStates) {
  struct Row {
    const char* name;
    std::vector<Json> slots;
    bool available;
    bool open;
    int64_t seconds_to_unlock;
  };
  // With no Opening slot the query answers the int64 maximum, so a caller has to test for it
  // before showing a time.
  constexpr int64_t kNone = std::numeric_limits<int64_t>::max();
  // clang-format off
  const Row rows[] = {
      {"ready and empty",    {Slot(kNotStarted), kEmptySlot},                               true,  false, kNone},
      {"ready and collect",  {Slot(kNotStarted), Slot("2025-12-31T23:59:59Z")},             false, true,  kNone},
      {"only empty",         {kEmptySlot, kEmptySlot},                                      false, false, kNone},
      {"two unlocking",      {Slot("2026-01-01T00:01:40Z"), Slot("2026-01-01T00:00:50Z")},  false, false, 50},
      {"collect at the second", {Slot("2026-01-01T00:00:00Z")},                             false, true,  kNone},
  };
  // clang-format on
  for (const Row& row : rows) {
    // The rows can share one cache because a load replaces every slot. The clock stays at
    // 00:00:00, so the two unlocking slots have 100 and 50 seconds left and the smaller wins. One
    // Collect slot is enough to make AvailableMatchBags false.
    LoadSlots(row.slots);
    EXPECT_EQ(cache_.AvailableMatchBags(), row.available) << row.name;
    EXPECT_EQ(cache_.OpenMatchBags(), row.open) << row.name;
    EXPECT_EQ(cache_.SecondsToNextMatchBagUnlock(), row.seconds_to_unlock) << row.name;
  }
}

TEST_F(BagCacheTest, TheSpeedUpRefreshExpiresStrictlyAfterItsSecond) {
  Load();
  // The fixture's refresh time is exactly one day after kNewYear. At that second the counters are
  // not yet expired, whereas a slot at its unlock second already reads Collect.
  clock_.Set(kNewYear + 86400);
  EXPECT_FALSE(cache_.Expired());
  clock_.Advance(1);
  EXPECT_TRUE(cache_.Expired());
}

TEST_F(BagCacheTest, AFailingLoadChangesNothingAndNotifiesNobody) {
  Load();
  // Moves the points from the fixture's 40 to 45, so a load that wrote the quest chest before
  // failing would show up as 40.
  cache_.IncreaseQuestChestPoints(5);
  observer_.Take();
  // Each entry damages one part of a fresh payload, so the failures come at different depths of
  // the read.
  const std::vector<std::function<void(Json&)>> breaks = {
      [](Json& c) { c.erase("matchChests"); },
      [](Json& c) { c["matchChests"] = Json::array(); },
      [](Json& c) { c["matchChests"][0].erase("speedUpRefreshTime"); },
      [](Json& c) { c["victoryChests"][1].erase("tours"); },
      [](Json& c) { c.erase("freeChests"); },
      [](Json& c) { c["pendingChests"][0].erase("isNew"); },
      [](Json& c) { c["questChests"] = Json::array(); },
      [](Json& c) { c["questChests"][0]["subType"] = "q_unknown"; },
      // The last member read: everything before it has parsed.
      [](Json& c) { c["openingChestQueue"][0].erase("rerollsLeft"); },
      [](Json& c) { c = Json::array(); },
  };
  for (size_t i = 0; i < breaks.size(); ++i) {
    Json chests = testing::CacheFixture("chests.json");
    // Fills a slot that is empty in the cache. If the new slots leaked in from a failed load, one
    // empty slot would be counted below instead of two.
    chests["matchChests"][1] = Slot(kNotStarted);
    breaks[i](chests);
    // The exception types differ: malformed JSON gives a JsonError, while the unknown quest
    // sub-type gives std::out_of_range.
    EXPECT_ANY_THROW(cache_.UpdateCache(chests)) << i;
    EXPECT_EQ(cache_.EmptyMatchBagSlots(), 2) << i;
    EXPECT_EQ(cache_.GetQuestChest()->PointsFilled(), 45) << i;
    EXPECT_EQ(cache_.CountPendingChests(), 1) << i;
  }
  EXPECT_EQ(observer_.Count(), 0);
  // Without the optional queues the load stands, with both queues empty.
  Json minimal = testing::CacheFixture("chests.json");
  // One queue is left out and the other is null, so both ways of saying "none" are covered. The
  // pending bag from the earlier load must go, not stay.
  minimal.erase("pendingChests");
  minimal["openingChestQueue"] = nullptr;
  cache_.UpdateCache(minimal);
  EXPECT_FALSE(cache_.HasPendingChest());
  EXPECT_EQ(cache_.NextOpeningBagInQueue(), nullptr);
}

TEST_F(BagCacheTest, AWonBagGoesOnlyIntoAnEmptySlotAndADroppedOneIsLogged) {
  Load();
  observer_.Take();
  testing::LogRecorder log;
  // Slot 0 already holds a silver bag. The call does not throw for this, so the log entry is the
  // only sign that the gold bag was dropped.
  cache_.AddBagAtIndex(0, "gold", "Tour2", std::nullopt, 3);
  EXPECT_EQ(cache_.MatchBags()[0].Type(), "silver");
  EXPECT_EQ(observer_.Take(), 0);
  ASSERT_EQ(log.Events().size(), 1u);
  EXPECT_EQ(log.Events()[0].level, core::LogEventLevel::Warning);
  EXPECT_EQ(*log.Events()[0].FindProperty("bagType"), "gold");

  cache_.AddBagAtIndex(1, "gold", "Tour2", "step-1", 3);
  const MatchBag& won = cache_.MatchBags()[1];
  EXPECT_EQ(won.GetBagState(clock_), MatchBagState::ReadyToOpen);
  // The daily count belongs to the slot, not to the bag: the 2 loaded with the empty slot survives
  // the new bag.
  EXPECT_EQ(won.TodaySpeedUpCount(), 2);
  EXPECT_EQ(won.TutorialId(), "step-1");
  EXPECT_TRUE(won.IsNew());
  EXPECT_EQ(observer_.Take(), 1);
  // The fixture has slots 0 to 3, so 4 is the first index outside.
  EXPECT_THROW(cache_.AddBagAtIndex(4, "gold", "Tour2", std::nullopt, 3), std::out_of_range);
}

TEST_F(BagCacheTest, SlotWritesNotifyByTheirRule) {
  Load();
  observer_.Take();
  cache_.StartUnlockingBag(0);
  EXPECT_EQ(cache_.MatchBags()[0].UnlockAt(), kNewYear + 10800);  // silver unlocks in 3 h
  EXPECT_EQ(observer_.Take(), 1);
  // Two silent writes in a row; a caller that wants the screen to follow them has to cause a
  // notification some other way.
  cache_.UnlockedBag(0, kNewYear + 10000);
  cache_.MarkBagNotNew(0);
  EXPECT_EQ(cache_.MatchBags()[0].UnlockAt(), kNewYear + 10000);
  EXPECT_FALSE(cache_.MatchBags()[0].IsNew());
  EXPECT_EQ(observer_.Take(), 0);
  const int32_t speedUps = cache_.MatchBags()[0].SpeedUpCount();
  const int32_t today = cache_.MatchBags()[0].TodaySpeedUpCount();
  cache_.SpedUpBag(0, 30);
  // 30 minutes are 1800 seconds, taken from the stored unlock time and not from the clock: 10000 -
  // 1800 leaves 8200 after kNewYear.
  EXPECT_EQ(cache_.MatchBags()[0].UnlockAt(), kNewYear + 10000 - 1800);
  EXPECT_EQ(cache_.MatchBags()[0].SpeedUpCount(), speedUps + 1);
  EXPECT_EQ(cache_.MatchBags()[0].TodaySpeedUpCount(), today + 1);
  EXPECT_EQ(observer_.Take(), 1);
  cache_.CollectedPrize(2);
  EXPECT_EQ(cache_.MatchBags()[2].GetBagState(clock_), MatchBagState::Empty);
  // Collecting only makes the slot read as empty; the old type is still there, so the state must
  // be checked before the type is used.
  EXPECT_EQ(cache_.MatchBags()[2].Type(), "gold");
  EXPECT_EQ(observer_.Take(), 1);
  cache_.AddBagAtIndex(2, "bronze", "Tour1", std::nullopt, 0);
  // The slot is valid and was filled without complaint; the throw comes from looking up "bronze"
  // in the bags config. That happens before the write, so the bag still has the zero date.
  EXPECT_THROW(cache_.StartUnlockingBag(2), std::out_of_range);
  EXPECT_EQ(cache_.MatchBags()[2].UnlockAt(), MetagameUtils::kZeroDateUnixSeconds);
  EXPECT_THROW(cache_.CollectedPrize(-1), std::out_of_range);
}

TEST_F(BagCacheTest, VictoryPointsSpillOverToTheFarthestBagOnlyOnceItsTimeHasCome) {
  Load();
  // Both bags' times reached: 8 of 10 plus 5 fills the first and gives 3 on.
  clock_.Set(kNewYear + 7200);
  EXPECT_EQ(cache_.IncrementPoints(5), nullptr);
  // Only the first bag's 2 points are reported. The 3 that spill over raise no event, so a
  // listener has to read the farthest bag to see them.
  EXPECT_EQ(victory_events_, (std::vector<VictoryEvent>{{kNewYear - 86400, 2}}));
  EXPECT_EQ(cache_.ClosestToOpenVictoryBag()->Points(), 10);
  EXPECT_EQ(cache_.FarthestToOpenVictoryBag()->Points(), 3);

  // The farthest bag still waiting: the surplus is dropped.
  Load();
  // The first part's event is still in the list, and a reload does not clear it.
  victory_events_.clear();
  clock_.Set(kNewYear);
  EXPECT_EQ(cache_.IncrementPoints(5), nullptr);
  EXPECT_EQ(cache_.FarthestToOpenVictoryBag()->Points(), 0);

  // Short of the target: the bag is returned to report what it misses.
  Load();
  // The pointer leads into the cache's own list and is read before any further write to the
  // victory bags.
  const VictoryBag* short_bag = cache_.IncrementPoints(1);
  ASSERT_NE(short_bag, nullptr);
  EXPECT_EQ(short_bag->Points(), 9);
  EXPECT_EQ(observer_.Count(), 3);  // the three loads only
}

TEST_F(BagCacheTest, AClosestVictoryBagOnCooldownTakesNothing) {
  Json chests = testing::CacheFixture("chests.json");
  // Ten minutes from now is still earlier than the other bag's two hours, so this bag stays the
  // closest one and is asked first.
  chests["victoryChests"][0]["unavailableUntil"] = "2026-01-01T00:10:00Z";
  cache_.UpdateCache(chests);
  EXPECT_TRUE(cache_.IsVictoryChestInCooldown());
  const VictoryBag* bag = cache_.IncrementPoints(5);
  // A non-null answer means "not ready to open", which covers a bag that is waiting as well as one
  // short of points.
  ASSERT_NE(bag, nullptr);
  EXPECT_EQ(bag->Points(), 8);
  EXPECT_TRUE(victory_events_.empty());
}

TEST_F(BagCacheTest, WithoutVictoryOrFreeBagsQueriesAnswerNoneAndCollectsFail) {
  Json chests = testing::CacheFixture("chests.json");
  // Empty lists are accepted for victory and free bags, unlike the slots and the quest chest,
  // where an empty array fails the load.
  chests["victoryChests"] = Json::array();
  chests["freeChests"] = Json::array();
  cache_.UpdateCache(chests);
  observer_.Take();
  EXPECT_FALSE(cache_.IsVictoryChestInCooldown());
  EXPECT_EQ(cache_.ClosestToOpenVictoryBag(), nullptr);
  EXPECT_EQ(cache_.FarthestToOpenFreeBag(), nullptr);
  // Null here means that there is no bag at all, the same answer as for a closest bag that is
  // ready; IsVictoryChestInCooldown does not tell these apart either.
  EXPECT_EQ(cache_.IncrementPoints(5), nullptr);
  // The empty callback is never reached, as the missing bag is found first. The quest chest's 40
  // points below confirm that nothing was paid out.
  EXPECT_THROW(cache_.CollectedVictoryBag("2026-01-02T00:00:00Z", {}), std::logic_error);
  EXPECT_THROW(cache_.CollectedFreeBag("2026-01-02T00:00:00Z"), std::logic_error);
  EXPECT_EQ(cache_.GetQuestChest()->PointsFilled(), 40);
  EXPECT_EQ(observer_.Count(), 0);
}

TEST_F(BagCacheTest, ACollectedVictoryBagFeedsTheTrackWithPremiumElseTheQuestChest) {
  Load();
  season_cache_.UpdateCache(testing::CacheFixture("season.json"));
  observer_.Take();
  std::vector<RewardsTrack::Progress> season_callbacks;
  const SeasonScoreIncremented on_incremented = [&](const RewardsTrack::Progress& p) { season_callbacks.push_back(p); };

  SetPremium(false);
  cache_.CollectedVictoryBag("2026-01-02T00:00:00Z", on_incremented);
  // The restarted bag is now due at +86400, later than the other's +7200, so the two have swapped
  // places and it is found as the farthest.
  EXPECT_EQ(cache_.FarthestToOpenVictoryBag()->Points(), 0);
  EXPECT_EQ(cache_.FarthestToOpenVictoryBag()->UnlockAt(), kNewYear + 86400);
  EXPECT_EQ(cache_.GetQuestChest()->PointsFilled(), 45);  // a medium daily quest's 5 points
  // Feeding the quest chest notifies once by itself and the collection once more. With premium the
  // quest chest is not touched, which leaves a single notification.
  EXPECT_EQ(observer_.Take(), 2);
  EXPECT_TRUE(season_callbacks.empty());

  SetPremium(true);
  cache_.CollectedVictoryBag("2026-01-02T00:00:00Z", on_incremented);
  EXPECT_EQ(cache_.GetQuestChest()->PointsFilled(), 45);
  // The season fixture starts the track at a score of 10, and the bag's claim score of 4 brings it
  // to 14.
  EXPECT_EQ(season_callbacks, (std::vector<RewardsTrack::Progress>{{10, 14, 4, false}}));
  EXPECT_EQ(observer_.Take(), 1);

  EXPECT_THROW(cache_.CollectedVictoryBag("tomorrow", on_incremented), core::JsonError);
  // After two collections both bags wait until +86400, so an unchanged value here shows that the
  // bad date was rejected before the write.
  EXPECT_EQ(cache_.ClosestToOpenVictoryBag()->UnlockAt(), kNewYear + 86400);
  EXPECT_EQ(observer_.Count(), 0);
}

TEST_F(BagCacheTest, AClaimedQuestChestCarriesItsSurplusToTheNextInTheCycle) {
  Load();
  // 40 + 20 makes 60 against a price of 50; the claim below carries the remaining 10 over to the
  // next chest.
  cache_.IncreaseQuestChestPoints(20);
  observer_.Take();
  cache_.ClaimQuestChest();
  const QuestBag& chest = *cache_.GetQuestChest();
  EXPECT_EQ(chest.PointsFilled(), 10);
  EXPECT_EQ(chest.PositionInCycle(), 2);
  EXPECT_EQ(chest.SubType(), "q_big");
  EXPECT_EQ(chest.PointsToClaim(), 120);
  // Tour2 needs half its 800-trophy ceiling; the player holds 112 there, 400 in Tour1.
  EXPECT_EQ(chest.TourID(), "Tour1");
  EXPECT_EQ(observer_.Take(), 1);
  cache_.MakeQuestChestFull();
  EXPECT_TRUE(cache_.GetQuestChest()->IsFilled());
}

TEST_F(BagCacheTest, TheFreeChestTourIsTheHighestWhoseThresholdTheTrophiesReach) {
  ToursConfigs tours;
  // The trophy ceilings are 20, 30 and 40 and half of each is needed, so the thresholds are 10, 15
  // and 20. 15 trophies in Tour2 reach it, 14 fall back to Tour1, and 20 in Tour3 count even when
  // Tour2 is missed.
  tours.UpdateConfig(Json::parse(R"({"hash": "t", "content": {"tours": [
    {"id": "Tour1", "name": "t1", "trophiesToUnlock": 0, "maxTrophies": 20, "registrationFee": {"value": 0},
     "winner": {"softCurrency": 1, "trophy": 1}, "loser": {"trophy": -1}, "lossesToRelock": 0, "capLevel": 1},
    {"id": "Tour2", "name": "t2", "trophiesToUnlock": 20, "maxTrophies": 30, "registrationFee": {"value": 0},
     "winner": {"softCurrency": 1, "trophy": 1}, "loser": {"trophy": -1}, "lossesToRelock": 0, "capLevel": 1},
    {"id": "Tour3", "name": "t3", "trophiesToUnlock": 30, "maxTrophies": 40, "registrationFee": {"value": 0},
     "winner": {"softCurrency": 1, "trophy": 1}, "loser": {"trophy": -1}, "lossesToRelock": 0, "capLevel": 1}]}})"));
  // A separate cache is needed because the tours config is bound at construction. It is never
  // loaded: the query uses only the player's trophies and the config, and sees each player update
  // through the shared reference.
  BagCache cache(player_cache_, premium_cache_, season_cache_, bags_, runtime_, quests_, tours, clock_);
  struct Row {
    Json tours;
    const char* tour;
  };
  // clang-format off
  const Row rows[] = {
      {{{"Tour1", {{"trophies", 10}, {"relocked", false}}}, {"Tour2", {{"trophies", 15}, {"relocked", false}}}}, "Tour2"},
      {{{"Tour1", {{"trophies", 10}, {"relocked", false}}}, {"Tour2", {{"trophies", 14}, {"relocked", false}}}}, "Tour1"},
      {{{"Tour1", {{"trophies", 9}, {"relocked", false}}},  {"Tour2", {{"trophies", 14}, {"relocked", false}}}}, "Tour1"},  // none: the first non-practice tour
      {{{"Tour2", {{"trophies", 14}, {"relocked", false}}}, {"Tour3", {{"trophies", 20}, {"relocked", false}}}}, "Tour3"},
  };
  // clang-format on
  for (const Row& row : rows) {
    Json player = testing::CacheFixture("player.json");
    player["tours"] = row.tours;
    player_cache_.UpdateCache(player);
    EXPECT_EQ(cache.GetFreeChestSuitableTour(), row.tour) << row.tours.dump();
  }
}

TEST_F(BagCacheTest, RewardsAndAnswersFillThePendingQueue) {
  Load();  // one pending gold bag, not started
  PackReward reward(Json{{"chests", {{"silver", 1}, {"gold", 2}}}, {"chestsTourId", "Tour3"}});
  // Adds two gold bags and then one silver, ascending by type, behind the gold bag already
  // waiting.
  cache_.AddReward(reward);
  std::vector<std::string> types;
  std::vector<int32_t> ids;
  while (std::optional<MatchBag> bag = cache_.DequePendingBag()) {
    types.push_back(bag->Type());
    ids.push_back(bag->BagId());
    // Id 0 is the bag from the load, which is not started. The reward's bags have ids 1 to 3 and
    // can be collected at once.
    if (bag->BagId() > 0) {
      EXPECT_EQ(bag->GetBagState(clock_), MatchBagState::Collect);
      EXPECT_EQ(bag->TourId(), "Tour3");
    }
  }
  EXPECT_EQ(types, (std::vector<std::string>{"gold", "gold", "gold", "silver"}));
  EXPECT_EQ(ids, (std::vector<int32_t>{0, 1, 2, 3}));
  EXPECT_EQ(cache_.DequePendingBag(), std::nullopt);

  cache_.UpdatePendingChestsList(Json::array({Slot(kNotStarted, "gold"), Slot(kNotStarted, "silver")}));
  EXPECT_EQ(cache_.CountPendingChests(), 2);
  EXPECT_EQ(cache_.NextPendingBag()->BagId(), 0);
  // The first element is good and the second incomplete. The queue keeps its two bags, so the
  // array is read in full before anything is replaced.
  EXPECT_THROW(cache_.UpdatePendingChestsList(Json::array({Slot(kNotStarted), Json{{"occupied", true}}})),
               core::JsonError);
  EXPECT_EQ(cache_.CountPendingChests(), 2);
  cache_.UpdatePendingChestsList(Json());
  EXPECT_FALSE(cache_.HasPendingChest());
  EXPECT_EQ(observer_.Count(), 1);
}

TEST_F(BagCacheTest, TheOpeningQueueDropsOpenedBagsById) {
  Load();
  const Json opening = testing::CacheFixture("chests.json")["openingChestQueue"][0];
  Json second = opening;
  second["openingChestId"] = "op-2";
  // The same opening stands on both sides of the second one, to check that a removal by id takes
  // out every match.
  cache_.UpdateOpeningChestQueue(Json::array({opening, second, opening}));
  cache_.RemoveOpeningBag("op-1");
  EXPECT_EQ(cache_.NextOpeningBagInQueue()->Id(), "op-2");
  // If the first removal had left the later duplicate behind, it would still be queued after this
  // call and the next check would fail.
  cache_.RemoveOpeningBag("op-2");
  EXPECT_FALSE(cache_.HasInterruptedBagToOpen());
  EXPECT_EQ(observer_.Count(), 1);
}

TEST_F(BagCacheTest, TheFullSlotsPopupShowsOnceAndOnlyWithEverySlotFull) {
  LoadSlots({Slot(kNotStarted), kEmptySlot});
  // A refusal does not use up the one showing, and neither does the switched-off case below;
  // otherwise the later true could not happen.
  EXPECT_FALSE(cache_.ShouldShowFullSlotsPopup());
  SetRemote({{"EnableFullBagsPopup", false}});
  LoadSlots({Slot(kNotStarted), Slot(kNotStarted)});
  EXPECT_FALSE(cache_.ShouldShowFullSlotsPopup());
  // With no remote value the popup is on. The answer that follows sets a flag that no load resets,
  // so the second call gets false.
  SetRemote(Json::object());
  EXPECT_TRUE(cache_.ShouldShowFullSlotsPopup());
  EXPECT_FALSE(cache_.ShouldShowFullSlotsPopup());
}

TEST_F(BagCacheTest, SpeedUpLimitsComeFromTheRemoteConfiguration) {
  Load();  // today's speed-ups over the slots: 1 + 2
  SetRemote({{"BagsSpeedUp", {{"DailyAdsLimit", 3}, {"ChestAdsLimit", 1}}}});
  // The sum of 3 meets the limit of 3, so reaching it is enough. The 2 belong to slot 1, which is
  // empty: its count for the day still weighs in.
  EXPECT_TRUE(cache_.SpeedUpDailyLimitReached());
  EXPECT_FALSE(cache_.SpeedUpPerBagLimitReached(cache_.MatchBags()[0]));
  EXPECT_TRUE(cache_.SpeedUpPerBagLimitReached(cache_.MatchBags()[2]));
  SetRemote({{"BagsSpeedUp", {{"DailyAdsLimit", 4}}}});
  EXPECT_FALSE(cache_.SpeedUpDailyLimitReached());
}

TEST_F(BagCacheTest, DebugUnlocksOpenEveryFreeAndVictoryBag) {
  Load();
  cache_.UnlockFreeChests();
  cache_.UnlockVictoryChests();
  // Before the calls one free bag and no victory bag were available. A date long past alone would
  // not open the victory bags, so they get their points as well.
  EXPECT_EQ(cache_.AvailableFreeChests(), 2);
  EXPECT_EQ(cache_.AvailableVictoryChests(), 2);
  EXPECT_EQ(observer_.Count(), 1);
}

// A whole run on the fake clock: every state change, event and notification
// in the order a player's session produces them.
TEST_F(BagCacheTest, AScriptedSessionShowsStatesEventsAndNotifications) {
  // Both caches and all handlers write to this one list, so the order between bag, season and
  // callback entries is checked too.
  std::vector<std::string> log;
  const auto bags_observer = core::MakeCacheObserver<IBagCacheReadonly>([&](const IBagCacheReadonly& bags) {
    std::string line = "bags:";
    // The digits are the state values: 0 Empty, 1 ReadyToOpen, 2 Opening. A slot that turns to
    // Collect as time passes adds no line, because the clock notifies nobody.
    for (const MatchBag& bag : bags.MatchBags())
      line += " " + std::to_string(static_cast<int>(bag.GetBagState(clock_)));
    log.push_back(line + " quest " + std::to_string(bags.GetQuestChest()->PointsFilled()));
  });
  cache_.AddCacheObserverCallback(bags_observer, true);
  const auto season_observer = core::MakeCacheObserver<ISeasonCacheReadonly>([&](const ISeasonCacheReadonly& season) {
    log.push_back("season: score " + std::to_string(season.CurrentSeason()->RewardsTrack().Score()));
  });
  season_cache_.AddCacheObserverCallback(season_observer, true);
  // The subscription must be held in a variable: dropping it would remove the handler at once and
  // its lines would be missing.
  const core::Subscription victory =
      cache_.AddVictoryBagPointsChangedObserver([&](const VictoryBag& bag, int32_t points) {
        log.push_back("victory +" + std::to_string(points) + " = " + std::to_string(bag.Points()));
      });
  const core::Subscription incremented =
      season_cache_.AddIncrementedScoreHandler([&](const PlayerSeason& season, const RewardsTrack::Progress& p) {
        log.push_back("track " + season.Id() + " +" + std::to_string(p.Amount));
      });
  const SeasonScoreIncremented callback = [&](const RewardsTrack::Progress& p) {
    log.push_back("callback " + std::to_string(p.PreviousScore) + "->" + std::to_string(p.Score));
  };
  networking::EndMatchPlayerResult won;
  won.Score = 2;

  SetPremium(false);
  Load();
  season_cache_.UpdateCache(testing::CacheFixture("season.json"));
  // A won bag goes into the first empty slot.
  cache_.AddBagAtIndex(cache_.GetFirstEmptyMatchBagSlot(), "silver", "Tour1", std::nullopt, 0);
  // The unlocking gold bag runs out and is opened.
  clock_.Advance(3600);
  cache_.CollectedPrize(2);
  // The won bag is unlocked, the server's time is taken, and it is opened.
  cache_.StartUnlockingBag(1);
  // Five seconds less than the 10800 set locally. This write is silent, so the log has just the
  // line from StartUnlockingBag.
  cache_.UnlockedBag(1, clock_.Now() + 10795);
  EXPECT_EQ(cache_.SecondsToNextMatchBagUnlock(), 10795);
  clock_.Advance(10795);
  EXPECT_TRUE(cache_.OpenMatchBags());
  cache_.CollectedPrize(1);
  // Victory points fill the closest victory bag, which is collected without premium.
  EXPECT_EQ(cache_.IncrementPoints(2), nullptr);
  // The clock is now 14395 seconds past kNewYear, so both bags have waited long enough, but only
  // the closest has its 10 points.
  EXPECT_EQ(cache_.AvailableVictoryChests(), 1);
  cache_.CollectedVictoryBag("2026-01-02T00:00:00Z", callback);
  // The quest chest fills and is claimed.
  cache_.IncreaseQuestChestPoints(5);
  // 45 + 5 meets the price of 50 exactly, so the next chest starts at 0.
  cache_.ClaimQuestChest();
  // Season points: nothing without premium, the match's points with it.
  EXPECT_EQ(season_cache_.GiveMatchPoints(won, callback), 0);
  SetPremium(true);
  EXPECT_EQ(season_cache_.GiveMatchPoints(won, callback), 6);
  // The bag that was due at +7200 is now the closest. Its claim score of 4 on top of 16 reaches a
  // milestone, and the track then reads 0. The season's three entries come before the bag cache's
  // own notification, and the quest chest stays at 0.
  cache_.CollectedVictoryBag("2026-01-02T00:00:00Z", callback);

  // clang-format off
  EXPECT_EQ(log, (std::vector<std::string>{
      "bags: 1 0 2 0 quest 40",
      "season: score 10",
      "bags: 1 1 2 0 quest 40",
      "bags: 1 1 0 0 quest 40",
      "bags: 1 2 0 0 quest 40",
      "bags: 1 0 0 0 quest 40",
      "victory +2 = 10",
      "bags: 1 0 0 0 quest 45",
      "bags: 1 0 0 0 quest 45",
      "bags: 1 0 0 0 quest 50",
      "bags: 1 0 0 0 quest 0",
      "track S2 +6",
      "season: score 16",
      "callback 10->16",
      "track S2 +4",
      "season: score 0",
      "callback 16->0",
      "bags: 1 0 0 0 quest 0",
  }));
  // clang-format on
  EXPECT_EQ(season_cache_.CurrentSeason()->RewardsTrack().FreeTrack().LastUnlockedMilestoneIndex(), 0);
}

}  // namespace
}  // namespace metagame
