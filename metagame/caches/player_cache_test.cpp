/*
 * Checks PlayerCache from the outside: a write or a load goes in, then the getters and a counting
 * observer tell what changed and how many notifications came of it. The fixture wires one cache to
 * a real player record, lifetime events and tour config, and the tests feed it either the stored
 * player payload or a small inline one. Loads merge into what the cache holds, so the order of
 * calls inside a test matters. Where notifications are compared after earlier writes, the observer
 * is drained with Take first, so that the next reading covers just the step under test.
 */
#include "metagame/caches/player_cache.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "core/config/runtime_configuration.h"
#include "metagame/caches/cache_test_support.h"

namespace metagame {
namespace {

using testing::CountingObserver;

// The members are built in the order they are declared and destroyed in reverse. The cache takes
// references to the ones above it, so it must stand below them, and the observer must stand below
// the cache it watches.
class PlayerCacheTest : public ::testing::Test {
 protected:
  // The body runs after cache_ has been built, so the cache is handed a tour config that is not
  // filled yet. This works because it keeps a reference and reads the config at the time of a
  // call.
  PlayerCacheTest() { tours_.UpdateConfig(testing::ModelsFixture("tours.json")); }

  engine::Preferences preferences_;
  native::FileProtectedStore protected_store_{std::filesystem::temp_directory_path() / "dp_player_cache_unused.json"};
  Player player_{{preferences_, protected_store_}, "prod", "secret-token", "player-1"};
  PlayerLifetimeEvents lifetime_events_{player_, preferences_};
  ToursConfigs tours_;
  core::ReleaseRuntimeConfiguration runtime_;
  testing::OneKeyLocalization localization_;
  PlayerCache cache_{&player_, lifetime_events_, tours_, runtime_, localization_};
  CountingObserver<IPlayerCacheReadonly> observer_{cache_};
};

// Some of the expected values are derived instead of stored: 31 wins and 17 losses make 48
// matches, and the gems read 340 because nothing is reserved. The slowdown factor is taken at the
// maximum of 640 trophies, not at the current 512.
TEST_F(PlayerCacheTest, ThePlayerPayloadFillsTheCache) {
  cache_.UpdateCache(testing::CacheFixture("player.json"));
  EXPECT_EQ(observer_.Count(), 1);
  EXPECT_EQ(cache_.PlayerId(), "player-1");
  EXPECT_EQ(cache_.PlayerAccessToken(), "secret-token");
  EXPECT_EQ(cache_.Name(), "guest48213");
  EXPECT_FALSE(cache_.HasSetName());
  EXPECT_EQ(cache_.TutorialName(), "You");
  EXPECT_EQ(cache_.ProviderUserPicUrl(), "https://pictures.invalid/48213.png");
  EXPECT_EQ(cache_.SoftCurrency(), 12500);
  EXPECT_EQ(cache_.HardCurrency(), 340);
  EXPECT_EQ(cache_.Trophies(), 512);
  EXPECT_EQ(cache_.MaxTrophies(), 640);
  EXPECT_EQ(cache_.Wins(), 31);
  EXPECT_EQ(cache_.Losses(), 17);
  EXPECT_EQ(cache_.TotalMatches(), 48);
  EXPECT_EQ(cache_.TotalEarned(), 98000u);
  EXPECT_EQ(cache_.WinStreak(), 2);
  EXPECT_EQ(cache_.MaxWinStreak(), 7);
  EXPECT_EQ(cache_.RemainingAdsVideos(), 3);
  EXPECT_FLOAT_EQ(cache_.EloMu(), 27.5f);
  EXPECT_FLOAT_EQ(cache_.EloSigma(), 6.25f);
  EXPECT_FALSE(cache_.IsPayer());
  EXPECT_EQ(cache_.NameChangeCount(), 0);
  EXPECT_EQ(cache_.CreatedAt(), core::Get<core::DateTime>(core::Json{{"d", "2026-03-14T09:26:53Z"}}, "d"));
  EXPECT_EQ(cache_.GameCenterId(), "G:1234");
  EXPECT_EQ(cache_.FacebookId(), "");
  EXPECT_EQ(cache_.GetSyncProviderId(SyncProviderType::GooglePlay), "gp-987");
  EXPECT_EQ(cache_.GetSyncProviderId(SyncProviderType::Null), "");
  EXPECT_EQ(cache_.TrophiesInTour("Tour2"), 112);
  // A tour the player has not reached reads as 0 trophies and does not throw, unlike the trophy
  // writers, which need the tour to be present.
  EXPECT_EQ(cache_.TrophiesInTour("Tour4"), 0);
  EXPECT_EQ(cache_.HighestUnlockedTour()->TourId(), "Tour2");
  EXPECT_EQ(cache_.HighestAvailableTour(tours_)->TourId(), "Tour2");
  EXPECT_EQ(cache_.TourOrder(), (std::vector<std::string>{"Practice1", "Tour1", "Tour2", "Tour3", "Tour4"}));
  EXPECT_FLOAT_EQ(cache_.SlowdownFactor(), 1.1f);
  EXPECT_TRUE(cache_.IsShopUnlocked());
  EXPECT_TRUE(cache_.CanEnterMatchMaking());
}

// Runs one write per row and compares coins, gems and the exact number of notifications, so a
// doubled notification fails as surely as a missing one. Removing 500 from 200 shows the
// difference between the currencies: coins stop at 0, gems go on to -300.
TEST_F(PlayerCacheTest, WritesChangeValuesAndNotifyByTheirRule) {
  struct Row {
    const char* name;
    std::function<void(PlayerCache&)> write;
    int64_t coins;
    int32_t gems;
    int notifications;
  };
  // Each row starts from 200 coins and 200 gems.
  const BagPrize prize(-300, 5, {});
  // The gem amount is negative and larger than the 200 held, so the row ends at 200 - 250 = -50.
  // The bag prize likewise takes coins to 200 - 300 = -100, past the floor that RemoveSoftCurrency
  // keeps.
  PackReward reward;
  reward.SetSoftCurrency(40);
  reward.SetHardCurrency(-250);
  // clang-format off
  const std::vector<Row> rows = {
      {"remove coins below zero",   [](PlayerCache& c) { c.RemoveSoftCurrency(500); },  0,    200,  1},
      {"remove gems below zero",    [](PlayerCache& c) { c.RemoveHardCurrency(500); },  200,  -300, 1},
      {"add zero coins",            [](PlayerCache& c) { c.AddSoftCurrency(0); },       200,  200,  0},
      {"remove zero gems",          [](PlayerCache& c) { c.RemoveHardCurrency(0); },    200,  200,  0},
      {"add zero gems",             [](PlayerCache& c) { c.AddHardCurrency(0); },       200,  200,  0},
      {"remove zero coins",         [](PlayerCache& c) { c.RemoveSoftCurrency(0); },    200,  200,  0},
      {"add coins",                 [](PlayerCache& c) { c.AddSoftCurrency(25); },      225,  200,  1},
      {"add gems",                  [](PlayerCache& c) { c.AddHardCurrency(7); },       200,  207,  1},
      {"set negative coins",        [](PlayerCache& c) { c.SetSoftCurrency(-5); },      0,    200,  1},
      {"set negative gems",         [](PlayerCache& c) { c.SetHardCurrency(-5); },      200,  -5,   1},
      {"reserve gems",              [](PlayerCache& c) { c.SetReservedHardCurrency(20); }, 200, 180, 1},
      {"bag prize, no clamp",       [&](PlayerCache& c) { c.UpdatePlayerWithBagPrize(prize); }, -100, 205, 1},
      {"pack reward, no clamp",     [&](PlayerCache& c) { c.AddReward(reward); },       240,  -50,  1},
      {"match currencies",          [](PlayerCache& c) { c.UpdatePlayerCurrencies(900, 10); }, 900, 10, 0},
      {"name",                      [](PlayerCache& c) { c.SetName("Kit"); },           200,  200,  1},
      {"unknown sync provider",     [](PlayerCache& c) { c.SetSyncProviderId(static_cast<SyncProviderType>(9), "x"); }, 200, 200, 1},
      {"trophies without a tour",   [](PlayerCache& c) { c.AddTrophies(30, ""); },      200,  200,  1},
      {"silent match writes",       [](PlayerCache& c) { c.IncreaseWins(1); c.IncreaseLosses(1); c.UpdateMuAndSigma(1, 2); c.AddTourUnlocked("Tour3"); }, 200, 200, 0},
  };
  // clang-format on
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // A load does not touch the reservation, so it has to be cleared by hand. Otherwise the 20
    // gems reserved in one row would be missing from the rows after it, and the bag prize would
    // read 185 instead of 205.
    cache_.ClearReservedHardCurrency();
    cache_.UpdateCache(core::Json{{"softCurrency", 200}, {"hardCurrency", 200}});
    // Drops the notifications caused by the reset above, leaving just those of the row's own write
    // to be counted.
    observer_.Take();
    row.write(cache_);
    EXPECT_EQ(cache_.SoftCurrency(), row.coins);
    EXPECT_EQ(cache_.HardCurrency(), row.gems);
    EXPECT_EQ(observer_.Take(), row.notifications);
  }
}

// The reservation lives outside the state that a load replaces. With 20 reserved, 50 gems read as
// 30; after a load of 15 they read as 15 - 20 = -5, which also bars matchmaking until the
// reservation is cleared.
TEST_F(PlayerCacheTest, TheReservationHoldsGemsBackAndSurvivesALoad) {
  cache_.UpdateCache(core::Json{{"hardCurrency", 50}});
  cache_.SetReservedHardCurrency(20);
  EXPECT_EQ(cache_.HardCurrency(), 30);
  cache_.UpdateCache(core::Json{{"hardCurrency", 15}});
  EXPECT_EQ(cache_.HardCurrency(), -5);
  EXPECT_FALSE(cache_.CanEnterMatchMaking());
  cache_.ClearReservedHardCurrency();
  EXPECT_EQ(cache_.HardCurrency(), 15);
}

// A drop from 1000 to 900 coins leaves the earned total alone. The next call compares with the 900
// now held, so 1200 adds 300 and the total goes from 5000 to 5300.
TEST_F(PlayerCacheTest, MatchTotalsRaiseTotalEarnedOnlyByCoinsGained) {
  cache_.UpdateCache(core::Json{{"softCurrency", 1000}, {"totalEarned", 5000}});
  cache_.UpdatePlayerCurrencies(900, 10);
  EXPECT_EQ(cache_.TotalEarned(), 5000u);
  EXPECT_EQ(cache_.SoftCurrency(), 900);
  cache_.UpdatePlayerCurrencies(1200, 10);
  EXPECT_EQ(cache_.TotalEarned(), 5300u);
}

// Members missing from a payload follow different rules. Linked accounts and the slowdown curve
// are emptied, the name is kept, and tours are merged: two held plus Tour3 make three, with the
// 400 trophies of Tour1 intact.
TEST_F(PlayerCacheTest, ALoadRewritesAccountsAddsToursAndEmptiesTheCurve) {
  cache_.UpdateCache(testing::CacheFixture("player.json"));
  cache_.UpdateCache(core::Json{{"tours", {{"Tour3", {{"trophies", 5}, {"relocked", true}}}}}});
  EXPECT_EQ(cache_.GameCenterId(), "");
  EXPECT_EQ(cache_.GooglePlayId(), "");
  EXPECT_EQ(cache_.InfoPerTour().size(), 3u);
  EXPECT_EQ(cache_.TrophiesInTour("Tour1"), 400);
  EXPECT_TRUE(cache_.InfoPerTour().at("Tour3").Relocked());
  EXPECT_TRUE(cache_.SlowdownFactorSlope().empty());
  // With no curve the factor falls back to the neutral 1.0.
  EXPECT_FLOAT_EQ(cache_.SlowdownFactor(), 1.0f);
  EXPECT_EQ(cache_.Name(), "guest48213");
}

// The object payloads carry a valid coin value of 1 beside the broken member. A load that wrote
// straight into the cache would therefore show 1 coin instead of the 12500 from before.
TEST_F(PlayerCacheTest, AFailingLoadLeavesTheCacheAsItWasAndNotifiesNobody) {
  cache_.UpdateCache(testing::CacheFixture("player.json"));
  observer_.Take();
  const std::vector<core::Json> bad = {
      core::Json{{"softCurrency", 1}, {"hardCurrency", "lots"}},
      core::Json{{"softCurrency", 1}, {"tours", core::Json::array()}},
      core::Json{{"softCurrency", 1}, {"tours", {{"Tour4", {{"trophies", 3}}}}}},
      core::Json{{"softCurrency", 1}, {"slowdownFactorSlope", {{{"minTrophies", 0}}}}},
      core::Json{{"softCurrency", 1}, {"accounts", 3}},
      core::Json::array(),
  };
  // The same cache takes the payloads in turn, so damage left by one would also show up in the
  // checks of the next.
  for (const core::Json& payload : bad) {
    SCOPED_TRACE(payload.dump());
    EXPECT_THROW(cache_.UpdateCache(payload), core::JsonError);
    EXPECT_EQ(cache_.SoftCurrency(), 12500);
    EXPECT_EQ(cache_.GameCenterId(), "G:1234");
    EXPECT_EQ(cache_.InfoPerTour().size(), 2u);
    EXPECT_EQ(cache_.SlowdownFactorSlope().size(), 2u);
    EXPECT_EQ(observer_.Take(), 0);
  }
}

// Samples the curve below its start, on the rise and beyond it: -10 trophies give the neutral 1.0,
// 50 give 1.05, and both 150 and 250 give 1.1.
TEST_F(PlayerCacheTest, SlowdownFactorFollowsTheCurve) {
  cache_.UpdateCache(testing::CacheFixture("player.json"));
  EXPECT_FLOAT_EQ(cache_.GetSlowdownFactor(-10), 1.0f);
  EXPECT_FLOAT_EQ(cache_.GetSlowdownFactor(50), 1.05f);
  EXPECT_FLOAT_EQ(cache_.GetSlowdownFactor(150), 1.1f);
  EXPECT_FLOAT_EQ(cache_.GetSlowdownFactor(250), 1.1f);
}

TEST_F(PlayerCacheTest, HighestToursWalkTheMapAndTheConfig) {
  EXPECT_FALSE(cache_.HighestUnlockedTour().has_value());
  EXPECT_FALSE(cache_.HighestAvailableTour(tours_).has_value());
  // The practice tour and an unknown id both have number 0: the first met stays.
  cache_.UpdateInfoPerTour({{"Practice1", {}}, {"Unknown", {}}});
  EXPECT_EQ(cache_.HighestUnlockedTour()->TourId(), "Practice1");
  // Tour3 is inserted before Tour2 and still wins, so the tour's number decides and not its place
  // in the map.
  cache_.UpdateInfoPerTour({{"Tour3", {}}, {"Tour2", {}}});
  EXPECT_EQ(cache_.HighestUnlockedTour()->TourId(), "Tour3");

  // A fresh cache is needed because tours are merged and cache_ already holds the ones added
  // above.
  PlayerCache other{&player_, lifetime_events_, tours_, runtime_, localization_};
  const auto load = [&other](bool tour2_relocked) {
    other.UpdateCache(core::Json{{"tours",
                                  {{"Tour1", {{"trophies", 1}, {"relocked", false}}},
                                   {"Tour2", {{"trophies", 1}, {"relocked", tour2_relocked}}},
                                   {"Tour3", {{"trophies", 1}, {"relocked", false}}}}}});
  };
  // The missing practice tour is skipped; Tour2 and Tour3 share MinTrophies
  // and the stable order keeps Tour3 last; the missing Tour4 stops the walk.
  load(false);
  EXPECT_EQ(other.HighestAvailableTour(tours_)->TourId(), "Tour3");
  // A relocked tour that is no practice tour stops the walk.
  load(true);
  // The second load replaced the held entry of Tour2 with a relocked one, so the walk ends there
  // and Tour1 is the last tour passed.
  EXPECT_EQ(other.HighestAvailableTour(tours_)->TourId(), "Tour1");
}

// HasSetName looks at both the name and the change count, while TutorialName goes by the name
// alone. That is why "guest123" with one change counts as set and still reads "You". The guest
// prefix is case-sensitive: "Guest7" is an ordinary name.
TEST_F(PlayerCacheTest, GuestNamesAndStatistics) {
  cache_.UpdateCache(core::Json{{"name", "guest123"}});
  EXPECT_FALSE(cache_.HasSetName());
  cache_.SetNameChangeCount(1);
  EXPECT_TRUE(cache_.HasSetName());
  EXPECT_EQ(cache_.TutorialName(), "You");
  cache_.SetName("Guest7");
  cache_.SetNameChangeCount(0);
  EXPECT_TRUE(cache_.HasSetName());
  EXPECT_EQ(cache_.TutorialName(), "Guest7");
  cache_.SetName("");
  EXPECT_FALSE(cache_.HasSetName());
  // A number in the name member is accepted and kept as its text.
  cache_.UpdateCache(core::Json{{"name", 42}});
  EXPECT_EQ(cache_.Name(), "42");

  // With no matches played the percentage is 0, not the result of dividing by zero.
  EXPECT_FLOAT_EQ(cache_.GetWinPercentage(), 0.0f);
  EXPECT_FALSE(cache_.IsShopUnlocked());
  // Three wins give a streak of 3, the loss resets it and one more win makes it 1, while the
  // maximum stays at 3. Four wins in five matches give 0.8, so the percentage is a share from 0 to
  // 1.
  cache_.IncreaseWins(3);
  cache_.IncreaseLosses(1);
  cache_.IncreaseWins(1);
  EXPECT_FLOAT_EQ(cache_.GetWinPercentage(), 0.8f);
  EXPECT_EQ(cache_.WinStreak(), 1);
  EXPECT_EQ(cache_.MaxWinStreak(), 3);
}

TEST_F(PlayerCacheTest, TourWritesNeedAReachedTour) {
  cache_.UpdateCache(testing::CacheFixture("player.json"));
  observer_.Take();
  // Just Tour3 is reported, since Tour2 was already held. Having been added here, Tour3 is then
  // refused by AddTourUnlocked.
  EXPECT_EQ(cache_.UpdateInfoPerTour({{"Tour2", {9, false}}, {"Tour3", {0, false}}}),
            std::vector<std::string>{"Tour3"});
  EXPECT_FALSE(cache_.AddTourUnlocked("Tour3"));
  EXPECT_TRUE(cache_.AddTourUnlocked("Tour4"));
  // Sets the overall trophies to 300 and those of Tour2 to 20. The maximum stays at 640 because
  // 300 does not exceed it.
  cache_.UpdatePlayerTrophies("Tour2", 300, 20, tours_);
  EXPECT_EQ(cache_.TrophiesInTour("Tour2"), 20);
  EXPECT_EQ(cache_.MaxTrophies(), 640);
  EXPECT_EQ(observer_.Take(), 0);
  // Adds to both counts: 20 + 400 = 420 on the tour and 300 + 400 = 700 overall, which lifts the
  // maximum above 640.
  cache_.AddTrophies(400, "Tour2");
  EXPECT_EQ(cache_.TrophiesInTour("Tour2"), 420);
  EXPECT_EQ(cache_.MaxTrophies(), 700);
  EXPECT_EQ(observer_.Take(), 1);
  EXPECT_THROW(cache_.AddTrophies(1, "Nowhere"), std::out_of_range);
  EXPECT_THROW(cache_.UpdatePlayerTrophies("Nowhere", 1, 1, tours_), std::out_of_range);
}

// The flag goes to the lifetime events and not into the cache's own state, so setting it notifies
// no observer of the cache.
TEST_F(PlayerCacheTest, SeenCapLevelIsStoredPerPlayer) {
  cache_.SetSeenCapLevel(true);
  EXPECT_TRUE(cache_.SeenCapLevel());
  EXPECT_TRUE(lifetime_events_.HasSeen(PlayerCache::kCapLevelEvent));
  EXPECT_EQ(observer_.Count(), 0);
}

}  // namespace
}  // namespace metagame
