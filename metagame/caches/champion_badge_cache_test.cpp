/*
 * Tests the champion badge against real config and player caches, with a clock the tests set. The
 * base fixture gives Tour1 and Tour2 the same ladder and a player who has just enough wins, so
 * loads, matches and claims find a badge. WithoutALadderTest swaps in a config with Tour1's ladder
 * alone and players whose highest tour is Tour2 or who hold no tour, to drive the path where the
 * lookup finds nothing. Badge() builds the payload that the load tests vary by erasing or
 * replacing members.
 */
#include "metagame/caches/champion_badge_cache.h"

#include <gtest/gtest.h>

#include <vector>

#include "metagame/caches/season_bag_test_support.h"
#include "metagame/models/config_test_support.h"

namespace metagame {
namespace {

using core::Json;
using testing::CacheFixture;
using testing::CountingObserver;
using testing::kNewYear;
using testing::ModelsFixture;

// Levels 1-5 hold 10, 20 ... 50 gems at 1 ... 5 gems per point; a full badge lasts 72h.
class ChampionBadgeCacheTest : public testing::SeasonWorld {
 protected:
  ChampionBadgeCacheTest() {
    Json file = ModelsFixture("champion_badge.json");
    // Tour2 is the player's highest tour, so without this copy the next badge and the first unlock
    // would find no ladder.
    file["content"]["championBadges"]["A"]["Tour2"] = file["content"]["championBadges"]["A"]["Tour1"];
    config_.UpdateConfig(file);
    SetRemote({{"ChampionBadge", {{"Enabled", true}, {"Group", "A"}}}});
    Json player = CacheFixture("player.json");
    // Three wins just reach the onboarding minimum; a test below shows that two do not.
    player["numberOfWins"] = 3;
    player_cache_.UpdateCache(player);
  }

  // The badge belongs to Tour1 although the highest tour is Tour2, so a load uses both ladders.
  // The expiry is one day after kNewYear, with a fraction of a second that the load drops.
  static Json Badge(int level, int gems) {
    return {{"championBadge",
             {{"hardCurrency", gems},
              {"level", level},
              {"tourID", "Tour1"},
              {"usedLastChance", false},
              {"expiresAt", "2026-01-02T00:00:00.250Z"},
              {"refuseCount", 2}}}};
  }

  ChampionBadgeConfig config_{runtime_};
  // Declared after config_, which it holds by reference, so it is destroyed first.
  ChampionBadgeCache cache_{clock_, config_, player_cache_};
};

TEST_F(ChampionBadgeCacheTest, TheFirstMatchUnlocksTheFirstLevelEvenWithoutGems) {
  CountingObserver<IChampionBadgeCacheReadonly> observer(cache_);
  cache_.UpdateAfterMatch(0);
  EXPECT_TRUE(cache_.HasBadge());
  EXPECT_TRUE(cache_.HasJustUnlocked());
  EXPECT_EQ(cache_.Level(), 1);
  EXPECT_EQ(cache_.TourId(), "Tour2");
  EXPECT_TRUE(cache_.IsFirstLevel());
  // The badge is set up, but a score of 0 earns no gems and the method returns before it notifies.
  EXPECT_EQ(observer.Count(), 0);
}

TEST_F(ChampionBadgeCacheTest, MatchesFillTheJarUntilFull) {
  cache_.UpdateCache(Badge(2, 10));
  CountingObserver<IChampionBadgeCacheReadonly> observer(cache_);
  cache_.UpdateAfterMatch(3);  // 3 points * 2 gems
  EXPECT_EQ(cache_.HardCurrency(), 16);
  EXPECT_FALSE(cache_.JustBecameFull());
  cache_.UpdateAfterMatch(3);
  EXPECT_EQ(cache_.HardCurrency(), 20);
  EXPECT_TRUE(cache_.JustBecameFull());
  EXPECT_EQ(cache_.ExpiresAt(), kNewYear + 72 * 3600);
  // Take() also resets the count, so the check after the third match starts from zero.
  EXPECT_EQ(observer.Take(), 2);
  cache_.UpdateAfterMatch(3);  // already full
  EXPECT_FALSE(cache_.JustBecameFull());
  EXPECT_EQ(observer.Count(), 0);
  // The exact second of expiry already counts as expired.
  clock_.Set(kNewYear + 72 * 3600);
  EXPECT_TRUE(cache_.IsExpired());
}

TEST_F(ChampionBadgeCacheTest, BelowTheOnboardingWinsMatchesDoNothing) {
  Json player = CacheFixture("player.json");
  player["numberOfWins"] = 2;
  player_cache_.UpdateCache(player);
  cache_.UpdateAfterMatch(5);
  EXPECT_FALSE(cache_.HasBadge());
}

TEST_F(ChampionBadgeCacheTest, LoadReadsTheBadgeAndAMalformedOneChangesNothing) {
  cache_.UpdateCache(Badge(2, 10));
  EXPECT_EQ(cache_.ExpiresAt(), kNewYear + 86400);
  EXPECT_EQ(cache_.NextBadge()->Level(), 3);
  EXPECT_FALSE(cache_.IsNewLevel());
  Json missing = Badge(3, 1);
  // refuseCount is the last member the load reads, so this shows that the reads before it changed
  // nothing.
  missing["championBadge"].erase("refuseCount");
  Json unknown_tour = Badge(3, 1);
  // Here the members all read well and the failure comes from the ladder lookup.
  unknown_tour["championBadge"]["tourID"] = "Tour9";
  EXPECT_THROW(cache_.UpdateCache(missing), core::JsonError);
  EXPECT_THROW(cache_.UpdateCache(unknown_tour), std::out_of_range);
  EXPECT_EQ(cache_.Level(), 2);
  cache_.UpdateCache(Json::object());
  EXPECT_FALSE(cache_.HasBadge());
  EXPECT_EQ(cache_.CurrentBadge(), nullptr);
}

// The two players whose highest tour has no badge ladder, each with `wins` wins (three unlock the badge).
struct PlayerWithoutALadder {
  const char* name;
  Json player;
};
std::vector<PlayerWithoutALadder> PlayersWithoutALadder(int wins) {
  Json highest_without = CacheFixture("player.json");
  highest_without["numberOfWins"] = wins;
  Json no_tours = highest_without;
  // Erasing the tours leaves no highest tour, the other way for the lookup to find nothing.
  no_tours.erase("tours");
  return {{"the highest tour has none", highest_without}, {"the player holds no tour", no_tours}};
}

// A badge config with Tour1's ladder only, and a player cache whose highest tour (if any) is Tour2.
class WithoutALadderTest : public ChampionBadgeCacheTest {
 protected:
  WithoutALadderTest() { tour1_only_.UpdateConfig(ModelsFixture("champion_badge.json")); }
  void SetPlayer(const Json& player) { without_ladder_.UpdateCache(player); }

