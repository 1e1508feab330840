/*
 * Checks the loader's group rules against loads finished by hand, then once against a real engine
 * world. The fixture's requests and group actions append to one log, so a test compares the log to
 * check both what ran and in which order. Nothing finishes until a test calls Complete on an
 * operation, which runs the loader's completion inside that call. The last test needs frames
 * instead: its loads finish while the world runs them.
 */
#include "core/async_loader.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/asset_bundle_writer.h"
#include "platform/engine/world.h"

namespace core {
namespace {

using Log = std::vector<std::string>;

// The platform is shared with the loader, so a test can reach the operations the loader started.
// It is declared first because the loader is constructed from it.
class AsyncLoaderTest : public ::testing::Test {
 protected:
  AsyncLoaderTest() : platform(std::make_shared<ScriptedLoadPlatform>()), loader(platform) {}

  // The completion logs the uri, so a log entry that is a bare uri stands for one finished load.
  AsyncOperationData Request(const std::string& uri) {
    AsyncOperationData data(uri, 0);
    data.OnCompleted = [this, uri](ILoadOperation&) { log.push_back(uri); };
    return data;
  }
  std::vector<AsyncOperationData> Requests(std::initializer_list<const char*> uris) {
    std::vector<AsyncOperationData> out;
    for (const char* uri : uris) out.push_back(Request(uri));
    return out;
  }
  // Adds a suffix to the name, so that a group's entry cannot be confused with a load's.
  std::function<void()> GroupDone(const std::string& name) {
    return [this, name] { log.push_back(name + " loaded"); };
  }
  // Only for a uri already started: Find returns null otherwise, and this dereferences it. After a
  // restart it gives the newest operation.
  ScriptedLoadPlatform::Operation& Op(const std::string& uri) { return *platform->Find(uri); }

