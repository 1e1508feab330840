// The versioned bundle cache over a temporary folder: keys, replacement,
// least-recently-used eviction past the maximum, names that must not become
// paths, and what a new cache over the same folder finds.

#include "platform/engine/bundle_cache.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/engine/asset_bundle_writer.h"
#include "platform/engine/world.h"

namespace engine {
namespace {

// Gives each test a folder named after it, so tests running side by side do not share files. The
// folder is cleared before the test as well as after it, because an aborted run skips TearDown.
class BundleCacheTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = std::filesystem::temp_directory_path() /
              ("dp_bundle_cache_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(folder_);
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  // The hash is taken from a short text, so Key("a") and Key("a", "v2") share a name but are two
  // versions.
  static CachedAssetBundle Key(const std::string& name, const std::string& content = "v1") {
    return {name, Hash128::Md5Of(content.data(), content.size())};
  }
  static std::vector<uint8_t> Bytes(size_t n, uint8_t fill = 7) { return std::vector<uint8_t>(n, fill); }

  std::filesystem::path folder_;
};

TEST_F(BundleCacheTest, HoldsEachKeyAndItsVersion) {
  BundleCache cache(folder_);
  EXPECT_FALSE(cache.IsVersionCached(Key("skins_12")));
  ASSERT_TRUE(cache.Store(Key("skins_12"), Bytes(10)));
  EXPECT_TRUE(cache.IsVersionCached(Key("skins_12")));
  EXPECT_FALSE(cache.IsVersionCached(Key("skins_12", "v2")));
  EXPECT_FALSE(cache.IsVersionCached(Key("skins_13")));
  EXPECT_EQ(cache.Read(Key("skins_12")), Bytes(10));
  // The second copy differs in length and fill, so the checks below see both the new content and
  // the total falling from 10 to 4.
  ASSERT_TRUE(cache.Store(Key("skins_12"), Bytes(4, 1)));
  EXPECT_EQ(cache.Read(Key("skins_12")), Bytes(4, 1));
  EXPECT_EQ(cache.SpaceOccupied(), 4);
  cache.Remove(Key("skins_12"));
  EXPECT_FALSE(cache.IsVersionCached(Key("skins_12")));
  EXPECT_EQ(cache.SpaceOccupied(), 0);
}

TEST_F(BundleCacheTest, NamesOutsideTheSafeSetNeverBecomePaths) {
  BundleCache cache(folder_);
  // Covers parent steps, both kinds of slash, a control character, a non-ASCII letter and a space.
  for (const std::string name : {"", ".", "..", "../escape", "a/b", "a\\b", "tab\tname", "é", "x y"}) {
    EXPECT_FALSE(BundleCache::IsValidCacheName(name)) << name;
    EXPECT_FALSE(cache.Store(Key(name), Bytes(3))) << name;
    EXPECT_FALSE(cache.IsVersionCached(Key(name))) << name;
  }
  EXPECT_FALSE(std::filesystem::exists(folder_.parent_path() / "escape"));
  // Uses all three allowed punctuation marks and a ten-digit ending.
  EXPECT_TRUE(BundleCache::IsValidCacheName("audio-assets.v2_4294967295"));
}

TEST_F(BundleCacheTest, LeastRecentlyUsedEntriesGoPastTheMaximum) {
  BundleCache cache(folder_);
  cache.SetMaximumAvailableStorageSpace(30);
  ASSERT_TRUE(cache.Store(Key("a"), Bytes(10)));
  ASSERT_TRUE(cache.Store(Key("b"), Bytes(10)));
  ASSERT_TRUE(cache.Store(Key("c"), Bytes(10)));
  ASSERT_TRUE(cache.Read(Key("a")));  // b is now the least recently used
  // The stores took sequences 1 to 3 and the read moved a to 4. Storing d (5) brings the total to
  // 40, so b, now the lowest at 2, goes and 30 bytes remain.
  ASSERT_TRUE(cache.Store(Key("d"), Bytes(10)));
  EXPECT_TRUE(cache.IsVersionCached(Key("a")));
  EXPECT_FALSE(cache.IsVersionCached(Key("b")));
  EXPECT_TRUE(cache.IsVersionCached(Key("c")));
  EXPECT_TRUE(cache.IsVersionCached(Key("d")));
  EXPECT_EQ(cache.SpaceOccupied(), 30);
  // Lowering the maximum evicts at once, oldest first; the entry just stored is never the one to go.
  cache.SetMaximumAvailableStorageSpace(10);
  // c (3) went first and then a (4), which leaves d (5) at exactly 10 bytes.
  EXPECT_EQ(cache.EntryCount(), 1u);
  EXPECT_TRUE(cache.IsVersionCached(Key("d")));
  // 50 bytes exceed the maximum of 10: d is evicted, and the new entry stays because Store passes
  // its name to Evict as the one to keep.
  ASSERT_TRUE(cache.Store(Key("big"), Bytes(50)));
  EXPECT_TRUE(cache.IsVersionCached(Key("big")));
  EXPECT_EQ(cache.EntryCount(), 1u);
}

TEST_F(BundleCacheTest, ANewWorldFindsTheEntriesAndTheirOrderOfUse) {
  {
    // The inner scope destroys the first world, so the second one can learn about the entries only
    // from the folder.
    WorldOptions options;
    options.cache = folder_;
    World world(options);
    BundleCache& cache = BundleCache::Of(world);
    ASSERT_TRUE(cache.Store(Key("old"), Bytes(10)));
    ASSERT_TRUE(cache.Store(Key("new"), Bytes(10)));
  }
  // A crash between the write and the rename leaves a temporary file, removed on opening.
  ASSERT_TRUE(WriteFileReplacing(folder_ / BundleCache::kFolderName / "stray", Bytes(1)));
  // The constructor recognises leftovers by the ".tmp" ending alone; the rest of this name does
  // not matter.
  std::filesystem::rename(folder_ / BundleCache::kFolderName / "stray",
                          folder_ / BundleCache::kFolderName / "x.bundle.1.2.tmp");
  WorldOptions options;
  options.cache = folder_;
  World world(options);
  BundleCache& cache = BundleCache::Of(world);
  EXPECT_TRUE(cache.IsVersionCached(Key("old")));
  EXPECT_EQ(cache.SpaceOccupied(), 20);
  EXPECT_FALSE(std::filesystem::exists(folder_ / BundleCache::kFolderName / "x.bundle.1.2.tmp"));
  // This proves that the index was read. With sequences 1 and 2 restored, "old" goes; had both
  // stayed at 0, the tie would go by name and evict "new" instead.
  cache.SetMaximumAvailableStorageSpace(10);
  EXPECT_FALSE(cache.IsVersionCached(Key("old")));
  EXPECT_TRUE(cache.IsVersionCached(Key("new")));
}

// A default world has no temporary-cache path, so the cache gets an empty folder. It still reports
// ready, and Store returns false before it builds any path.
TEST_F(BundleCacheTest, AWorldWithoutACacheFolderHoldsNothing) {
  World world;
  BundleCache& cache = BundleCache::Of(world);
  EXPECT_TRUE(cache.Ready());
  EXPECT_FALSE(cache.Store(Key("a"), Bytes(1)));
  EXPECT_FALSE(cache.IsVersionCached(Key("a")));
}

}  // namespace
}  // namespace engine
