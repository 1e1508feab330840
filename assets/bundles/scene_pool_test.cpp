/*
 * Runs pools and single loaders against an in-process World and compares one shared log of scene
 * loads, unloads, asset releases and completions. Each test starts work, runs frames until it has
 * settled, then takes the log, so the expected vectors check order as well as content. Checks made
 * before the first frame show what happens inside the call. "Missing" is deliberately left
 * unregistered for the failure case.
 */
#include "assets/bundles/scene_pool.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/async_loader.h"
#include "platform/engine/quality_settings.h"
#include "platform/engine/resources.h"
#include "platform/engine/world.h"

namespace assets {
namespace {

constexpr QualityFlags kAll = QualityFlags::kLow | QualityFlags::kMid | QualityFlags::kHigh;

// A world with registered test scenes that records the engine's scene calls,
// the release of unused assets and the completions, in order.
class ScenePoolTest : public ::testing::Test {
 protected:
  ScenePoolTest() {
    // The scenes have empty builders, since the tests look only at load and unload events.
    for (const char* name : {"A1", "A2", "B1", "B2"}) world_.RegisterScene(name, [](engine::World&, engine::Scene&) {});
    // Loads last beyond the call that starts them, which lets tests act in the middle of a load.
    world_.SetSceneLoadFrames(2);
    subs_.push_back(world_.SceneLoaded.Subscribe(
        [this](engine::Scene& scene, engine::LoadSceneMode) { log_.push_back("load " + scene.Name()); }));
    subs_.push_back(
        world_.SceneUnloaded.Subscribe([this](engine::Scene& scene) { log_.push_back("unload " + scene.Name()); }));
    subs_.push_back(
        engine::Resources::Of(world_).UnusedAssetsUnloaded.Subscribe([this] { log_.push_back("release"); }));
  }

  // Each call makes a distinct object, and the pool compares by pointer, so two collections with
  // equal scenes would still differ.
  static std::shared_ptr<const DefaultSceneCollection> Collection(std::vector<SceneAssetImpl> scenes) {
    return std::make_shared<const DefaultSceneCollection>("arena", std::move(scenes));
  }
  std::function<void()> Note(std::string what) {
    return [this, what] { log_.push_back(what); };
  }
  // The default of 5 leaves room for a 2-frame load; tests that chain an unload and a load ask for
  // 10.
  void Frames(int n = 5) {
    for (int i = 0; i < n; ++i) world_.RunFrame(1.0f / 60.0f);
  }
  // Empties the log, so each expectation covers only what happened since the previous take.
  std::vector<std::string> TakeLog() { return std::exchange(log_, {}); }
  // A scene the world does not find by name counts as not loaded.
  bool Loaded(const char* name) const {
    const engine::Scene* scene = world_.GetSceneByName(name);
    return scene && scene->IsLoaded();
  }