  std::shared_ptr<ScriptedLoadPlatform> platform;
  AsyncLoader loader;
  Log log;
};

TEST_F(AsyncLoaderTest, ANameNeverUsedReadsComplete) { EXPECT_EQ(loader.AsyncGroupLoadProgress("nothing"), 1.0f); }

TEST_F(AsyncLoaderTest, GroupProgressIsTheMeanOfTheLoadsStillRunning) {
  auto progress = loader.LoadAssetBundlesAsyncNormalPriority("bundles", GroupDone("bundles"), Requests({"a", "b"}));
  EXPECT_EQ(progress->LoadName(), "bundles");
  Op("a").SetProgress(0.6f);
  Op("b").SetProgress(0.2f);
  // The mean of 0.6 and 0.2.
  EXPECT_FLOAT_EQ(progress->LoadProgress(), 0.4f);

  Op("a").Complete();
  // The finished load leaves the mean instead of counting as 1, so progress falls from 0.4 to 0.2.
  EXPECT_FLOAT_EQ(progress->LoadProgress(), 0.2f);

  Op("b").Complete();
  EXPECT_EQ(progress->LoadProgress(), 1.0f);
  EXPECT_FALSE(loader.IsLoading("bundles"));
}

TEST_F(AsyncLoaderTest, EachLoadCompletesBeforeTheGroupAndTheGroupOnceAfterTheLast) {
  loader.LoadAssetBundlesAsyncHighPriority("bundles", GroupDone("bundles"), Requests({"a", "b", "c"}));
  Op("b").Complete();
  Op("a").Complete();
  EXPECT_EQ(log, (Log{"b", "a"}));
  Op("c").Complete();
  // The second call returns at once because the operation is already done, so neither the load nor
  // the group is logged again.
  Op("c").Complete();
  EXPECT_EQ(log, (Log{"b", "a", "c", "bundles loaded"}));
}

TEST_F(AsyncLoaderTest, RequestPrioritiesReachTheirOperations) {
  std::vector<AsyncOperationData> requests;
  requests.push_back(Request("a"));
  requests.back().Priority = 7;
  loader.LoadAssetBundlesAsyncNormalPriority("bundles", GroupDone("bundles"), std::move(requests));
  EXPECT_EQ(Op("a").Priority(), 7);
}

TEST_F(AsyncLoaderTest, AHighGroupKeepsHighPriorityOverALowOneUntilBothFinish) {
  loader.LoadAssetBundlesAsyncHighPriority("high", GroupDone("high"), Requests({"h"}));
  loader.LoadAssetBundlesAsyncLowPriority("low", GroupDone("low"), Requests({"l"}));
  // The Low request is below the current level and so is ignored.
  EXPECT_EQ(platform->BackgroundLoadingPriority(), ThreadPriority::kHigh);

  Op("h").Complete();
  // The Low group is still registered, so finishing the High one does not reset the level.
  EXPECT_EQ(platform->BackgroundLoadingPriority(), ThreadPriority::kHigh);
  Op("l").Complete();
  EXPECT_EQ(platform->BackgroundLoadingPriority(), ThreadPriority::kNormal);
}

// Starts from BelowNormal: Low is under it and changes nothing, while a request equal to the
// current level is accepted and leaves the same value.
TEST_F(AsyncLoaderTest, ALowGroupAloneRaisesNothingButAnyLevelAtOrAboveIsTaken) {
  platform->SetBackgroundLoadingPriority(ThreadPriority::kBelowNormal);
  loader.LoadAssetBundlesAsyncLowPriority("low", GroupDone("low"), Requests({"l"}));
  EXPECT_EQ(platform->BackgroundLoadingPriority(), ThreadPriority::kBelowNormal);
  loader.LoadAssetBundlesAsync(ThreadPriority::kBelowNormal, "below", GroupDone("below"), Requests({"b"}));
  EXPECT_EQ(platform->BackgroundLoadingPriority(), ThreadPriority::kBelowNormal);
}

TEST_F(AsyncLoaderTest, ANormalSceneLoadDuringAHighGroupSetsNormalAtOnce) {
  loader.LoadAssetBundlesAsyncHighPriority("high", GroupDone("high"), Requests({"h"}));
  auto progress = loader.LoadSceneAsyncNormalPriority("scene_load", Request("Arena"));
  // Scene loads set the level directly, so Normal replaces High although the High group is still
  // running.
  EXPECT_EQ(platform->BackgroundLoadingPriority(), ThreadPriority::kNormal);

  loader.LoadSceneAsyncHighPriority("other_scene", Request("Hub"));
  EXPECT_EQ(platform->BackgroundLoadingPriority(), ThreadPriority::kHigh);
  Op("Arena").Complete();
  Op("Hub").Complete();
  Op("h").Complete();
  EXPECT_EQ(log, (Log{"Arena", "Hub", "h", "high loaded"}));
  // Three groups were running; the reset to Normal comes only when the last of them, the High
  // bundle group, has finished.
  EXPECT_EQ(platform->BackgroundLoadingPriority(), ThreadPriority::kNormal);
  EXPECT_EQ(progress->LoadProgress(), 1.0f);
}

TEST_F(AsyncLoaderTest, ARunningTaskNameIsRefusedBeforeAnyLoadStarts) {
  loader.LoadAssetBundlesAsyncNormalPriority("bundles", GroupDone("first"), Requests({"a"}));
  EXPECT_THROW(loader.LoadAssetBundlesAsyncNormalPriority("bundles", GroupDone("second"), Requests({"b"})),
               std::invalid_argument);
  // Scenes and bundle groups share one set of names, so a scene cannot take the name of a running
  // bundle group either.
  EXPECT_THROW(loader.LoadSceneAsyncNormalPriority("bundles", Request("Arena")), std::invalid_argument);
  // Only the first group's load reached the platform, which shows that the name is checked before
  // anything starts.
  EXPECT_EQ(platform->Started().size(), 1u);

  Op("a").Complete();
  EXPECT_EQ(log, (Log{"a", "first loaded"}));
  // The name is free again once its group has completed.
  loader.LoadAssetBundlesAsyncNormalPriority("bundles", GroupDone("again"), Requests({"b"}));
  EXPECT_TRUE(loader.IsLoading("bundles"));
}

TEST_F(AsyncLoaderTest, AnEmptyBundleGroupCompletesAtOnce) {
  auto progress = loader.LoadAssetBundlesAsyncHighPriority("none", GroupDone("none"), {});
  // The action has already run when the call returns, with no operation to complete.
  EXPECT_EQ(log, (Log{"none loaded"}));
  EXPECT_EQ(progress->LoadProgress(), 1.0f);
  // Raised to High and reset to Normal within the same call.
  EXPECT_EQ(platform->BackgroundLoadingPriority(), ThreadPriority::kNormal);
}

TEST_F(AsyncLoaderTest, AFailedLoadReachesItsCompletionWithTheOperation) {
  bool failed = false;
  std::vector<AsyncOperationData> requests;
  requests.emplace_back("missing", 0);
  requests.back().OnCompleted = [&failed](ILoadOperation& op) { failed = op.Failed(); };
  loader.LoadAssetBundlesAsyncNormalPriority("bundles", GroupDone("bundles"), std::move(requests));
  // A failed load leaves its group like any other, so the group action still runs; only the load's
  // own completion learns of the failure.
  Op("missing").Complete(/*failed=*/true);
  EXPECT_TRUE(failed);
  EXPECT_EQ(log, (Log{"bundles loaded"}));
}

TEST_F(AsyncLoaderTest, ProgressSourcesOutliveTheLoader) {
  auto other = std::make_unique<AsyncLoader>(platform);
  auto progress = other->LoadAssetBundlesAsyncNormalPriority("bundles", GroupDone("bundles"), Requests({"a"}));
  EXPECT_EQ(progress->LoadProgress(), 0.0f);
  // Destroys the group map with the loader, so the weak pointer in the progress source expires and
  // it reads 1 instead of 0.
  other.reset();
  EXPECT_EQ(progress->LoadProgress(), 1.0f);
  // The platform still holds the operation, so its completion does run, but it finds the map
  // expired and returns without touching the destroyed loader or the log.
  Op("a").Complete();
  EXPECT_TRUE(log.empty());
}

TEST(WorldLoadPlatformTest, LoadsScenesAndOpensBundleFilesOnTheFrameLoop) {
  const std::filesystem::path dir =
      std::filesystem::path(::testing::TempDir()) / ("async_loader_test-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  const std::string present = (dir / "essential.bundle").string();
  engine::AssetBundleWriter writer;
  writer.AddRecord("Config", "{}");
  ASSERT_TRUE(writer.WriteToFile(present));
  const std::string damaged = (dir / "damaged.bundle").string();
  // The temporary stream closes at the end of the statement, so the contents are on disk before
  // the load opens the file.
  std::ofstream(damaged) << "not a bundle";
  const std::string missing = (dir / "missing.bundle").string();

  engine::World world;
  // Makes the name known to the world; an unregistered one is refused, as the NoSuchScene request
  // below shows.
  world.RegisterScene("Arena", [](engine::World&, engine::Scene&) {});
  auto platform = std::make_shared<WorldLoadPlatform>(world);
  AsyncLoader loader(platform);
  Log log;
  auto note = [&log](const std::string& name) {
    return [&log, name](ILoadOperation& op) {
      // Builds entries such as "scene ok Arena", "present ok with Config" or "damaged failed" from
      // the state of the finished operation.
      log.push_back(name + (op.Failed() ? " failed" : " ok") + (op.GetScene() ? " " + op.GetScene()->Name() : "") +
                    (op.GetAssetBundle() && op.GetAssetBundle()->Contains("Config") ? " with Config" : ""));
    };
  };

  AsyncOperationData scene("Arena", 0);
  scene.OnCompleted = note("scene");
  loader.LoadSceneAsyncHighPriority("scene_load", std::move(scene));
  std::vector<AsyncOperationData> bundles;
  bundles.emplace_back(present, 0);
  bundles.back().OnCompleted = note("present");
  bundles.emplace_back(damaged, 0);
  bundles.back().OnCompleted = note("damaged");
  bundles.emplace_back(missing, 0);
  bundles.back().OnCompleted = note("missing");
  loader.LoadAssetBundlesAsyncNormalPriority(
      "bundles", [&log] { log.push_back("bundles loaded"); }, std::move(bundles));
  AsyncOperationData unknown("NoSuchScene", 0);
  unknown.OnCompleted = note("unknown");
  // The world gives no operation for this name, so the platform throws before the group is
  // registered and the other two tasks carry on.
  EXPECT_THROW(loader.LoadSceneAsyncNormalPriority("unknown", std::move(unknown)), std::invalid_argument);
  // Nothing completes inside the starting calls; completions wait for the frames run below.
  EXPECT_TRUE(log.empty());

  for (int i = 0; i < 3; ++i) world.RunFrame(1.0f / 60.0f);

  // Gives the position of an entry, or the log's size when it is absent. With five entries a
  // missing one yields 5, so each check below also proves that its entry exists.
  auto at = [&log](const char* entry) { return std::find(log.begin(), log.end(), entry) - log.begin(); };
  // One scene, three bundles and one group action; the refused scene adds none.
  ASSERT_EQ(log.size(), 5u);
  EXPECT_LT(at("scene ok Arena"), 5);
  EXPECT_LT(at("present ok with Config"), at("bundles loaded"));
  EXPECT_LT(at("damaged failed"), at("bundles loaded"));
  EXPECT_LT(at("missing failed"), at("bundles loaded"));
  EXPECT_EQ(platform->BackgroundLoadingPriority(), ThreadPriority::kNormal);
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace core
