/*
 * Exercises the league cache against a real leagues config, a hand-set clock and an observer that
 * counts notifications. Each test loads the league fixture, some after editing a field, then
 * checks the getters and how often the observer was called.
 */
#include "metagame/caches/league_cache.h"

#include <gtest/gtest.h>

#include <limits>

#include "metagame/caches/cache_test_support.h"

namespace metagame {
namespace {

using testing::CountingObserver;

// A clock that stands still until a test assigns now, which makes the expiry boundary exact to the
// second.
class SetClock final : public core::IClock {
 public:
  int64_t Now() const override { return now; }
  int64_t now = 0;
};

// 2026-04-06T00:00:00Z.
constexpr int64_t kValidUntil = 1775433600;

// Member order matters: the cache keeps references to the config and the clock, so both are
// declared before it and destroyed after it. The constructor body fills the config once the cache
// exists, which works because the cache reads it only when called.
class LeagueCacheTest : public ::testing::Test {
 protected:
  LeagueCacheTest() { leagues_.UpdateConfig(testing::ModelsFixture("leagues.json")); }

  LeaguesConfig leagues_;
  SetClock clock_;
  LeagueCache cache_{leagues_, clock_};
  CountingObserver<ILeagueCacheReadonly> observer_{cache_};
  core::Json league_ = testing::CacheFixture("player.json").at("league");
};

TEST_F(LeagueCacheTest, TheLeagueLoadsWithItsEndAndPositions) {
  cache_.UpdateCache(league_);
  EXPECT_EQ(observer_.Count(), 1);
  EXPECT_EQ(cache_.GetCurrentLeague().LeagueId(), "lb-2026-w14-gold-17");
  EXPECT_EQ(cache_.Type(), "gold");
  EXPECT_EQ(cache_.NameKey(), "league_gold");
  EXPECT_EQ(cache_.MaxLeagueType(), "gold");
  EXPECT_EQ(cache_.GetCurrentLeague().ValidUntilUnixTimeSeconds(), kValidUntil);
  // The end second itself still counts as running: 0 seconds left is not below 0, and one second
  // later -1 is.
  clock_.now = kValidUntil;
  EXPECT_EQ(cache_.LeagueSecondsLeft(), 0);
  EXPECT_FALSE(cache_.LeagueExpired());
  clock_.now = kValidUntil + 1;
  EXPECT_EQ(cache_.LeagueSecondsLeft(), -1);
  EXPECT_TRUE(cache_.LeagueExpired());
  EXPECT_EQ(cache_.PlayerCurrentPosition(), 12);
  EXPECT_EQ(cache_.PlayerPreviousPosition(), 12);
  EXPECT_TRUE(cache_.HasReachedLeague("gold"));
  EXPECT_TRUE(cache_.HasReachedLeague("silver"));

  // With bronze current and silver as the maximum, silver reads as not reached, since the
  // comparison uses the current league.
  league_["maxLeagueType"] = "silver";
  league_["type"] = "bronze";
  cache_.UpdateCache(league_);
  EXPECT_EQ(cache_.MaxLeagueType(), "silver");
  EXPECT_FALSE(cache_.HasReachedLeague("silver"));
}

TEST_F(LeagueCacheTest, AFarEndClampsInsteadOfWrappingIntoExpired) {
  // The clock is at 0, so about 7.26 billion seconds remain, well over the int32_t limit of
  // 2147483647.
  league_["validUntil"] = "2200-01-01T00:00:00Z";
  cache_.UpdateCache(league_);
  EXPECT_EQ(cache_.LeagueSecondsLeft(), std::numeric_limits<int32_t>::max());
  EXPECT_FALSE(cache_.LeagueExpired());
}

TEST_F(LeagueCacheTest, PositionsMoveOnce) {
  league_["rank"] = 5;
  cache_.UpdateCache(league_);
  // Clears the count from the load, so the check at the end sees only the position updates.
  observer_.Take();
  cache_.UpdatePlayerPosition(3);
  EXPECT_EQ(cache_.PlayerCurrentPosition(), 3);
  EXPECT_EQ(cache_.PlayerPreviousPosition(), 5);
  cache_.UpdatePreviousPosition();
  EXPECT_EQ(cache_.PlayerPreviousPosition(), 3);
  cache_.UpdatePlayerPosition(9, 1);
  EXPECT_EQ(cache_.PlayerCurrentPosition(), 9);
  EXPECT_EQ(cache_.PlayerPreviousPosition(), 1);
  EXPECT_EQ(observer_.Take(), 0);
}

TEST_F(LeagueCacheTest, ANullLoadNotifiesAndAFailingLoadChangesNothing) {
  cache_.UpdateCache(league_);
  observer_.Take();
  cache_.UpdateCache(core::Json());
  EXPECT_EQ(observer_.Take(), 1);
  EXPECT_EQ(cache_.Type(), "gold");

  // The three inputs fail at different reads: the unknown type at the config lookup, the bad date
  // next, the missing rank last.
  core::Json no_rank = league_;
  no_rank.erase("rank");
  core::Json bad_date = league_;
  bad_date["validUntil"] = "next monday";
  core::Json unknown_type = league_;
  unknown_type["type"] = "diamond";
  for (const core::Json& bad : {no_rank, bad_date, unknown_type}) {
    SCOPED_TRACE(bad.dump());
    EXPECT_ANY_THROW(cache_.UpdateCache(bad));
    EXPECT_EQ(cache_.Type(), "gold");
    EXPECT_EQ(cache_.PlayerCurrentPosition(), 12);
    EXPECT_EQ(observer_.Take(), 0);
  }
}

}  // namespace
}  // namespace metagame
