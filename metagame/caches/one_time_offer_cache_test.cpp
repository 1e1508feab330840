/*
 * Drives the cache with a hand-set clock to pin down the lifetime boundary, the choice between the
 * two tour ids, and the throw when nothing is held.
 */
#include "metagame/caches/one_time_offer_cache.h"

#include <gtest/gtest.h>

#include "metagame/caches/cache_test_support.h"
#include "metagame/models/clock_test_support.h"

namespace metagame {
namespace {

networking::MatchEndOfferMessage Offer(std::string tour) {
  networking::MatchEndOfferMessage offer;
  offer.Id = "double_loss";
  offer.TourID = std::move(tour);
  return offer;
}

TEST(OneTimeOfferCacheTest, AnOfferLastsSixHundredSecondsAndTheNextLoadDropsIt) {
  testing::ManualClock clock(1000);
  OneTimeOfferCache cache(clock);
  testing::CountingObserver<IOneTimeOfferCacheReadonly> observer(cache);
  const auto offer = Offer("Tour2");
  cache.AddOneTimeOffer("Tour1", &offer);
  EXPECT_EQ(cache.GetTourId(), "Tour2");
  // 599 seconds after arrival is the last valid second, so this load must keep the offer.
  clock.Set(1599);
  cache.UpdateCache(core::Json::object());
  ASSERT_TRUE(cache.HasValidOffer());
  EXPECT_EQ(cache.GetOffer().Id, "double_loss");
  clock.Set(1600);
  EXPECT_FALSE(cache.HasValidOffer());
  // Expiry alone leaves the offer readable; this load removes it, which is why the getter throws
  // afterwards.
  cache.UpdateCache(core::Json::object());
  EXPECT_THROW(cache.GetOffer(), std::logic_error);
  EXPECT_EQ(observer.Count(), 0);
}

TEST(OneTimeOfferCacheTest, TheCallersTourStandsWithoutAMessageTour) {
  testing::ManualClock clock(0);
  OneTimeOfferCache cache(clock);
  const auto untoured = Offer("");
  // An empty TourID and a null message take the same fallback, and the second add replaces the
  // first without a reset between them.
  for (const networking::MatchEndOfferMessage* data :
       {&untoured, static_cast<const networking::MatchEndOfferMessage*>(nullptr)}) {
    cache.AddOneTimeOffer("Tour1", data);
    EXPECT_EQ(cache.GetTourId(), "Tour1");
  }
  cache.ResetOffer();
  EXPECT_FALSE(cache.HasValidOffer());
  EXPECT_THROW(cache.GetTourId(), std::logic_error);
}

}  // namespace
}  // namespace metagame
