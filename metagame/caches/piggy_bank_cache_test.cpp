/*
 * Runs the cache against fixture configuration with a settable clock and a dispatch that merely
 * records timers, so each test fires an expiry by hand. Loads come from Bank, which builds a
 * payload with chosen points, expiry, level and tour. The tests cover loading, filling, expiry,
 * reset limits, the popup marker and a zero capacity.
 */
#include "metagame/caches/piggy_bank_cache.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "metagame/caches/bag_cache.h"
#include "metagame/caches/season_bag_test_support.h"

namespace metagame {
namespace {

using core::Json;
using testing::CountingObserver;
using testing::kNewYear;
using testing::ModelsFixture;

// Tour3 level 1 holds 100 points, a gold bag adds 5, a full bank lasts 1h30m.
constexpr int64_t kTimeToExpire = 5400;

// The default expiry lies a day before the fixture clock's New Year, so a bank built with it is
// not full even at 100 points. Tests that need a full bank pass a later date.
Json Bank(int points, const std::string& expires_at = "2025-12-31T00:00:00Z", int level = 1,
          const std::string& tour = "Tour3") {
  return {{"piggyBank",
           {{"points", points},
            {"level", level},
            {"resets", 0},
            {"tourID", tour},
            {"startedAt", "2025-12-01T00:00:00.500Z"},
            {"expiresAt", expires_at}}}};
}

// The member order matters: cache_ comes last because MakeCache binds it to config_ and
// bag_cache_, and it is destroyed before them.
class PiggyBankCacheTest : public testing::SeasonWorld {
 protected:
  PiggyBankCacheTest() {
    // The cache already exists when this body runs, but it holds config_ by reference and so sees
    // the content loaded here.
    config_.UpdateConfig(ModelsFixture("piggy_bank.json"));
    config_.SetMinTourID("Tour1");  // the player holds Tour1 and Tour2
  }

  std::unique_ptr<PiggyBankCache> MakeCache() {
    return std::make_unique<PiggyBankCache>(clock_, config_, tours_, player_cache_, bag_cache_, runtime_,
                                            [this](float seconds, std::function<void()> action) {
                                              // Recorded rather than run, so time passes in a test
                                              // only through clock_.Set and a call of the action.
                                              timers_.push_back({seconds, std::move(action)});
                                            });
  }