  // Declared first and so destroyed last, after the subscriptions and collections below.
  engine::World world_;
  core::TaskBarrierFactory barriers_;
  std::vector<engine::Subscription> subs_;
  std::vector<std::string> log_;
  const std::shared_ptr<const DefaultSceneCollection> a_ =
      Collection({SceneAssetImpl("A1", 1, kAll, "a"), SceneAssetImpl("A2", 2, kAll, "a")});
  const std::shared_ptr<const DefaultSceneCollection> b_ = Collection({SceneAssetImpl("B1", 2, kAll, "b")});
};

TEST_F(ScenePoolTest, AnotherCollectionUnloadsTheOldScenesReleasesAssetsThenLoadsTheNewOnes) {
  DefaultScenePool pool(world_, barriers_);
  EXPECT_TRUE(pool.Load(a_, Note("A done")));
  // The collection is in place as soon as Load returns, before any of its scenes has loaded.
  EXPECT_EQ(pool.ArenaAssets(), a_);
  Frames();
  EXPECT_EQ(TakeLog(), (std::vector<std::string>{"load A1", "load A2", "A done"}));

  EXPECT_TRUE(pool.Load(b_, Note("B done")));
  EXPECT_EQ(pool.ArenaAssets(), b_);
  EXPECT_TRUE(pool.IsArenaAssetsAlreadyLoaded(b_));
  EXPECT_FALSE(pool.IsArenaAssetsAlreadyLoaded(a_));
  Frames(10);
  // "release" stands between the last unload and the first load, so the old assets are let go
  // before new scenes come in.
  EXPECT_EQ(TakeLog(), (std::vector<std::string>{"unload A1", "unload A2", "release", "load B1", "B done"}));
  EXPECT_TRUE(Loaded("B1"));
  EXPECT_FALSE(Loaded("A1"));
  // One release for two loads: the first found no scenes held and asked for none.
  EXPECT_EQ(engine::Resources::Of(world_).UnloadUnusedAssetsCount(), 1);
}

TEST_F(ScenePoolTest, TheCollectionInPlaceIsNeverReloaded) {
  DefaultScenePool pool(world_, barriers_);
  pool.Load(a_, Note("first"));
  EXPECT_FALSE(pool.Load(a_, Note("second")));  // waits on the running load
  Frames();
  // Both completions wait on the same "Processing" barrier and run in the order they were added,
  // and each scene loads once.
  EXPECT_EQ(TakeLog(), (std::vector<std::string>{"load A1", "load A2", "first", "second"}));
  EXPECT_FALSE(pool.Load(a_, Note("third")));  // done: at once
  EXPECT_EQ(TakeLog(), (std::vector<std::string>{"third"}));

  pool.Unload(Note("unloaded"));
  Frames();
  EXPECT_EQ(TakeLog(), (std::vector<std::string>{"unload A1", "unload A2", "release", "unloaded"}));
  // Unload does not clear ArenaAssets, so the pool answers false and completes at once without
  // loading the scenes again.
  EXPECT_FALSE(pool.Load(a_, Note("still in place")));
  Frames();
  EXPECT_EQ(TakeLog(), (std::vector<std::string>{"still in place"}));
}

TEST_F(ScenePoolTest, UnloadWithNothingHeldCompletesInsideTheCall) {
  DefaultScenePool pool(world_, barriers_);
  pool.Unload(Note("done"));
  // No frame is run, so the completion can only have come from inside Unload.
  EXPECT_EQ(TakeLog(), (std::vector<std::string>{"done"}));
}

TEST_F(ScenePoolTest, OnlyTheScenesOfTheCurrentQualityLoad) {
  // Level 1 is bit 2. A1 has 1 | 4 = 5 and is skipped; A2 has exactly that bit and loads.
  engine::QualitySettings::Of(world_).SetQualityLevel(1, false);
  DefaultScenePool pool(world_, barriers_);
  pool.Load(Collection({SceneAssetImpl("A1", 1, QualityFlags::kLow | QualityFlags::kHigh, "a"),
                        SceneAssetImpl("A2", 2, QualityFlags::kMid, "a")}),
            Note("done"));
  Frames();
  EXPECT_EQ(TakeLog(), (std::vector<std::string>{"load A2", "done"}));

  // No scene for this level: the load completes instead of waiting for good.
  pool.Load(Collection({SceneAssetImpl("B1", 2, QualityFlags::kHigh, "b")}), Note("empty done"));
  Frames();
  // B1 needs bit 4 and is left out, yet A2 is still unloaded and its assets released before the
  // completion.
  EXPECT_EQ(TakeLog(), (std::vector<std::string>{"unload A2", "release", "empty done"}));
}

TEST_F(ScenePoolTest, ASceneTheEngineCannotLoadEndsItsTaskWithAnError) {
  DefaultScenePool pool(world_, barriers_);
  pool.Load(Collection({SceneAssetImpl("A1", 1, kAll, "a"), SceneAssetImpl("Missing", 2, kAll, "a")}), Note("done"));
  Frames();
  // The task of "Missing" ends inside the call, but "done" still waits for A1, which shares the
  // barrier.
  EXPECT_EQ(TakeLog(), (std::vector<std::string>{"load A1", "done"}));
  EXPECT_TRUE(world_.GetConsole().Contains(engine::LogType::kError, "Scene Missing could not be loaded"));

  // Its unload cannot start either, and still ends.
  pool.Unload(Note("unloaded"));
  Frames();
  // The loader of "Missing" is part of the unload batch too. It gets no operation and ends its
  // task at once, so only A1 leaves an unload event.
  EXPECT_EQ(TakeLog(), (std::vector<std::string>{"unload A1", "release", "unloaded"}));
}

TEST_F(ScenePoolTest, TheBackgroundPriorityComesBackWhenOverlappingLoadsEnd) {
  auto& resources = engine::Resources::Of(world_);
  resources.SetBackgroundLoadingPriority(engine::ThreadPriority::kHigh);
  DefaultScenePool pool(world_, barriers_);
  // Both scenes of a_ load with kLow at the same time. The first saves kHigh, the second only
  // raises the count to 2, and kHigh returns when the count is back at 0.
  pool.Load(a_, nullptr, engine::ThreadPriority::kLow);
  // Already lowered before any frame has run, because the loads start inside Load.
  EXPECT_EQ(resources.BackgroundLoadingPriority(), engine::ThreadPriority::kLow);
  Frames();
  EXPECT_EQ(resources.BackgroundLoadingPriority(), engine::ThreadPriority::kHigh);
  // The asynchronous loader reads the same world priority.
  EXPECT_EQ(core::WorldLoadPlatform(world_).BackgroundLoadingPriority(), engine::ThreadPriority::kHigh);
}

TEST_F(ScenePoolTest, DisposeDropsTheWaitingCompletionsAndKeepsTheScenes) {
  auto pool = std::make_unique<DefaultScenePool>(world_, barriers_);
  pool->Load(a_, Note("never"));
  // Called while both loads run. The engine finishes them anyway, so the log shows the scenes but
  // not "never".
  pool->Dispose();
  EXPECT_EQ(pool->ArenaAssets(), nullptr);
  Frames();
  // Destroying the pool after the loads adds no unload event: the scenes outlive it.
  pool.reset();
  Frames();
  EXPECT_EQ(TakeLog(), (std::vector<std::string>{"load A1", "load A2"}));
}

TEST_F(ScenePoolTest, ALoaderLoadsOnceAndUnloadsOnceAfterItsLoad) {
  SceneLoader loader(world_, "A1", barriers_);
  loader.Load(Note("loaded"), engine::LoadSceneMode::kAdditive);
  loader.Unload(Note("unloaded"));  // asked during the load
  // The load step was already asked for, so this only adds a completion to it; the scene is not
  // loaded a second time.
  loader.Load(Note("loaded again?"), engine::LoadSceneMode::kAdditive);
  Frames(10);
  // Both load completions precede "unload A1", although the unload was asked for between them.
  EXPECT_EQ(TakeLog(), (std::vector<std::string>{"load A1", "loaded", "loaded again?", "unload A1", "unloaded"}));
  // Both steps are done by now, so this and the next call run their actions at once and the scene
  // events do not repeat.
  loader.Unload(Note("waits only"));
  loader.WaitLoadCompletion(Note("load was done"));
  Frames();
  EXPECT_EQ(TakeLog(), (std::vector<std::string>{"waits only", "load was done"}));
}

TEST_F(ScenePoolTest, ALoaderDestroyedMidLoadIgnoresTheEngineReport) {
  auto loader = std::make_unique<SceneLoader>(world_, "A1", barriers_);
  loader->Load(Note("never"), engine::LoadSceneMode::kAdditive, engine::ThreadPriority::kLow);
  // Destroyed with the load still running; the engine's report then arrives with the loader's flag
  // expired.
  loader.reset();
  Frames();
  EXPECT_EQ(TakeLog(), (std::vector<std::string>{"load A1"}));
  // The priority is restored through the captured world before the loader's flag is checked, so it
  // comes back without the loader.
  EXPECT_EQ(engine::Resources::Of(world_).BackgroundLoadingPriority(), engine::ThreadPriority::kNormal);
}

}  // namespace
}  // namespace assets
