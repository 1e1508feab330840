/*
 * Checks RegionCache against a real preferences file and a real runtime configuration. The fixture
 * gives the test a folder of its own, and Restart rebuilds the preferences and the cache over the
 * same file, so whatever is still readable afterwards came from disk. The runtime configuration is
 * not rebuilt, so a switch set by EnableCustomRegions holds across restarts.
 */
#include "metagame/caches/region_cache.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "metagame/caches/cache_test_support.h"

namespace metagame {
namespace {

using testing::CountingObserver;

class RegionCacheTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    // The test's name is part of the path, so tests of this fixture do not share a preferences
    // file; clearing the folder first drops what an aborted run left behind.
    folder_ = std::filesystem::temp_directory_path() / ("dp_metagame_caches_" + std::string(test->name()));
    std::filesystem::remove_all(folder_);
    Restart();
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  // A new login over the stored preferences file.
  void Restart() {
    // The cache refers to the preferences object, so it has to go before that object is replaced.
    cache_.reset();
    preferences_ = std::make_unique<engine::Preferences>(folder_ / "preferences.json");
    cache_ = std::make_unique<RegionCache>(runtime_, *preferences_);
  }
  void EnableCustomRegions(bool on) {
    runtime_.UpdateRemoteConfiguration(core::RemoteConfig::FromJson(core::Json{{"EnableCustomRegions", on}}));
  }

  std::filesystem::path folder_;
  core::ReleaseRuntimeConfiguration runtime_;
  std::unique_ptr<engine::Preferences> preferences_;
  std::unique_ptr<RegionCache> cache_;
};

TEST_F(RegionCacheTest, ChosenRegionsSurviveARestart) {
  EXPECT_EQ(cache_->MatchmakingRegion(), "");
  cache_->SetAutoRegion("eu-west");
  cache_->SetCustomRegion("us-east");
  Restart();
  EXPECT_EQ(cache_->AutoRegion(), "eu-west");
  EXPECT_EQ(cache_->CustomRegion(), "us-east");
  // The switch is off: the stored choice stays stored but does not count.
  EXPECT_EQ(cache_->MatchmakingRegion(), "eu-west");
  EnableCustomRegions(true);
  EXPECT_EQ(cache_->MatchmakingRegion(), "us-east");

  cache_->SetCustomRegion("");
  // Setting an empty region removes the key instead of storing an empty text.
  EXPECT_FALSE(preferences_->HasKey(RegionCache::kCustomRegionKey));
  Restart();
  EXPECT_EQ(cache_->CustomRegion(), "");
  // The switch is still on here, so this shows the fallback to the auto region when no custom one
  // is chosen.
  EXPECT_EQ(cache_->MatchmakingRegion(), "eu-west");
  cache_->SetAutoRegion("");
  Restart();
  EXPECT_EQ(cache_->MatchmakingRegion(), "");
}

TEST_F(RegionCacheTest, TheAnswerReplacesTheRoomsAndAlwaysNotifies) {
  CountingObserver<IRegionCacheReadonly> observer(*cache_);
  cache_->UpdateCache(core::Json{
      {"ips", {{"us-east", {"10.0.0.1", 7}}, {"ap-south", {"10.1.0.1"}}, {"eu-west", core::Json::array()}}}});
  EXPECT_EQ(observer.Take(), 1);
  EXPECT_TRUE(cache_->HasRegions());
  // The names come back sorted, and a region with an empty room list still counts as a region.
  EXPECT_EQ(cache_->Regions(), (std::vector<std::string>{"ap-south", "eu-west", "us-east"}));
  // The room given as the number 7 is read as the text "7".
  EXPECT_EQ(cache_->Rooms().at("us-east"), (std::vector<std::string>{"10.0.0.1", "7"}));
  cache_->SetPings({{"us-east", 42.5}});
  EXPECT_DOUBLE_EQ(cache_->Pings().at("us-east"), 42.5);

  // The first region is well formed and the second has a text where a list belongs; one bad region
  // rejects the whole answer.
  EXPECT_THROW(cache_->UpdateCache(core::Json{{"ips", {{"eu-north", {"10.2.0.1"}}, {"us-west", "10.3.0.1"}}}}),
               core::JsonError);
  EXPECT_EQ(cache_->Regions().size(), 3u);
  // Zero covers both the failed update and the SetPings call before it: neither notifies.
  EXPECT_EQ(observer.Take(), 0);

  // An answer without "ips" is a valid empty one: it clears the regions and notifies.
  cache_->UpdateCache(core::Json::object());
  EXPECT_FALSE(cache_->HasRegions());
  EXPECT_EQ(observer.Take(), 1);
}

}  // namespace
}  // namespace metagame
