/*
 * Exercises the observer list of MetagameCache through a cache that holds one integer. Update
 * feeds JSON to UpdateCache, which stores the number and then notifies; observers made by the
 * fixture's helper append their name and the count they read to calls_. The order and number of
 * entries there show who ran, when and with which state.
 */
#include "core/metagame_cache.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace core {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A read-only view and a cache of one number, as every feature cache is built.
class ICounterCache : public IMetagameCacheDelegate<ICounterCache> {
 public:
  virtual int Count() const = 0;
};

class CounterCache : public MetagameCache<ICounterCache> {
 public:
  int Count() const override { return count_; }
  void UpdateCache(const Json& data) override {
    // The count is stored before notifying because observers read it back through the cache; in
    // the other order Update(3) on a new cache would record "a:0".
    count_ = GetWithDefault<int32_t>(data, "count", 0);
    NotifyObservers();
  }

 private:
  int count_ = 0;
};

class MetagameCacheTest : public ::testing::Test {
 protected:
  // An observer that records "<name>:<count>".
  CacheObserver<ICounterCache> Observer(const std::string& name) {
    // A new pointer is made on each call, so two observers of one name still differ for removal; a
    // test that removes one must keep the pointer it registered.
    return MakeCacheObserver<ICounterCache>(
        [this, name](const ICounterCache& cache) { calls_.push_back(name + ":" + std::to_string(cache.Count())); });
  }
  void Update(int count) { cache_.UpdateCache(Json{{"count", count}}); }

  CounterCache cache_;
  std::vector<std::string> calls_;
};

TEST_F(MetagameCacheTest, AnObserverRunsAtOnceUnlessAddOnly) {
  cache_.AddCacheObserverCallback(Observer("a"));
  cache_.AddCacheObserverCallback(Observer("b"), /*add_only=*/true);
  EXPECT_THAT(calls_, ElementsAre("a:0"));
  Update(3);
  EXPECT_THAT(calls_, ElementsAre("a:0", "a:3", "b:3"));
}

TEST_F(MetagameCacheTest, TheImmediateCallReachesOnlyTheObserverBeingAdded) {
  cache_.AddCacheObserverCallback(Observer("a"), true);
  cache_.AddCacheObserverCallback(Observer("b"));
  EXPECT_THAT(calls_, ElementsAre("b:0"));
}

TEST_F(MetagameCacheTest, EachRegistrationRunsAndRemovalTakesOneAway) {
  const auto a = Observer("a");
  cache_.AddCacheObserverCallback(a, true);
  cache_.AddCacheObserverCallback(Observer("b"), true);
  cache_.AddCacheObserverCallback(a, true);
  Update(1);
  EXPECT_THAT(calls_, ElementsAre("a:1", "b:1", "a:1"));
  calls_.clear();
  cache_.RemoveObserverCallback(a);  // the last registration goes
  Update(2);
  // The list was a, b, a and the search from the back took the third entry; removing the first
  // instead would give b:2, a:2.
  EXPECT_THAT(calls_, ElementsAre("a:2", "b:2"));
  cache_.RemoveObserverCallback(Observer("never-added"));
  EXPECT_EQ(cache_.ObserverCount(), 2u);
}

TEST_F(MetagameCacheTest, NotifyingWithoutObserversDoesNothing) {
  Update(5);
  EXPECT_THAT(calls_, IsEmpty());
  EXPECT_EQ(cache_.Count(), 5);
}

TEST_F(MetagameCacheTest, AnObserverRemovedDuringANotificationIsNotCalledAfterwards) {
  const auto b = Observer("b");
  const auto a = MakeCacheObserver<ICounterCache>([&](const ICounterCache&) {
    calls_.push_back("a");
    cache_.RemoveObserverCallback(b);                      // a screen dismissed by another's redraw
    cache_.AddCacheObserverCallback(Observer("c"), true);  // first runs at the next notification
  });
  cache_.AddCacheObserverCallback(a, true);
  cache_.AddCacheObserverCallback(b, true);
  Update(1);
  // The notification walks a snapshot of a and b. Once a returns, the live list holds a and c: b
  // fails the membership check, and c is not in the snapshot.
  EXPECT_THAT(calls_, ElementsAre("a"));
}

}  // namespace
}  // namespace core