  // A config of its own is needed because the base fixture's config_ has the copied Tour2 ladder.
  ChampionBadgeConfig tour1_only_{runtime_};
  PlayerCache without_ladder_{&player_, lifetime_events_, tours_, runtime_, localization_};
};

TEST_F(WithoutALadderTest, ALoadLeavesNoNextBadgeLoggedOnce) {
  // No wins are needed here, as a load does not check whether the badge is unlocked.
  for (const auto& c : PlayersWithoutALadder(0)) {
    SetPlayer(c.player);
    // The logged-once flag belongs to the cache, so each player needs a new one.
    ChampionBadgeCache cache(clock_, tour1_only_, without_ladder_);
    testing::LogRecorder log;
    cache.UpdateCache(Badge(2, 10));
    cache.UpdateCache(Badge(3, 10));
    // Tour1 still has its ladder, so the badge itself loads and only its next step is missing.
    EXPECT_EQ(cache.Level(), 3) << c.name;
    EXPECT_EQ(cache.NextBadge(), nullptr) << c.name;
    EXPECT_TRUE(cache.IsLastLevel()) << c.name;
    ASSERT_EQ(log.Events().size(), 1u) << c.name;
    EXPECT_EQ(log.Events()[0].level, core::LogEventLevel::Warning) << c.name;
  }
}

// A claim comes after the gems were credited, a first won match before the reward is shown: neither may throw.
TEST_F(WithoutALadderTest, AClaimLeavesNoBadgeAndAFirstMatchGivesNone) {
  for (const auto& c : PlayersWithoutALadder(3)) {
    SetPlayer(c.player);
    ChampionBadgeCache claimed(clock_, tour1_only_, without_ladder_);
    claimed.UpdateCache(Badge(2, 20));
    CountingObserver<IChampionBadgeCacheReadonly> observer(claimed);
    ASSERT_NO_THROW(claimed.UpdateAfterClaim()) << c.name;
    EXPECT_FALSE(claimed.HasBadge()) << c.name;
    EXPECT_EQ(claimed.CurrentBadge(), nullptr) << c.name;
    EXPECT_EQ(claimed.HardCurrency(), 0) << c.name;
    // Observers hear of the claim even though it left no badge.
    EXPECT_EQ(observer.Count(), 1) << c.name;
    // With three wins the match tries to unlock level 0 again, finds no ladder and stops before it
    // touches the jar.
    ASSERT_NO_THROW(claimed.UpdateAfterMatch(5)) << c.name;
    EXPECT_FALSE(claimed.HasBadge()) << c.name;

    ChampionBadgeCache first_match(clock_, tour1_only_, without_ladder_);
    ASSERT_NO_THROW(first_match.UpdateAfterMatch(5)) << c.name;
    EXPECT_FALSE(first_match.HasBadge()) << c.name;
    EXPECT_FALSE(first_match.HasJustUnlocked()) << c.name;
    EXPECT_EQ(first_match.CurrentBadge(), nullptr) << c.name;
    EXPECT_EQ(first_match.HardCurrency(), 0) << c.name;
  }
}

TEST_F(ChampionBadgeCacheTest, ClaimingAtTheLastLevelStaysThereWithAnEmptyJar) {
  cache_.UpdateCache(Badge(5, 50));
  EXPECT_TRUE(cache_.IsLastLevel());
  // The claim asks for level 6 and gets level 5 back, with the gems and the expiry reset.
  cache_.UpdateAfterClaim();
  EXPECT_EQ(cache_.Level(), 5);
  EXPECT_EQ(cache_.HardCurrency(), 0);
  EXPECT_EQ(cache_.ExpiresAt(), 0);
  EXPECT_TRUE(cache_.IsLastLevel());
}

TEST_F(ChampionBadgeCacheTest, LastChanceAndTheSeenFlagFollowTheLevelAndRefusals) {
  cache_.UpdateCache(Badge(2, 20));
  CountingObserver<IChampionBadgeCacheReadonly> observer(cache_);
  cache_.UpdateAfterLastChance();
  cache_.UpdateAfterLastChance();
  EXPECT_TRUE(cache_.UsedLastChance());
  EXPECT_EQ(observer.Count(), 1);
  cache_.SetCurrentBadgeFullAsSeen();
  // The key ends in level 2 and refuse count 2. The third refusal below changes it to 2 and 3,
  // which has not been seen.
  EXPECT_TRUE(lifetime_events_.HasSeen("championBadgeFullPopupDisplayed_2_2"));
  cache_.SetRefuseCount(3);
  EXPECT_FALSE(cache_.HasSeenCurrentBadgeFull());
}

}  // namespace
}  // namespace metagame