  struct Timer {
    float seconds;
    std::function<void()> action;
  };
  PiggyBankConfig config_;
  BagCache bag_cache_{player_cache_, premium_cache_, season_cache_, bags_, runtime_, quests_, tours_, clock_};
  std::vector<Timer> timers_;
  std::unique_ptr<PiggyBankCache> cache_ = MakeCache();
};

TEST_F(PiggyBankCacheTest, LoadReadsEveryMemberAndNotifies) {
  CountingObserver<IPiggyBankCacheReadonly> observer(*cache_);
  cache_->UpdateCache(Bank(60));
  EXPECT_EQ(observer.Count(), 1);
  EXPECT_EQ(cache_->Score(), 60);
  EXPECT_EQ(cache_->Level(), 1);
  EXPECT_EQ(cache_->TourID(), "Tour3");
  EXPECT_EQ(cache_->StartedAt(), kNewYear - 31 * 86400);  // the fraction is dropped
  EXPECT_EQ(cache_->GetState(), PiggyBankState::PartiallyFull);
  EXPECT_EQ(cache_->GetPercentageFull(), 60);
  EXPECT_EQ(cache_->GetCostToOpen(), 50);
  EXPECT_TRUE(cache_->ShouldDisplayPiggyBank());
  EXPECT_TRUE(timers_.empty());  // not full: no expiry
  const auto rewards = cache_->GetCurrentRewards();
  ASSERT_FALSE(rewards.empty());
  EXPECT_EQ(rewards[0].Amount, 72);  // 120 * 0.6
}

TEST_F(PiggyBankCacheTest, WithoutTheFeatureOrTheMemberItIsNotLoaded) {
  CountingObserver<IPiggyBankCacheReadonly> observer(*cache_);
  // Two separate ways to stay unloaded: first a payload without the member while the feature is
  // on, then a complete bank while it is off.
  cache_->UpdateCache(Json::object());
  SetRemote({{"PiggyBank", {{"Enabled", false}}}});
  cache_->UpdateCache(Bank(60));
  EXPECT_EQ(observer.Count(), 0);
  EXPECT_FALSE(cache_->ShouldDisplayPiggyBank());
  EXPECT_FALSE(cache_->AddPoints("gold"));
}

TEST_F(PiggyBankCacheTest, AMalformedBankLeavesTheLoadedOne) {
  cache_->UpdateCache(Bank(60));
  CountingObserver<IPiggyBankCacheReadonly> observer(*cache_);
  // "resets" is read after points and level, and the bad date is the last value read. Both
  // failures thus come after a new score of 10 was parsed, which must not reach the cache.
  Json missing = Bank(10);
  missing["piggyBank"].erase("resets");
  Json bad_date = Bank(10, "not a date");
  for (const Json& payload : {missing, bad_date}) {
    EXPECT_THROW(cache_->UpdateCache(payload), core::JsonError);
  }
  EXPECT_EQ(observer.Count(), 0);
  EXPECT_EQ(cache_->Score(), 60);
  EXPECT_TRUE(cache_->ShouldDisplayPiggyBank());
}

TEST_F(PiggyBankCacheTest, FillingCapsAtTheMaximumAndStartsTheExpiry) {
  cache_->UpdateCache(Bank(96));
  CountingObserver<IPiggyBankCacheReadonly> observer(*cache_);
  EXPECT_FALSE(cache_->AddPoints("wooden"));  // a bag type the config does not count
  // 96 + 5 would be 101, so this one bag both hits the cap and fills the bank.
  ASSERT_TRUE(cache_->AddPoints("gold"));
  EXPECT_EQ(cache_->Score(), 100);
  EXPECT_EQ(cache_->ExpiresAt(), kNewYear + kTimeToExpire);
  EXPECT_EQ(cache_->GetState(), PiggyBankState::Full);
  EXPECT_EQ(cache_->GetStateBeforeAdd(), PiggyBankState::PartiallyFull);
  EXPECT_EQ(cache_->GetPercentageFullBeforeAdd(), 96);
  ASSERT_EQ(timers_.size(), 1u);
  EXPECT_FLOAT_EQ(timers_[0].seconds, static_cast<float>(kTimeToExpire));
  EXPECT_FALSE(cache_->AddPoints("gold"));  // full
  // The refused bags before and after the fill must not notify, which leaves the one from the fill
  // itself.
  EXPECT_EQ(observer.Count(), 1);
}

TEST_F(PiggyBankCacheTest, AFullBankPastItsExpiryIsNotFull) {
  // The fraction is dropped, so the expiry is one second before the clock. The score still meets
  // the open threshold, hence PartiallyFull rather than Empty.
  cache_->UpdateCache(Bank(100, "2025-12-31T23:59:59.900Z"));
  EXPECT_FALSE(cache_->IsFull());
  EXPECT_EQ(cache_->GetState(), PiggyBankState::PartiallyFull);
  EXPECT_EQ(cache_->GetRemainingTimeToExpire(), 0);
  EXPECT_TRUE(timers_.empty());
}

TEST_F(PiggyBankCacheTest, TheTimerExpiresOnlyAnUnchangedBank) {
  cache_->UpdateCache(Bank(100, "2026-01-01T01:00:00Z"));
  ASSERT_EQ(timers_.size(), 1u);
  EXPECT_FLOAT_EQ(timers_[0].seconds, 3600.0f);
  // The second load schedules its own timer and leaves the first in the list, so timers_[0]
  // carries the old expiry and timers_[1] the new one.
  cache_->UpdateCache(Bank(100, "2026-01-01T02:00:00Z"));
  CountingObserver<IPiggyBankCacheReadonly> observer(*cache_);
  timers_[0].action();  // the reload moved ExpiresAt
  EXPECT_EQ(observer.Count(), 0);
  EXPECT_EQ(cache_->Score(), 100);

  // At this moment the window has closed and the bank no longer reads as full; the timer must
  // still reset it, since it compares expiries and not fullness.
  clock_.Set(kNewYear + 7200);
  timers_[1].action();
  EXPECT_EQ(observer.Count(), 1);
  EXPECT_EQ(cache_->Score(), 0);
  EXPECT_EQ(cache_->ExpiresAt(), 0);
  EXPECT_EQ(cache_->StartedAt(), kNewYear + 7200);
  EXPECT_EQ(cache_->Resets(), 1);
  EXPECT_EQ(cache_->Level(), 1);
  EXPECT_EQ(cache_->TourID(), bag_cache_.GetFreeChestSuitableTour());
  // One reset is the default maximum.
  EXPECT_FALSE(cache_->ShouldDisplayPiggyBank());
}

TEST_F(PiggyBankCacheTest, ATimerOutlivingItsCacheDoesNothing) {
  cache_->UpdateCache(Bank(100, "2026-01-01T01:00:00Z"));
  ASSERT_EQ(timers_.size(), 1u);
  // The recorded action outlives the cache it was made for, so it must find its weak pointer
  // expired.
  cache_.reset();
  timers_[0].action();
}

TEST_F(PiggyBankCacheTest, MaxResetsReadsTheLevelsEntry) {
  // Level 1 has no entry and gets the default of 0, so even 0 resets are too many; level 2 allows
  // one, and 0 is below that.
  SetRemote({{"PiggyBank", {{"DefaultMaxResets", 0}, {"MaxResetsPerLevel", {{"2", 1}}}}}});
  cache_->UpdateCache(Bank(10));
  EXPECT_FALSE(cache_->ShouldDisplayPiggyBank());
  cache_->UpdateCache(Bank(10, "2025-12-31T00:00:00Z", 2));
  EXPECT_TRUE(cache_->ShouldDisplayPiggyBank());
  cache_->UpdateCache(Bank(10, "2025-12-31T00:00:00Z", 3));  // past the last level: all opened
  EXPECT_FALSE(cache_->ShouldDisplayPiggyBank());
  EXPECT_FALSE(cache_->AddPoints("gold"));
}

TEST_F(PiggyBankCacheTest, TheOfferPopupIsSeenPerFullBank) {
  cache_->UpdateCache(Bank(100, "2026-01-01T01:00:00Z"));
  EXPECT_TRUE(cache_->ShouldTriggerAutomaticPopup());
  cache_->SeenOfferPopup();
  EXPECT_TRUE(cache_->HasSeenOfferPopup());
  EXPECT_FALSE(cache_->ShouldTriggerAutomaticPopup());
  // The marker holds the 01:00 expiry, which is earlier than 02:00, so the reloaded bank is
  // unseen.
  cache_->UpdateCache(Bank(100, "2026-01-01T02:00:00Z"));
  EXPECT_FALSE(cache_->HasSeenOfferPopup());
  // Text that does not parse counts as 0, below the current expiry.
  lifetime_events_.SetStringData(PiggyBankCache::LastSeenPiggyBank, "garbage");
  EXPECT_FALSE(cache_->HasSeenOfferPopup());
}

TEST_F(PiggyBankCacheTest, AZeroMaximumReadsAsAnEmptyBank) {
  Json file = ModelsFixture("piggy_bank.json");
  // The level 1 entry of Tour4 is set to 0. With an expiry an hour ahead, the capacity is the one
  // thing that keeps the bank from reading as full.
  file["content"]["piggyBanks"]["Tour4"][0]["maxPoints"] = 0;
  config_.UpdateConfig(file);
  cache_->UpdateCache(Bank(0, "2026-01-01T01:00:00Z", 1, "Tour4"));
  EXPECT_FALSE(cache_->IsFull());
  EXPECT_EQ(cache_->GetState(), PiggyBankState::Empty);
  EXPECT_EQ(cache_->GetStateBeforeAdd(), PiggyBankState::Empty);
  EXPECT_EQ(cache_->GetPercentageFull(), 0);
  EXPECT_FALSE(cache_->AddPoints("gold"));
  EXPECT_TRUE(timers_.empty());
}

}  // namespace
}  // namespace metagame
