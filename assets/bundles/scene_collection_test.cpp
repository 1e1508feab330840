/*
 * Checks the collection look-ups on small hand-made entries: quality bits, bundle name order,
 * scene look-ups, the authoring check and the download sum. Most expectations depend on entry
 * order, since the look-ups take the first match and the name lists keep first places. A fresh
 * World supplies the quality level and the console, and a table-driven library supplies the bundle
 * answers.
 */
#include "assets/bundles/scene_collection.h"

#include <gtest/gtest.h>

#include <map>

#include "assets/bundles/asset_bundle_library_test_support.h"
#include "platform/engine/console.h"
#include "platform/engine/quality_settings.h"
#include "platform/engine/world.h"

namespace assets {
namespace {

SceneAssetImpl Entry(std::string name, int32_t type, QualityFlags qualities, std::string bundle) {
  return SceneAssetImpl(std::move(name), type, qualities, std::move(bundle));
}

// 1 | 2 | 4 = 7, so such an entry loads at levels 0, 1 and 2 but not at 3.
constexpr QualityFlags kAll = QualityFlags::kLow | QualityFlags::kMid | QualityFlags::kHigh;

TEST(SceneAssetTest, QualityLevelNIsTheBitOneShiftedByNModulo32) {
  // The mask is 1 | 4 = 5. Levels 32 and 34 wrap to 0 and 2, and -30 taken as unsigned also gives
  // 2 in its low five bits, so these load; -1 gives 31, whose bit is clear.
  const SceneAssetImpl entry = Entry("s", 1, QualityFlags::kLow | QualityFlags::kHigh, "b");
  // clang-format off
  const struct { int32_t level; bool loads; } cases[] = {
    {0, true}, {1, false}, {2, true}, {3, false}, {32, true}, {34, true}, {-30, true}, {-1, false},
  };
  // clang-format on
  for (const auto& c : cases) EXPECT_EQ(entry.LoadForQuality(c.level), c.loads) << c.level;
  EXPECT_TRUE(entry.LoadForQuality(QualityFlags::kLow | QualityFlags::kHigh));
  EXPECT_FALSE(entry.LoadForQuality(QualityFlags::kLow | QualityFlags::kMid));
  // An empty flag asks for no bit, so the every-bit test holds for it whatever the entry's mask.
  EXPECT_TRUE(entry.LoadForQuality(QualityFlags::kNone));
}

TEST(SceneCollectionTest, BundleNamesKeepTheirFirstPlaceWithTheAdditionalBundlesLast) {
  const DefaultSceneCollection collection(
      "arena",
      {Entry("s1", 1, QualityFlags::kLow, "a"), Entry("s2", 2, kAll, "b"), Entry("s3", 4, QualityFlags::kHigh, "a"),
       Entry("s4", 4, QualityFlags::kMid, "d")},
      {"b", "c"});
  // "a" comes back with s3 and "b" with the additional bundles; both keep their first place, so
  // only "c" is added at the end.
  EXPECT_EQ(collection.AssetBundleNames(), (std::vector<std::string>{"a", "b", "d", "c"}));
  // Level 1 is bit 2, which s2 and s4 carry. "b" is already listed when the additional bundles are
  // added.
  EXPECT_EQ(collection.AssetBundleNamesForQuality(1), (std::vector<std::string>{"b", "d", "c"}));
  engine::World world;
  engine::QualitySettings::Of(world).SetQualityLevel(2, false);
  // Level 2 is bit 4, carried by s2 and s3. With s1 left out, "a" first appears at s3 and so
  // follows "b".
  EXPECT_EQ(collection.AssetBundleNamesForCurrentQuality(world), (std::vector<std::string>{"b", "a", "c"}));
  EXPECT_FALSE(collection.Empty());
  EXPECT_TRUE(DefaultSceneCollection().Empty());
  // Empty looks at bundle names, not at entries, so one additional bundle is enough to make it
  // false.
  EXPECT_FALSE(DefaultSceneCollection("only additional", {}, {"x"}).Empty());
}

TEST(SceneCollectionTest, LookUpsTakeTheFirstMatchAndFailWithoutOne) {
  const DefaultSceneCollection collection(
      "arena", {Entry("base_low", 1, QualityFlags::kLow, "a"), Entry("base_hi", 1, QualityFlags::kHigh, "a"),
                Entry("light", 2 | 4, kAll, "a"), Entry("props", 4, kAll, "a")});
  // "light" has type 6, which contains the active bit 2; the entries before it have type 1.
  EXPECT_EQ(collection.ActiveSceneName(), "light");
  EXPECT_EQ(collection.GetSceneNameByType(SceneType::kBase), "base_low");
  // base_low matches the type but has only bit 1, while level 2 needs bit 4, so the search goes on
  // to base_hi.
  EXPECT_EQ(collection.GetSceneByTypeAndQuality(SceneType::kBase, 2)->SceneName(), "base_hi");
  EXPECT_FALSE(collection.GetSceneByTypeAndQuality(SceneType::kBase, 1).has_value());
  EXPECT_THROW(collection.GetSceneNameByType(SceneType::kLightmap), NoMatchingSceneError);  // types compare whole
  EXPECT_THROW(DefaultSceneCollection("none", {Entry("s", 1, kAll, "a")}).ActiveSceneName(), NoMatchingSceneError);

  std::vector<std::string> at_one;
  for (const auto& scene : collection.GetArenaScenesByQuality(1)) at_one.push_back(scene.SceneName());
  EXPECT_EQ(at_one, (std::vector<std::string>{"light", "props"}));
  // ArenaScenes keeps entry order, and the cast keeps a combined value such as 6 that has no
  // enumerator of its own.
  EXPECT_EQ(collection.ArenaScenes().at(2).SceneType(), static_cast<SceneType>(6));
}

TEST(SceneCollectionTest, ValidationLogsUnlessExactlyOneSceneIsActive) {
  engine::World world;
  engine::Console& console = world.GetConsole();
  DefaultSceneCollection("empty").Validate(console);
  DefaultSceneCollection("one", {Entry("l", 2, kAll, "a"), Entry("b", 1, kAll, "a")}).Validate(console);
  // Read before the faulty collections are checked, so it covers both the empty and the
  // single-active case.
  EXPECT_EQ(console.ErrorCount(), 0u);
  DefaultSceneCollection("none", {Entry("b", 1, kAll, "a")}).Validate(console);
  EXPECT_TRUE(console.Contains(engine::LogType::kError, "Must set one of the scenes as active! none"));
  // Types 2 and 3 both contain bit 2, which makes two active entries.
  DefaultSceneCollection("two", {Entry("l1", 2, kAll, "a"), Entry("l2", 3, kAll, "a")}).Validate(console);
  EXPECT_TRUE(console.Contains(engine::LogType::kError, "Only one scene must be set as active! two"));
}

TEST(SceneCollectionTest, WillNeedDownloadSumsEverySizeTheLibraryAnswers) {
  testing::TableAssetBundleLibrary library;
  library.will_need_load = {{"loaded_remote", {false, 100}}, {"other_remote", {false, 20}}, {"built_in", {false, 0}}};
  const DefaultSceneCollection collection(
      "arena", {Entry("s1", 2, kAll, "loaded_remote"), Entry("s2", 1, kAll, "built_in")}, {"other_remote"});
  WillNeedDownloadResult result = collection.WillNeedDownload(library);
  EXPECT_FALSE(result.NeedsDownload);
  // 100 + 0 + 20: bundles that need no load still count with their size.
  EXPECT_EQ(result.TotalSizeInBytes, 120u);

  library.will_need_load["other_remote"] = {true, 20};
  result = collection.WillNeedDownload(library);
  EXPECT_TRUE(result.NeedsDownload);
  // Only the flag of other_remote changed, so the sum stays at 120.
  EXPECT_EQ(result.TotalSizeInBytes, 120u);

  library.will_need_load.erase("built_in");
  // "built_in" is now unknown to the library, and its exception passes through WillNeedDownload.
  EXPECT_THROW(collection.WillNeedDownload(library), BundleNotFoundException);
}

}  // namespace
}  // namespace assets
