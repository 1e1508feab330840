/*
 * Checks the limit lookup and the merging of ads files, including what survives a failed update
 * and what happens with nothing to fall back on.
 */
#include "metagame/models/ads_config.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "metagame/models/config_test_support.h"

namespace metagame {
namespace {

const std::vector<std::string> kOrder{"Tour1", "Tour2", "Tour3", "Tour4", "Tour5"};

TEST(AdsConfigTest, ATourWithoutALimitWalksDownTheOrderThenTakesTheDefault) {
  AdsConfig config;
  config.UpdateConfig(testing::ReadFixture("ads.json"));
  EXPECT_EQ(config.Hash(), "ads-h1");
  const std::vector<std::pair<const char*, int32_t>> cases{
      {"Tour1", 100},
      {"Tour2", 100},
      {"Tour3", 300},
      {"Tour4", 300},
      {"Tour5", 300},
      {"Tour7", 500},
      // A prize object without "currency" has limit 0.
      {"Tour9", 0},
  };
  // Tour2 takes 100 from Tour1, while Tour4 and Tour5 take 300 from Tour3. Tour7 is outside the
  // order and gets the default. Tour9 has an entry of its own, so its 0 counts as a limit and not
  // as a miss.
  for (const auto& [tour, limit] : cases) EXPECT_EQ(config.CoinsLimitForAdsForGold(tour, kOrder), limit) << tour;
  // With only Tour2 in the order there is no lower tour to reach, so Tour1's 100 is not used.
  EXPECT_EQ(config.CoinsLimitForAdsForGold("Tour2", {"Tour2"}), 500);
}

TEST(AdsConfigTest, LaterFilesAddEntriesAndKeepTheDefaultTheyDoNotGive) {
  AdsConfig config;
  config.UpdateConfig(testing::ReadFixture("ads.json"));
  config.UpdateConfig({{"content", {{"prize", {{"perTour", {{"Tour2", {{"currency", {{"limit", 200}}}}}}}}}}}});
  EXPECT_EQ(config.CoinsLimitForAdsForGold("Tour2", kOrder), 200);
  EXPECT_EQ(config.CoinsLimitForAdsForGold("Tour1", kOrder), 100);
  EXPECT_EQ(config.CoinsLimitForAdsForGold("Tour7", kOrder), 500);
  // The new default 9 is valid and read first, then Tour1 fails for not being an object. The
  // default must still be 500 afterwards.
  EXPECT_THROW(
      config.UpdateConfig(
          {{"content", {{"prize", {{"default", {{"currency", {{"limit", 9}}}}}, {"perTour", {{"Tour1", 5}}}}}}}}),
      core::JsonError);
  EXPECT_EQ(config.CoinsLimitForAdsForGold("Tour7", kOrder), 500);
  EXPECT_EQ(config.CoinsLimitForAdsForGold("Tour1", kOrder), 100);
}

TEST(AdsConfigTest, NoEntryAndNoDefaultFails) {
  AdsConfig config;
  EXPECT_THROW(config.CoinsLimitForAdsForGold("Tour1", kOrder), std::out_of_range);
  config.UpdateConfig({{"content", {{"prize", {{"perTour", {{"Tour3", {{"currency", {{"limit", 7}}}}}}}}}}}});
  EXPECT_EQ(config.CoinsLimitForAdsForGold("Tour5", kOrder), 7);
  // Tour3 comes after Tour2, and the search never goes up the order.
  EXPECT_THROW(config.CoinsLimitForAdsForGold("Tour2", kOrder), std::out_of_range);
}

}  // namespace
}  // namespace metagame
